// An installed Velmar converts at the rates it ships: scripts/make-distribution
// carries the sample rates.dta, setup installs it under the name the program
// reads, and the Exchange Rates window of the installed copy gives the figures
// of the build folder.
#include "calculators/currency/currency_globals.h"
#include "calculators/currency/exchange_rate_window.h"
#include "calculators/currency/rates_testing.h"

#include "core/calculator_frame_testing.h"
#include "core/globals_guard_testing.h"

#include "platform/number_format.h"

#include "setup/install_sequence.h"
#include "setup/setup_testing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::currency;
using namespace velmar::testing;

namespace {

const QString MakeDistribution = QStringLiteral(VELMAR_SOURCE_DIR "/scripts/make-distribution");

struct Conversion {
    QString date;
    QString amount;
    bool operator==(const Conversion &) const = default;
};

// 100 U.S. dollars in euros in the Exchange Rates window of the program folder
// `folder`, typed as a user types them.
Conversion hundredDollarsInEuros(const QString &folder)
{
    ProgramDir = folder + QLatin1Char('/');
    TExRateDlg window;
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const auto &[list, code] : {std::pair{"CurFrom", " USD "}, std::pair{"CurTo", " EUR "}}) {
        auto *box = window.findChild<QComboBox *>(QString::fromLatin1(list));
        const int at = box->findText(QString::fromLatin1(code), Qt::MatchContains);
        EXPECT_GE(at, 0) << code;
        box->setCurrentIndex(at);
        emit box->activated(at);
    }
    typeInto(field(window, QStringLiteral("CurFromEdit")), QStringLiteral("100"));
    return {window.findChild<QLabel *>(QStringLiteral("Date"))->text(), field(window, QStringLiteral("CurToEdit"))->text()};
}

} // namespace

TEST(InstalledCopy, ConvertsAtTheShippedRatesAsTheBuildFolderDoes)
{
    GlobalsGuard globals;
    globals.keep(RatePath, RateName, RateDownloadPath, ExRateLastTyped);
    CalculatorTestEnvironment env;
    QTemporaryDir dir;
    const QString builtBin = QCoreApplication::applicationDirPath();

    // A build folder: the data files as this build made them (the sample rates
    // among them), the compressor, and stand-ins for the programs and the files
    // other targets make, whose bytes setup carries over unchanged.
    const QString bin = dir.filePath(QStringLiteral("build/bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    for (const QFileInfo &file : QDir(builtBin).entryInfoList(QDir::Files)) {
        if (!file.isExecutable()) {
            ASSERT_TRUE(QFile::copy(file.absoluteFilePath(), bin + QLatin1Char('/') + file.fileName()));
        }
    }
    ASSERT_TRUE(QFile::copy(builtBin + QStringLiteral("/szdd-compress"), bin + QStringLiteral("/szdd-compress")));
    for (const char *name : {"velmar", "setup", "uninvelm", "pvelmar.hlp", "FindDlg.sto", "velmar_http.so",
                             "velmar_print.so"}) {
        if (!QFileInfo::exists(bin + QLatin1Char('/') + QLatin1String(name))) {
            ASSERT_TRUE(writeWholeFile(bin + QLatin1Char('/') + QLatin1String(name), QByteArray("stand-in for ") + name));
        }
    }
    ASSERT_EQ(readWholeFile(bin + QStringLiteral("/rates.dta")), shippedRates());

    // scripts/make-distribution, then setup's installation into a folder of the test's own.
    const QString dist = dir.filePath(QStringLiteral("dist"));
    QProcess script;
    script.start(QStringLiteral("bash"), {MakeDistribution, dir.filePath(QStringLiteral("build")), dist});
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(dist + QStringLiteral("/Rates._ta")));
    const QString install = dir.filePath(QStringLiteral("installed/Velmar"));
    ASSERT_TRUE(QDir().mkpath(install));
    setup::testing::SilentInstallUi ui;
    setup::CopyCounters counters;
    const setup::InstallResult installed = setup::runInstallSequence(dist, install, counters, ui);
    ASSERT_EQ(installed.outcome, setup::InstallOutcome::Completed);
    EXPECT_TRUE(installed.complete);
    EXPECT_EQ(readWholeFile(install + QStringLiteral("/rates.dta")), shippedRates());

    // The same rates, date and figure in both: units -t '100 US$' euro gives 100.89854.
    const Conversion fromBuild = hundredDollarsInEuros(builtBin);
    const Conversion fromInstall = hundredDollarsInEuros(install);
    EXPECT_EQ(fromInstall.date, "Rates of 5 September 2022 (value in U.S. dollars)");
    EXPECT_EQ(fromInstall.amount, QStringLiteral("100.90").replace(QLatin1Char('.'), QLatin1Char(userDecimalSeparator())));
    EXPECT_EQ(fromInstall, fromBuild);
    EXPECT_TRUE(env.messages.requests.empty()) << env.messages.requests.at(0).text.toStdString();
}
