#include "calculators/currency/exchange_rate_window.h"

#include "calculators/currency/currency_globals.h"
#include "calculators/currency/euro_reference_rates.h"
#include "calculators/currency/exchange_rates.h"
#include "calculators/currency/rate_download.h"

#include "core/global.h"

#include "platform/file_utils.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"
#include "platform/services.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <limits>

namespace velmar::currency {

namespace {

using design::Colour;

const QString ExchangeRateSection = QStringLiteral("Exchange Rate");
const QString ExchangeSection = QStringLiteral("Exchange");

// The amounts, then the currency of each, the places, the proxy.
constexpr const char *TabOrder[] = {"CurFromEdit", "CurFrom", "CurToEdit", "CurTo", "CurSpin"};

const FrameOptions ExRateFrame{
    .className = "TExRateDlg",
    .caption = QStringLiteral("Exchange Rate"),
    .helpButton = QStringLiteral("ExRateHelpBtn"),
    .cancelButton = QStringLiteral("ExRateCancelBtn"),
    .copyButton = QStringLiteral("ExRateCopy"),
    .printButton = QStringLiteral("ExRatePrint"),
    .clearButton = QStringLiteral("ExRateClearBtn"),
    .design = exchangeRateDesign(),
    .firstFocus = "CurFromEdit",
    .tabOrder = TabOrder,
};

// The codes of the currencies that kept their rates, as many as two lines of
// the label hold; the rate file's free text names them all.
QString keptCurrenciesText(const QStringList &kept)
{
    constexpr int MaxShown = 24;
    QString text = QStringLiteral("Earlier rates kept for %1 currencies not published there: ").arg(kept.size())
                   + kept.mid(0, MaxShown).join(QLatin1Char(' '));
    if (kept.size() > MaxShown)
        text += QStringLiteral(" and %1 more").arg(kept.size() - MaxShown);
    return text;
}

QDate todayUtc()
{
    return clockNow().toUTC().date();
}

// Both amounts in the places chosen: a figure shown again in them, a text
// typed left as it is.
void showPlaces(Sheet &s)
{
    const int places = s.index("CurSpin");
    for (const QString &amount : {QStringLiteral("CurFromEdit"), QStringLiteral("CurToEdit")}) {
        if (s.decimals(amount) == places)
            continue;
        s.setDecimals(amount, places);
        if (s.state(amount) == FieldState::Computed)
            s.set(amount, s[amount]);
    }
}

// The [Exchange] settings (applied with each rate file loaded): the proxy, the
// places, the list positions (the first currency for one the list lacks).
void applyExchangeSettings(Sheet &s)
{
    const IniFile ini(IniFileName);
    s.setText("ProxyHostEdit", ini.readString(ExchangeSection, QStringLiteral("Host"), QString()));
    s.setText("ProxyPortEdit", ini.readString(ExchangeSection, QStringLiteral("Port"), QStringLiteral("80")));
    for (const QString &list : {QStringLiteral("CurFrom"), QStringLiteral("CurTo")}) {
        const int position = ini.readInteger(ExchangeSection, list.mid(3), 0);
        s.setIndex(list, position >= 0 && position < s.items(list).size() ? position : 0);
    }
    s.setIndex("CurSpin", std::clamp(ini.readInteger(ExchangeSection, QStringLiteral("Places"),
                                                                     ExRateDefaultPlaces),
                                                     0, ExRateMaxPlaces));
    showPlaces(s);
}

// InfoLabel2: that there is no rate file at `path`, what is wrong with the rate
// file in use (a file of an earlier version, edited by hand), else how old its
// rates are, when older than a week.
void showRatesAge(Sheet &s, const QStringList &iso, const QString &path)
{
    if (iso.isEmpty() && !QFileInfo::exists(path)) {
        s.setText("InfoLabel2", QStringLiteral("There is no rate file: %1 does not exist. Download the latest "
                                               "exchange rates.")
                                    .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (const QString why = rateFileProblem(rateFileBytes(iso)); !why.isEmpty()) {
        s.setText("InfoLabel2", QStringLiteral("The rate file in use cannot be trusted: %1. Download the "
                                                               "latest exchange rates.")
                                                    .arg(why));
        return;
    }
    const QString age = ratesAgeNote(rateFileDate(rateDate(iso)), clockNow().date());
    s.setText("InfoLabel2",
              age.isEmpty() ? QString()
                            : age + QStringLiteral(" Download the latest exchange rates before relying on them."));
}

} // namespace

QString rateFileLocation(const QString &rateName)
{
    return userFilePath(dataFolder(), safeRateFileName(rateName));
}

TExRateDlg::TExRateDlg(QWidget *owner)
    : CalculatorFrame(owner, ExRateFrame)
{
    onReport(exchangeRateReport);
    // The download's state: the Abort button only while it runs, nothing that
    // would close the window or start over meanwhile; the amounts in the places
    // chosen.
    onShown([this](const Sheet &) {
        const bool running = downloading();
        showControl("AbortBtn", running);
        for (const char *name : {"HttpBut", "OpenBtn", "ExRateCancelBtn", "CloseToClassBtn"})
            enableControl(name, !running);
    });

    m_download = new RateDownload(this);
    connect(m_download, &RateDownload::headerReceived, this, [this](int lines) {
        run([lines](Sheet &s) {
            s.setText("InfoLabel", s.text("InfoLabel") + QString(lines, QLatin1Char('.')));
        });
    });
    connect(m_download, &RateDownload::dataReceived, this, [this](qint64 bytes) {
        run([bytes](Sheet &s) {
            s.setText("InfoLabel", QStringLiteral("Bytes received: %1").arg(bytes));
            s.setText("InfoLabel3", QStringLiteral("Connected. Attempting download..."));
        });
    });
    connect(m_download, &RateDownload::finished, this,
            [this](const RateDownloadResult &result) { run([this, &result](Sheet &s) { downloadEnded(s, result); }); });

    onKeyUp("CurFromEdit", [this](Sheet &s) {
        ExRateLastTyped = 1;
        exchangeToAmount(s, ISO);
    });
    onKeyUp("CurToEdit", [this](Sheet &s) {
        ExRateLastTyped = 2;
        exchangeFromAmount(s, ISO);
    });
    choice("CurTo").onChange([this](Sheet &s) { exchangeToAmount(s, ISO); });
    choice("CurFrom").onChange([this](Sheet &s) { exchangeFromAmount(s, ISO); });
    // Both amounts show the places chosen.
    spinBox("CurSpin").onChange(showPlaces);
    buttonControl("HttpBut").onClick([this](Sheet &) { HttpButClick(); });
    buttonControl("AbortBtn").onClick([this](Sheet &) { AbortBtnClick(); });
    buttonControl("SaveBtn").onClick([this](Sheet &) { SaveBtnClick(); });
    buttonControl("OpenBtn").onClick([this](Sheet &) { OpenBtnClick(); });

    // Creation: the settings, then the rate file.
    const IniFile ini(IniFileName);
    RatePath = ratePathSetting(ini.readString(ExchangeRateSection, QStringLiteral("Path"), DefaultRatePath));
    RateName = ini.readString(ExchangeRateSection, QStringLiteral("Name"), QStringLiteral("rates.dta"));
    if (!rateFileNameProblem(RateName).isEmpty())
        messages().warning(this, rateFileNameMessage(RateName, IniFileName));
    RateDownloadPath = ini.readString(ExchangeRateSection, QStringLiteral("RatePath"), dataFolder());
    QFile file(rateFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        messages().error(this, QStringLiteral("Exchange rate file does not exist.  You must download exchange rates "
                                              "before using rate calculator."));
        run([](Sheet &s) {
            s.setColour("HttpBut", Colour::Red);
            applyExchangeSettings(s);
        });
    } else {
        const QStringList lines = rateFileLines(file.read(RateFileMaxBytes * 4));
        run([this, &lines](Sheet &s) { loadLists(s, lines); });
        ExRateLastTyped = 0;
    }
}

TExRateDlg::~TExRateDlg()
{
    try {
        IniFile(IniFileName).writeString(ExchangeRateSection, QStringLiteral("RatePath"), RateDownloadPath);
    } catch (const IniWriteError &) {
        // A settings file that cannot be written keeps its old value.
    }
}

QString TExRateDlg::rateFilePath() const
{
    return rateFileLocation(RateName);
}

bool TExRateDlg::downloading() const
{
    return m_download && m_download->isRunning();
}

// ---- Lists ----------------------------------------------------------------------------------

void TExRateDlg::loadLists(Sheet &s, const QStringList &lines)
{
    ISO = lines;
    const QStringList texts = currencyTexts(lines);
    s.setItems("CurFrom", texts, 0);
    s.setItems("CurTo", texts, 0);
    applyExchangeSettings(s);
    s.setText("Date", rateDate(lines));
    showRatesAge(s, ISO, rateFilePath());
}

// ---- Download -----------------------------------------------------------------------------

void TExRateDlg::HttpButClick()
{
    if (downloading())
        return;
    run([this](Sheet &s) {
        RateDownloadSettings settings;
        // Into the user's data folder, also while the rates are read from the
        // installed file (its copy could not be made).
        settings.folder = dataFolder();
        settings.installedRates = installedFilePath(QStringLiteral("rates.dta"));
        settings.rateName = RateName;
        settings.basePath = RatePath;
        settings.proxyHost = s.text("ProxyHostEdit");
        settings.proxyPort = s.text("ProxyPortEdit");
        settings.todayUtc = todayUtc();
        settings.confirmOlder = [this](const QDate &offered, const QDate &inUse) {
            return messages().show(this, {MessageKind::Confirmation, QStringLiteral("Confirm"),
                                          olderRatesQuestion(offered, inUse), QMessageBox::Yes | QMessageBox::No})
                   == QMessageBox::Yes;
        };
        settings.confirmMove = [this](const RateMove &move) {
            MessageRequest question{MessageKind::Warning, QStringLiteral("Confirm"), movedRatesQuestion(move),
                                    QMessageBox::Yes | QMessageBox::No};
            question.defaultButton = QMessageBox::No;
            return messages().show(this, question) == QMessageBox::Yes;
        };
        QString why;
        s.setText("InfoLabel", QString());
        if (!m_download->start(settings, &why)) {
            s.setText("InfoLabel", QStringLiteral("Failed : ") + why);
            messages().error(this, downloadFailedMessage(why.chopped(why.endsWith(QLatin1Char('.')) ? 1 : 0)));
            return;
        }
        s.setText("InfoLabel2", QString());
        s.setColour("InfoLabel3", Colour::Red);
        s.setText("InfoLabel3", QStringLiteral("Please be patient. Attempting to connect for download."));
    });
}

void TExRateDlg::AbortBtnClick()
{
    if (!downloading())
        return;
    run([this](Sheet &s) {
        s.setText("InfoLabel3", QString());
        s.setColour("InfoLabel3", Colour::Blue);
    });
    m_download->abort();
}

void TExRateDlg::downloadEnded(Sheet &s, const RateDownloadResult &result)
{
    s.setText("InfoLabel", result.infoLine);
    s.setColour("HttpBut", Colour::Black);
    if (result.updated) {
        QFile file(rateFilePath());
        if (file.open(QIODevice::ReadOnly))
            loadLists(s, rateFileLines(file.read(RateFileMaxBytes * 4)));
        s.setColour("InfoLabel3", Colour::Green);
        if (result.referenceRates) {
            s.setText("InfoLabel2",
                      QStringLiteral("Currency data updated! %1 currencies at the euro reference rates of %2.")
                          .arg(result.updatedCodes.size())
                          .arg(rateDateText(result.ratesDate)));
            s.setText("InfoLabel3",
                      result.keptCodes.isEmpty() ? QStringLiteral("Currency data compliments of the European Central Bank")
                                                 : keptCurrenciesText(result.keptCodes));
        } else {
            s.setText("InfoLabel2", QStringLiteral("Currency data updated!"));
            s.setText("InfoLabel3", QStringLiteral("Currency data compliments of Lumora Software"));
        }
        // Even new rates may be old ones (a source that stopped publishing).
        if (const QString age = ratesAgeNote(rateFileDate(rateDate(ISO)), clockNow().date()); !age.isEmpty())
            s.setText("InfoLabel", s.text("InfoLabel") + QStringLiteral(". ") + age);
        s.set("CurFromEdit", 0);
        s.set("CurToEdit", 0);
        return;
    }
    s.setText("InfoLabel3", QString());
    showRatesAge(s, ISO, rateFilePath());
    if (result.declined) {
        // The user chose to keep the rates in use: said, not asked again.
        s.setColour("InfoLabel3", Colour::Green);
        s.setText("InfoLabel3", result.message);
        return;
    }
    messages().error(this, result.message);
    if (!QFile::exists(rateFilePath()))
        messages().error(this, QStringLiteral("Exchange rate file does not exist. Try downloading again later."));
}

// ---- Save and load --------------------------------------------------------------------------

void TExRateDlg::SaveBtnClick()
{
    if (RateDownloadPath.isEmpty())
        RateDownloadPath = dataFolder();
    QString filter = QStringLiteral("Rates data files (*.dta)");
    QString name = services().fileDialogs->getSaveFileName(this, QStringLiteral("Save Current Rates File"),
                                                           RateDownloadPath, filter, &filter);
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".dta");
    RateDownloadPath = QFileInfo(name).absolutePath();
    if (!writeFileAtomically(name, rateFileBytes(ISO)))
        messages().error(this, QStringLiteral("Cannot create file %1.").arg(name));
}

void TExRateDlg::OpenBtnClick()
{
    if (RateDownloadPath.isEmpty())
        RateDownloadPath = dataFolder();
    QString filter = QStringLiteral("Rate data files (*.dta)");
    const QString name = services().fileDialogs->getOpenFileName(this, QStringLiteral("Open Saved Rates File"),
                                                                 RateDownloadPath, filter, &filter);
    if (name.isEmpty())
        return;
    RateDownloadPath = QFileInfo(name).absolutePath();
    QFile file(name);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(RateFileMaxBytes + 1);
    QString why = rateFileProblem(bytes);
    if (why.isEmpty())
        why = ratesDateProblem(rateFileDate(rateDate(rateFileLines(bytes))).value_or(QDate()), todayUtc());
    if (!why.isEmpty()) {
        messages().show(this, {MessageKind::Information, QStringLiteral("Velmar"),
                               QStringLiteral("You attempted to load an invalid rate file!  Locate a valid file and "
                                              "try again.\n\nThe file cannot be used: %1.")
                                   .arg(why),
                               QMessageBox::Ok});
        return;
    }
    // The choices stay where they can; the amount not typed last is recomputed.
    run([this, &bytes](Sheet &s) {
        const int from = s.index("CurFrom");
        const int to = s.index("CurTo");
        loadLists(s, rateFileLines(bytes));
        if (from >= 0 && from < s.items("CurFrom").size())
            s.setIndex("CurFrom", from);
        if (to >= 0 && to < s.items("CurTo").size())
            s.setIndex("CurTo", to);
        if (ExRateLastTyped == 1)
            exchangeToAmount(s, ISO);
        else if (ExRateLastTyped == 2)
            exchangeFromAmount(s, ISO);
    });
    if (ExRateLastTyped == 1 || ExRateLastTyped == 2)
        focusControl(ExRateLastTyped == 1 ? "CurFromEdit" : "CurToEdit", FocusText::Unselected);
}

// ---- Settings and closing -------------------------------------------------------------------

bool TExRateDlg::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate)
        writeDeactivationSettings();
    // The Miscellaneous I menu shows the hourglass while this window is made;
    // the window puts the normal cursor back once it is active.
    if (event->type() == QEvent::WindowActivate) {
        const QCursor *cursor = QApplication::overrideCursor();
        if (cursor && cursor->shape() == Qt::WaitCursor)
            QApplication::restoreOverrideCursor();
    }
    return CalculatorFrame::event(event);
}

void TExRateDlg::done(int result)
{
    // Closing ends a running download quietly: nothing is installed, nothing asked.
    if (m_download && m_download->isRunning()) {
        m_download->disconnect(this);
        m_download->abort();
    }
    CalculatorFrame::done(result);
}

void TExRateDlg::writeDeactivationSettings()
{
    try {
        IniFile ini(IniFileName);
        ini.writeString(ExchangeRateSection, QStringLiteral("Path"), RatePath);
        ini.writeString(ExchangeRateSection, QStringLiteral("Name"), RateName);
    } catch (const IniWriteError &) {
        // A settings file that cannot be written keeps its old values.
    }
}

} // namespace velmar::currency
