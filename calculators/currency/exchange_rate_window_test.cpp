#include "calculators/currency/exchange_rate_window.h"

#include "calculators/currency/currency_globals.h"
#include "calculators/currency/currency_registration.h"
#include "calculators/currency/exchange_rates.h"
#include "calculators/currency/rates_testing.h"

#include "core/calculator_frame_testing.h"
#include "core/color_schemes.h"
#include "core/globals_guard_testing.h"
#include "core/window_colors.h"

#include "core/window_rows_testing.h"
#include "platform/http_client_testing.h"
#include "platform/full_disk_testing.h"
#include "platform/ini_file.h"
#include "platform/number_format.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>

#include <memory>

VELMAR_TEST_WINDOW_ROWS(velmar::currencyWindows)

using namespace velmar;
using namespace velmar::currency;
using namespace velmar::testing;
using namespace velmar::currency::testing;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    return writeWholeFile(path, bytes);
}

QByteArray readFile(const QString &path)
{
    return readWholeFile(path);
}

} // namespace

// The frame's rules, with the shipped sample as the rate file.
TEST(TExRateDlgConformance, OpensThroughTheModuleTableAndKeepsTheFrameRules)
{
    GlobalsGuard globals;
    globals.keep(RatePath, RateName, RateDownloadPath, ExRateLastTyped);
    QTemporaryDir program;
    ASSERT_TRUE(writeFile(program.filePath("rates.dta"), shippedRates()));
    ProgramDir = program.path() + QLatin1Char('/');
    checkCalculatorConformance<TExRateDlg>("TExRateDlg", registerCurrencyWindows);
}

namespace {

// The window on a program folder of its own holding the sample rates, with
// Euro (13) selected above and U.S. dollar (48) below.
class ExchangeRateWindow : public ::testing::Test {
protected:
    GlobalsGuard globals;
    CalculatorTestEnvironment env;
    QTemporaryDir program;
    HttpClientDoubles http;
    std::unique_ptr<TExRateDlg> window;

    void SetUp() override
    {
        globals.keep(RatePath, RateName, RateDownloadPath, ExRateLastTyped);
        ProgramDir = program.path() + QLatin1Char('/');
        IniFile ini(IniFileName);
        ini.writeInteger("Exchange", "From", 13);
        ini.writeInteger("Exchange", "To", 48);
        ini.writeString("Exchange Rate", "Path", "http://rates.example.org/velmar/");
    }
    void open(bool withRates = true)
    {
        if (withRates) {
            ASSERT_TRUE(writeFile(rates(), shippedRates()));
        }
        window = std::make_unique<TExRateDlg>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QString rates() const { return program.filePath("rates.dta"); }
    NumericEdit *f(const char *name) { return field(*window, QString::fromLatin1(name)); }
    QString text(const char *name) { return f(name)->text(); }
    QComboBox *list(const char *name) { return window->findChild<QComboBox *>(QString::fromLatin1(name)); }
    QString label(const char *name) { return window->findChild<QLabel *>(QString::fromLatin1(name))->text(); }
    QPushButton *pushButton(const char *name) { return window->findChild<QPushButton *>(QString::fromLatin1(name)); }
    // Chooses a list entry as the user does.
    void choose(const char *name, int index)
    {
        QComboBox *c = list(name);
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    QString shown(const char *number) const
    {
        return QString::fromLatin1(number).replace(QLatin1Char('.'), QLatin1Char(userDecimalSeparator()));
    }
};

// The shipped rates of 5 September 2022 on the test clock's 5 March 2024.
const QString OldRatesNote =
    QStringLiteral("These rates are 547 days old. Download the latest exchange rates before relying on them.");

} // namespace

TEST_F(ExchangeRateWindow, ConvertsBothWaysAsTheUserTypesAndChooses)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Exchange Rate");
    EXPECT_EQ(label("InfoLabel2"), OldRatesNote);
    EXPECT_EQ(list("CurFrom")->count(), 50);
    EXPECT_EQ(list("CurFrom")->currentText(), "Euro Area Euro                 EUR ");
    EXPECT_EQ(list("CurTo")->currentText(), "United States Dollar           USD ");
    EXPECT_EQ(label("Date"), "Rates of 5 September 2022 (value in U.S. dollars)");
    ASSERT_EQ(QApplication::focusWidget(), f("CurFromEdit"));

    // units -t '100 euro' 'US$': 99.109457
    QTest::keyClicks(f("CurFromEdit"), "100");
    EXPECT_EQ(text("CurToEdit"), shown("99.11"));
    EXPECT_EQ(ExRateLastTyped, 1);
    // units -t '100 US$' euro: 100.89854
    typeInto(f("CurToEdit"), "100");
    EXPECT_EQ(text("CurFromEdit"), shown("100.90"));
    EXPECT_EQ(ExRateLastTyped, 2);
    // A new To currency recomputes the To amount from the From amount:
    // units -t '100.90 euro' ukpound: 87.079846
    choose("CurTo", 47);
    EXPECT_EQ(text("CurToEdit"), shown("87.08"));
    // A new From currency recomputes the From amount from the To amount:
    // units -t '87.08 ukpound' japanyen: 14046.899
    choose("CurFrom", 20);
    EXPECT_EQ(text("CurFromEdit"), shown("14046.90"));
    // Decimal places: 0 shows whole numbers.
    window->findChild<QSpinBox *>("CurSpin")->setValue(0);
    EXPECT_EQ(text("CurFromEdit"), "14047");
    EXPECT_EQ(f("CurToEdit")->decimals(), 0);
    // The spin box's top, 10, shows ten places.
    window->findChild<QSpinBox *>("CurSpin")->setValue(10);
    EXPECT_EQ(f("CurToEdit")->decimals(), 10);
    EXPECT_EQ(text("CurToEdit").section(QLocale().decimalPoint(), 1).size(), 10) << text("CurToEdit").toStdString();
}

// A thousands separator between groups of three digits is read as such:
// "1,000" U.S. dollars converts as a thousand, never as 1.000.
TEST_F(ExchangeRateWindow, AThousandsSeparatorIsReadAsThousands)
{
    open();
    const QString g = userDecimalSeparator() == '.' ? QStringLiteral(",") : QStringLiteral(".");
    // 1000 / 0.99109457 (the shipped euro in dollars) = 1008.98545 (bc -l)
    typeInto(f("CurToEdit"), "1" + g + "000");
    EXPECT_EQ(text("CurFromEdit"), shown("1008.99"));
    // 1000 x 0.99109457 = 991.09457
    typeInto(f("CurFromEdit"), "1" + g + "000");
    EXPECT_EQ(text("CurToEdit"), shown("991.09"));
    typeInto(f("CurFromEdit"), "12" + g + "345" + shown("."));
    QTest::keyClicks(f("CurFromEdit"), "5");
    // 12345.5 x 0.99109457 = 12235.55801 (bc -l)
    EXPECT_EQ(text("CurToEdit"), shown("12235.56"));
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(ExchangeRateWindow, AnAmountOutOfRangeIsRefusedAndConvertsNothing)
{
    open();
    QTest::keyClicks(f("CurFromEdit"), "100");
    EXPECT_EQ(text("CurToEdit"), shown("99.11"));
    // A minus where no amount is below 0: nothing converted, told when the
    // field is left (Enter here).
    typeInto(f("CurFromEdit"), "-100");
    EXPECT_EQ(text("CurToEdit"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    QTest::keyClick(f("CurFromEdit"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.at(0).text.toStdString(),
              "The amount to convert must be between 0 and " + QLocale().toString(1000000000000LL).toStdString() + ".");
    EXPECT_EQ(text("CurToEdit"), "");
    // Beyond a million million: told when the field is left.
    typeInto(f("CurFromEdit"), "2000000000000");
    QTest::keyClick(f("CurFromEdit"), Qt::Key_Tab);
    QApplication::processEvents();   // told once the focus has moved
    EXPECT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(text("CurToEdit"), "");
    // Back in range, the conversion follows the keys again.
    typeInto(f("CurFromEdit"), "100");
    EXPECT_EQ(text("CurToEdit"), shown("99.11"));
}

TEST_F(ExchangeRateWindow, CopyWritesTheSixLinesWithGeneralNumbers)
{
    open();
    QTest::keyClicks(f("CurFromEdit"), "12");
    window->button(FrameButton::Copy)->click();
    // 12 x 0.99109457265249 = 11.89313...
    const std::string lines = " EXCHANGE RATE CALCULATION\n"
                              "Rates of 5 September 2022 (value in U.S. dollars)\n"
                              " \n"
                              "12 Euro Area Euro                 EUR \n"
                              " Converts To\n"
                              + shown("11.89").toStdString() + " United States Dollar           USD \n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), "   \n" + std::string(48, '*') + "\n \n" + lines);

    // Print: the same six lines, in Arial.
    window->button(FrameButton::Print)->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const PrintJob &job = env.prints.printed.at(0).job;
    EXPECT_EQ(job.lines.join('\n').toStdString() + '\n', lines);
    EXPECT_EQ(job.font.family(), "Arial");
    saveScreenshot(window.get(), "ExRateDlg_converted");
}

TEST_F(ExchangeRateWindow, ADownloadReplacesTheRatesAndShowsThem)
{
    open();
    const QByteArray before = readFile(rates());
    window->HttpButClick();
    ASSERT_TRUE(http.last() && http.last()->isRunning());
    EXPECT_EQ(http.last()->requests.at(0).url.toString(), "http://rates.example.org/velmar/rates.dta");
    EXPECT_TRUE(window->downloading());
    EXPECT_TRUE(pushButton("AbortBtn")->isVisible());
    for (const char *name : {"HttpBut", "OpenBtn", "ExRateCancelBtn", "CloseToClassBtn"})
        EXPECT_FALSE(pushButton(name)->isEnabled()) << name;
    EXPECT_EQ(label("InfoLabel3"), "Please be patient. Attempting to connect for download.");
    // The status lines in green, the one that asks for patience in red.
    auto colourOf = [this](const char *name) { return textColorOf(window->findChild<QLabel *>(name)); };
    constexpr int Green = 0x008000, Red = 0x0000FF;   // 0x00BBGGRR
    for (const char *name : {"Date", "ConvertsToLabel", "InfoLabel", "InfoLabel2"})
        EXPECT_EQ(colourOf(name), Green) << name;
    EXPECT_EQ(colourOf("InfoLabel3"), Red);
    const auto downloadButton = [this] { return pushButton("HttpBut"); };
    EXPECT_EQ(textColorOf(downloadButton()), 0xFF0000) << "blue until a download ends";
    EXPECT_TRUE(downloadButton()->font().bold() && downloadButton()->font().italic()
                && downloadButton()->font().underline());
    http.last()->sendData(1234);
    EXPECT_EQ(label("InfoLabel"), "Bytes received: 1234");
    EXPECT_EQ(label("InfoLabel3"), "Connected. Attempting download...");

    QByteArray fresh = before;
    fresh.replace("Rates of 5 September 2022 (value in U.S. dollars)", "Rates of 4 March 2024");
    http.last()->finish({HttpOutcome::Ok, 200, "OK", fresh});
    EXPECT_FALSE(window->downloading());
    EXPECT_EQ(readFile(rates()), fresh);
    EXPECT_EQ(readFile(program.filePath("rates.old")), before);
    EXPECT_EQ(label("Date"), "Rates of 4 March 2024");
    EXPECT_EQ(label("InfoLabel2"), "Currency data updated!") << "rates of yesterday need no word on their age";
    EXPECT_EQ(label("InfoLabel3"), "Currency data compliments of Lumora Software");
    EXPECT_EQ(colourOf("InfoLabel3"), Green);
    EXPECT_EQ(textColorOf(downloadButton()), 0x000000) << "black once a download has ended";
    EXPECT_EQ(label("InfoLabel"), QStringLiteral("Bytes received: %1 bytes").arg(fresh.size()));
    EXPECT_FALSE(pushButton("AbortBtn")->isVisible());
    for (const char *name : {"HttpBut", "OpenBtn", "ExRateCancelBtn", "CloseToClassBtn"})
        EXPECT_TRUE(pushButton(name)->isEnabled()) << name;
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(ExchangeRateWindow, AFailedOrAbortedDownloadKeepsTheRatesAndSaysWhy)
{
    open();
    const QByteArray before = readFile(rates());
    window->HttpButClick();
    http.last()->finish({HttpOutcome::HttpError, 404, "Not Found", {}});
    EXPECT_EQ(readFile(rates()), before);
    EXPECT_EQ(label("InfoLabel"), "Failed : 404 Not Found");
    EXPECT_EQ(label("InfoLabel2"), OldRatesNote);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.at(0).text,
              "Error occurred during rate download: 404 Not Found. The exchange rates in use were kept.");

    window->HttpButClick();
    window->AbortBtnClick();
    EXPECT_EQ(readFile(rates()), before);
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests.at(1).text,
              "Download of rate file was aborted. The exchange rates in use were kept.");
    EXPECT_EQ(label("InfoLabel2"), OldRatesNote);
    EXPECT_EQ(list("CurFrom")->count(), 50);
}

// Rates older than those in use come with a question; No keeps the newer ones
// and says so on the window, without a further box.
TEST_F(ExchangeRateWindow, NoToOlderRatesKeepsTheNewerOnes)
{
    open();
    const QByteArray before = readFile(rates());
    env.messages.answer(QMessageBox::No);
    window->HttpButClick();
    http.last()->finish({HttpOutcome::Ok, 200, "OK", ecbRates()});
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.at(0).text.toStdString(),
              "The downloaded rates are of 8 July 2022, older than the rates in use, which are of 5 September 2022. "
              "Do you wish to replace the newer rates with the older ones?");
    EXPECT_EQ(readFile(rates()), before);
    EXPECT_FALSE(QFile::exists(program.filePath("rates.old")));
    EXPECT_EQ(label("Date"), "Rates of 5 September 2022 (value in U.S. dollars)");
    EXPECT_EQ(label("InfoLabel3"), "The downloaded rates of 8 July 2022 were not installed: the exchange rates in use, "
                                   "of 5 September 2022, were kept.");
    EXPECT_EQ(label("InfoLabel2"), OldRatesNote);
    EXPECT_TRUE(labelsCutShort(*window).isEmpty()) << labelsCutShort(*window).join(", ").toStdString();
    saveScreenshot(window.get(), "ExRateDlg_older_kept");
}

// A server of the test's own refuses the file: the error box takes the
// activation, and the status lines still tell the failure after it.
TEST_F(ExchangeRateWindow, ARefusedDownloadSaysSoInTheStatusLinesAfterItsBox)
{
    setHttpClientFactory({});   // the real client, against 127.0.0.1
    LocalHttpServer server;
    server.respondWith(LocalHttpServer::response(404, "Not Found", "<html><body>No such file</body></html>",
                                                 "text/html"));
    IniFile(IniFileName).writeString("Exchange Rate", "Path", server.url("/velmar/").toString());
    open();
    ActivationTakingMessages boxes;
    QTest::mouseClick(pushButton("HttpBut"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->downloading(); }, 10000));
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(label("InfoLabel"), "Failed : 404 Not Found");
    EXPECT_EQ(label("InfoLabel3"), "") << "not the red \"Connected. Attempting download...\"";
    EXPECT_EQ(label("InfoLabel2"), OldRatesNote);
}

// The European Central Bank's file of 8 July 2022 from a server of the test's
// own, fetched with a click on the download button.
TEST_F(ExchangeRateWindow, TheEcbRatesFromALocalServerUpdateTheCoveredCurrencies)
{
    setHttpClientFactory({});   // the real client, against 127.0.0.1
    LocalHttpServer server;
    server.respondWith(LocalHttpServer::response(200, "OK", ecbRates(), "text/xml"));
    IniFile(IniFileName).writeString("Exchange Rate", "Path",
                                     server.url("/stats/eurofxref/eurofxref-daily.xml").toString());
    open();
    const QByteArray before = readFile(rates());
    QTest::mouseClick(pushButton("HttpBut"), Qt::LeftButton);
    EXPECT_TRUE(window->downloading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->downloading(); }, 10000));
    // The file is older than the shipped rates: installed after a yes.
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.at(0).kind, MessageKind::Confirmation);
    EXPECT_EQ(env.messages.requests.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(env.messages.requests.at(0).text.toStdString(),
              "The downloaded rates are of 8 July 2022, older than the rates in use, which are of 5 September 2022. "
              "Do you wish to replace the newer rates with the older ones?");
    EXPECT_EQ(readFile(program.filePath("rates.old")), before);
    EXPECT_EQ(label("Date"), "Rates of 8 July 2022 (value in U.S. dollars)");
    EXPECT_EQ(label("InfoLabel"), "Bytes received: 1626 bytes. These rates are 606 days old.");
    EXPECT_EQ(label("InfoLabel2"), "Currency data updated! 31 currencies at the euro reference rates of 8 July 2022.");
    EXPECT_EQ(label("InfoLabel3"), "Earlier rates kept for 19 currencies not published there: ARS BHD BDT CLP COP "
                                   "EGP JOD KES KWD MAD NGN OMR PKR PEN QAR SAR TWD AED VND");
    EXPECT_EQ(list("CurFrom")->count(), 50);
    EXPECT_TRUE(labelsCutShort(*window).isEmpty()) << labelsCutShort(*window).join(", ").toStdString();
    saveScreenshot(window.get(), "ExRateDlg_ecb");
    window->resize(window->size() * 2);
    saveScreenshot(window.get(), "ExRateDlg_ecb_double");
    window->resize(window->size() / 2);

    // 100 USD in EUR: 100 / 1.0163 = 98.396... (bc -l); 100 GBP in JPY:
    // 100 x 138.05 / 0.84585 = 16320.8606... (bc -l).
    choose("CurFrom", 48);
    choose("CurTo", 13);
    typeInto(f("CurFromEdit"), "100");
    EXPECT_EQ(text("CurToEdit"), shown("98.40"));
    choose("CurFrom", 47);
    choose("CurTo", 20);
    typeInto(f("CurFromEdit"), "100");
    EXPECT_EQ(text("CurToEdit"), shown("16320.86"));
    // A currency the ECB does not publish kept its rate: 100 ARS in USD at
    // 0.0071684216428661 as before.
    choose("CurFrom", 0);
    choose("CurTo", 48);
    typeInto(f("CurFromEdit"), "100");
    EXPECT_EQ(text("CurToEdit"), shown("0.72"));

    // A broken answer next time changes nothing and says why.
    const QByteArray updated = readFile(rates());
    QByteArray broken = ecbRates();
    broken.replace("rate='138.05'", "rate='-138.05'");
    server.respondWith(LocalHttpServer::response(200, "OK", broken, "text/xml"));
    QTest::mouseClick(pushButton("HttpBut"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->downloading(); }, 10000));
    EXPECT_EQ(readFile(rates()), updated);
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests.at(1).text,
              "Error occurred during rate download: the answer is not the European Central Bank's euro reference "
              "rates (the rate of JPY (line 10), -138.05, is not greater than zero). The exchange rates in use were kept.");
    EXPECT_EQ(label("InfoLabel2"), "These rates are 606 days old. Download the latest exchange rates before relying "
                                   "on them.");
}

// Readable under the dark schemes and at double size.
TEST_F(ExchangeRateWindow, ReadableUnderTheColourSchemes)
{
    for (ColorScheme scheme : {ColorScheme::Steel, ColorScheme::Blues}) {
        setSchemeColors(scheme);
        open();
        EXPECT_TRUE(labelsCutShort(*window).isEmpty()) << labelsCutShort(*window).join(", ").toStdString();
        const QString name = QStringLiteral("ExRateDlg_scheme%1").arg(int(scheme));
        saveScreenshot(window.get(), name);
        window->resize(window->size() * 2);
        saveScreenshot(window.get(), name + "_double");
    }
}

TEST_F(ExchangeRateWindow, ClosingWhileDownloadingEndsTheRequestQuietly)
{
    open();
    const QByteArray before = readFile(rates());
    window->HttpButClick();
    QPointer<HttpClientDouble> client = http.last();
    ASSERT_TRUE(client && client->isRunning());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(!client || !client->isRunning());
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(readFile(rates()), before);
}

TEST_F(ExchangeRateWindow, WithoutARateFileTheListsAreEmptyAndNothingIsComputed)
{
    open(false);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.at(0).text,
              "Exchange rate file does not exist.  You must download exchange rates before using rate calculator.");
    EXPECT_EQ(list("CurFrom")->count(), 0);
    EXPECT_EQ(textColorOf(pushButton("HttpBut")), 0x0000FF) << "the Download button in red";
    QTest::keyClicks(f("CurFromEdit"), "100");
    EXPECT_EQ(text("CurToEdit"), "");
    // A failed download leaves no rate file: said so after the failure.
    window->HttpButClick();
    http.last()->finish({HttpOutcome::TimedOut, 0, "no answer within 30 seconds", {}});
    ASSERT_EQ(env.messages.requests.size(), 3u);
    EXPECT_EQ(env.messages.requests.at(2).text, "Exchange rate file does not exist. Try downloading again later.");
    EXPECT_FALSE(QFile::exists(rates()));
    EXPECT_EQ(label("InfoLabel2"),
              "There is no rate file: " + rates() + " does not exist. Download the latest exchange rates.");
}

// A user's data folder into which the installed rates could not be copied (a
// full disk): the installed rates are read, not "missing"; a download later
// writes the user's own file and leaves the installed one as it was.
TEST_F(ExchangeRateWindow, AFailedFirstCopyShowsTheInstalledRates)
{
    QTemporaryDir user;
    UserDataDir = user.path() + "/";
    ASSERT_TRUE(writeFile(rates(), shippedRates()));
    {
        FileSizeLimit full(1024);
        open(false);
    }
    EXPECT_TRUE(env.messages.requests.empty()) << env.messages.requests.at(0).text.toStdString();
    EXPECT_EQ(list("CurFrom")->count(), 50);
    EXPECT_FALSE(QFile::exists(user.filePath("rates.dta")));
    QByteArray fresh = shippedRates();
    fresh.replace("Rates of 5 September 2022", "Rates of 4 March 2024");
    window->HttpButClick();
    http.last()->finish({HttpOutcome::Ok, 200, "OK", fresh});
    EXPECT_EQ(readFile(user.filePath("rates.dta")), fresh);
    EXPECT_EQ(readFile(rates()), shippedRates());
    EXPECT_EQ(label("Date"), "Rates of 4 March 2024 (value in U.S. dollars)");
}

// A Name setting that differs from the rate file's name only in case names
// that file: its rates are shown, and a download replaces it rather than
// making a second file.
TEST_F(ExchangeRateWindow, ANameInAnotherCaseIsTheRateFile)
{
    IniFile(IniFileName).writeString("Exchange Rate", "Name", "rates.DTA");
    open();
    EXPECT_TRUE(env.messages.requests.empty()) << env.messages.requests.at(0).text.toStdString();
    EXPECT_EQ(list("CurFrom")->count(), 50);
    QByteArray fresh = readFile(rates());
    fresh.replace("Rates of 5 September 2022", "Rates of 4 March 2024");
    window->HttpButClick();
    EXPECT_EQ(http.last()->requests.at(0).url.toString(), "http://rates.example.org/velmar/rates.DTA");
    http.last()->finish({HttpOutcome::Ok, 200, "OK", fresh});
    EXPECT_EQ(readFile(rates()), fresh);
    EXPECT_EQ(QDir(program.path()).entryList({"rates.*"}, QDir::Files, QDir::Name),
              (QStringList{"rates.bak", "rates.dta", "rates.old"}));
    EXPECT_EQ(label("Date"), "Rates of 4 March 2024 (value in U.S. dollars)");
}

// A rate file in use that an earlier version installed with a rate beyond the
// span of currencies: the window says so, and that currency converts nothing.
TEST_F(ExchangeRateWindow, ARateFileInUseWithAnImpossibleRateIsNamed)
{
    QByteArray damaged = shippedRates();
    damaged.replace("Euro Area Euro                 EUR 0.99109457265249", "Euro Area Euro                 EUR 1E400");
    ASSERT_TRUE(writeFile(rates(), damaged));
    open(false);
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(label("InfoLabel2"), "The rate file in use cannot be trusted: the rate of Euro Area Euro EUR (line 26), "
                                   "1E400, lies outside the plausible range of 1e-9 to 1e6 (the value of one unit in "
                                   "the base currency). Download the latest exchange rates.");
    QTest::keyClicks(f("CurFromEdit"), "100");
    EXPECT_EQ(text("CurToEdit"), "");
    EXPECT_TRUE(labelsCutShort(*window).isEmpty()) << labelsCutShort(*window).join(", ").toStdString();
    // Other currencies convert as before: units -t '100 ukpound' 'US$' is 114.83879.
    choose("CurFrom", 47);
    typeInto(f("CurFromEdit"), "100");
    EXPECT_EQ(text("CurToEdit"), shown("114.84"));
}

TEST_F(ExchangeRateWindow, SaveWritesTheRatesAndLoadTakesOnlyValidFiles)
{
    open();
    env.fileDialogs.saveName = env.folder + "saved";
    window->SaveBtnClick();
    EXPECT_EQ(readFile(env.folder + "saved.dta"), shippedRates());
    EXPECT_EQ(RateDownloadPath + '/', env.folder);

    // An invalid file changes nothing.
    QTest::keyClicks(f("CurFromEdit"), "100");
    ASSERT_TRUE(writeFile(env.folder + "bad.dta", "<html>not rates</html>\n"));
    env.fileDialogs.openName = env.folder + "bad.dta";
    window->OpenBtnClick();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.at(0).text,
              "You attempted to load an invalid rate file!  Locate a valid file and try again.\n\nThe file cannot be "
              "used: its first line is not the rate file signature.");
    EXPECT_EQ(list("CurFrom")->count(), 50);
    EXPECT_EQ(text("CurToEdit"), shown("99.11"));

    // Rates that cannot be right are refused as well, and the message says why.
    for (const char *bad : {"Rates of 8 July 2099", "Rates of 8 July 1901"}) {
        QByteArray dated = shippedRates();
        dated.replace("Rates of 5 September 2022", bad);
        ASSERT_TRUE(writeFile(env.folder + "dated.dta", dated));
        env.fileDialogs.openName = env.folder + "dated.dta";
        window->OpenBtnClick();
    }
    ASSERT_EQ(env.messages.requests.size(), 3u);
    EXPECT_TRUE(env.messages.requests.at(1).text.endsWith(
        "The file cannot be used: the rates are dated 8 July 2099, a day that has not come yet."));
    EXPECT_TRUE(env.messages.requests.at(2).text.endsWith(
        "The file cannot be used: the rates are dated 8 July 1901, before the first euro reference rates of 4 January "
        "1999."));
    EXPECT_EQ(label("Date"), "Rates of 5 September 2022 (value in U.S. dollars)");
    env.messages.requests.clear();

    // A valid one replaces the lists, keeps the choices and recomputes.
    QByteArray other = shippedRates();
    other.replace("0.99109457265249", "1.1");
    ASSERT_TRUE(writeFile(env.folder + "other.dta", other));
    env.fileDialogs.openName = env.folder + "other.dta";
    list("CurTo")->setFocus();
    window->OpenBtnClick();
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(list("CurFrom")->currentIndex(), 13);
    EXPECT_EQ(text("CurToEdit"), shown("110.00"));
    // The amount typed last has the focus again, nothing selected: the next
    // key goes on with it.
    EXPECT_EQ(QApplication::focusWidget(), f("CurFromEdit"));
    EXPECT_FALSE(f("CurFromEdit")->hasSelectedText()) << f("CurFromEdit")->selectedText().toStdString();
    EXPECT_EQ(window->iso(), rateFileLines(other));
    EXPECT_EQ(readFile(rates()), shippedRates()) << "loading changes no file";

    // Cancelled dialogs do nothing.
    env.fileDialogs.openName.clear();
    env.fileDialogs.saveName.clear();
    window->OpenBtnClick();
    window->SaveBtnClick();
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(ExchangeRateWindow, SettingsAreWrittenBackWhenTheWindowGoes)
{
    open();
    choose("CurTo", 47);
    window->findChild<QSpinBox *>("CurSpin")->setValue(4);
    window->findChild<QLineEdit *>("ProxyHostEdit")->setText("proxy.example.org");
    window->close();
    window.reset();
    const IniFile ini(IniFileName);
    EXPECT_EQ(ini.readInteger("Exchange", "From", -1), 13);
    EXPECT_EQ(ini.readInteger("Exchange", "To", -1), 47);
    EXPECT_EQ(ini.readInteger("Exchange", "Places", -1), 4);
    EXPECT_EQ(ini.readString("Exchange", "Host", ""), "proxy.example.org");
    EXPECT_EQ(ini.readString("Exchange", "Port", ""), "80");
    // A stored position beyond the list selects the first currency.
    IniFile(IniFileName).writeInteger("Exchange", "To", 500);
    // The download address earlier versions stored names no server: the
    // European Central Bank's takes its place, and is stored.
    IniFile(IniFileName).writeString("Exchange Rate", "Path", "https://rates.velmar.invalid/");
    open();
    EXPECT_EQ(list("CurTo")->currentIndex(), 0);
    EXPECT_EQ(f("CurFromEdit")->decimals(), 4);
    window->HttpButClick();
    ASSERT_TRUE(http.last());
    EXPECT_EQ(http.last()->requests.at(0).url.toString(), "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
    QTest::keyClick(window.get(), Qt::Key_Escape);   // leaving the window writes Path
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(IniFile(IniFileName).readString("Exchange Rate", "Path", ""),
              "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
}

// A download that makes the yen a thousand times dearer asks first, in a
// warning whose default is No; No keeps the rates and says so on the window.
TEST_F(ExchangeRateWindow, RatesThatMoveACurrencyAThousandTimesAreAskedAbout)
{
    open();
    const QByteArray before = readFile(rates());
    QByteArray moved = before;
    moved.replace("Rates of 5 September 2022", "Rates of 4 March 2024");
    moved.replace("JPY 0.0071191241433089", "JPY 7.1191241433089");
    env.messages.answer(QMessageBox::No);
    window->HttpButClick();
    http.last()->finish({HttpOutcome::Ok, 200, "OK", moved});
    ASSERT_EQ(env.messages.requests.size(), 1u);
    const MessageRequest &question = env.messages.requests.at(0);
    // One euro: 0.99109457265249 / 0.0071191241433089 = 139.2158 yen, and a
    // thousandth of that (bc -l).
    EXPECT_EQ(question.text.toStdString(),
              "The downloaded rates move Japan Yen JPY a thousand times or more: one EUR buys 139.216 JPY in the "
              "rates in use and 0.139216 JPY in the downloaded rates. Rates that move so far are most likely wrong. "
              "Do you wish to install them?");
    EXPECT_EQ(question.kind, MessageKind::Warning);
    EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.defaultButton, QMessageBox::No);
    EXPECT_EQ(readFile(rates()), before);
    EXPECT_FALSE(QFile::exists(program.filePath("rates.old")));
    EXPECT_EQ(label("InfoLabel3"), "The downloaded rates, in which one EUR buys 0.139216 JPY (139.216 JPY in the "
                                   "rates in use), were not installed: the exchange rates in use were kept.");

    env.messages.answer(QMessageBox::Yes);
    window->HttpButClick();
    http.last()->finish({HttpOutcome::Ok, 200, "OK", moved});
    EXPECT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(readFile(rates()), moved);
    EXPECT_EQ(label("InfoLabel2"), "Currency data updated!");
}

// A Name setting that is not a rate file's name (one of the program's own
// files, a path) is refused with a message; the rates are read from and
// downloaded to rates.dta, and the file named stays as it was.
TEST_F(ExchangeRateWindow, ANameSettingThatIsNoRateFileIsRefused)
{
    ASSERT_TRUE(QDir(program.path()).mkpath("sub"));
    for (const char *name : {"velmar_print.so", "vcustom.ini", "Parser.ini", "sub/rates.dta"}) {
        SCOPED_TRACE(name);
        const QString setting = QString::fromLatin1(name);
        const QString named = program.filePath(setting);
        const QByteArray own = "[Custom1]\nFrom=a\n";
        ASSERT_TRUE(writeFile(named, own));
        IniFile(IniFileName).writeString("Exchange Rate", "Name", setting);
        env.messages.requests.clear();
        open();
        ASSERT_EQ(env.messages.requests.size(), 1u);
        EXPECT_EQ(env.messages.requests.at(0).text, rateFileNameMessage(setting, IniFileName));
        EXPECT_EQ(env.messages.requests.at(0).kind, MessageKind::Warning);
        EXPECT_EQ(list("CurFrom")->count(), 50);

        QByteArray fresh = readFile(rates());
        fresh.replace("Rates of 5 September 2022", "Rates of 4 March 2024");
        window->HttpButClick();
        EXPECT_EQ(http.last()->requests.at(0).url.toString(), "http://rates.example.org/velmar/rates.dta");
        http.last()->finish({HttpOutcome::Ok, 200, "OK", fresh});
        EXPECT_EQ(readFile(rates()), fresh);
        EXPECT_EQ(readFile(named), own);
        window.reset();
    }
}
