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
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

namespace velmar::currency {

namespace {

using namespace design;

const QString ExchangeRateSection = QStringLiteral("Exchange Rate");
const QString ExchangeSection = QStringLiteral("Exchange");

constexpr Box Boxes[] = {
    title("ExRateTitle", "Exchange Rates", {8, 6, 588, 32}),
    panel("ExRatePanel", {8, 44, 588, 204}),
    group("ProxyGroup", " Proxy Configuration ", {306, 254, 290, 54}),
    group("SaveLoadGroup", " Save/Load Rate Files ", {306, 312, 290, 58}),
};

constexpr Field Fields[] = {
    {.name = "CurFromEdit", .parent = "ExRatePanel", .label = "Currency Amount", .labelRect = {10, 8, 136, 18},
     .rect = {10, 28, 136, 24}, .decimals = ExRateDefaultPlaces, .maxValue = ExRateAmountMax,
     .hint = "Enter currency amount or read converted amount."},
    {.name = "CurToEdit", .parent = "ExRatePanel", .label = "Currency Amount", .labelRect = {10, 62, 136, 18},
     .rect = {10, 82, 136, 24}, .decimals = ExRateDefaultPlaces, .maxValue = ExRateAmountMax,
     .hint = "Enter currency amount or read converted amount."},
};

constexpr Note Notes[] = {
    {.name = "CountryHeading", .text = "Country/Currency", .rect = {156, 8, 200, 18}, .parent = "ExRatePanel"},
    {.name = "IsoHeading", .text = "ISO-4217 Code", .rect = {384, 8, 150, 18}, .parent = "ExRatePanel"},
    {.name = "ConvertsToLabel", .text = "Converts To", .rect = {156, 58, 420, 20}, .parent = "ExRatePanel",
     .align = Align::Centre},
    {.name = "Date", .text = "", .rect = {10, 112, 400, 20}, .parent = "ExRatePanel"},
    {.name = "CurSpinLabel", .text = "Decimal places:", .rect = {420, 112, 100, 22}, .parent = "ExRatePanel",
     .align = Align::Right},
    // The third has two lines: after a download it may list the currencies that
    // kept their earlier rates.
    {.name = "InfoLabel", .text = "", .rect = {10, 134, 568, 16}, .parent = "ExRatePanel"},
    {.name = "InfoLabel2", .text = "", .rect = {10, 150, 568, 16}, .parent = "ExRatePanel"},
    {.name = "InfoLabel3", .text = "", .rect = {10, 166, 568, 34}, .parent = "ExRatePanel"},
    {.name = "ProxyHostLabel", .text = "Proxy:", .rect = {6, 22, 44, 22}, .parent = "ProxyGroup",
     .align = Align::Right},
    {.name = "ProxyPortLabel", .text = "Proxy Port:", .rect = {172, 22, 70, 22}, .parent = "ProxyGroup",
     .align = Align::Right},
};

constexpr Button Buttons[] = {
    {.name = "HttpBut", .caption = "&Download Latest Exchange Rates", .rect = {8, 256, 290, 32},
     .hint = "First connect to the internet."},
    {.name = "AbortBtn", .caption = "&Abort", .rect = {8, 294, 290, 28}},
    {.name = "SaveBtn", .caption = "&Save Rates", .rect = {8, 22, 133, 28}, .parent = "SaveLoadGroup",
     .hint = "Save current rates to file."},
    {.name = "OpenBtn", .caption = "L&oad Rates", .rect = {149, 22, 133, 28}, .parent = "SaveLoadGroup",
     .hint = "Load rates from file."},
};

const FrameOptions ExRateFrame{
    .className = "TExRateDlg",
    .caption = QStringLiteral("Exchange Rate"),
    .helpButton = QStringLiteral("ExRateHelpBtn"),
    .cancelButton = QStringLiteral("ExRateCancelBtn"),
    .copyButton = QStringLiteral("ExRateCopy"),
    .printButton = QStringLiteral("ExRatePrint"),
    .clearButton = QStringLiteral("ExRateClearBtn"),
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes, .buttons = Buttons},
    .report = exchangeRateReport,
    .firstFocus = "CurFromEdit",
};

constexpr int Green = 0x008000;   // 0x00BBGGRR
constexpr int Red = 0x0000FF;
constexpr int Blue = 0xFF0000;
constexpr int Black = 0x000000;

void setTextColour(QWidget *w, int colour)
{
    setWidgetColour(w, colour, false);
    QPalette p = w->palette();
    p.setColor(QPalette::ButtonText, colorFromSetting(colour));
    w->setPalette(p);
}

QComboBox *makeCurrencyList(QWidget *parent, const char *name, const QRect &rect)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(rect);
    list->setMaxVisibleItems(12);
    list->setToolTip(QStringLiteral("Select currency."));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    list->setFont(font);
    return list;
}

QLineEdit *makeTextField(QWidget *parent, const char *name, const QRect &rect, const QString &text)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(rect);
    return edit;
}

constexpr long double NoValue = std::numeric_limits<long double>::quiet_NaN();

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

QDate today()
{
    return services().clock ? services().clock->now().date() : QDate::currentDate();
}

} // namespace

TExRateDlg::TExRateDlg(QWidget *owner)
    : CalculatorFrame(owner, ExRateFrame)
    , CurFromEdit(field("CurFromEdit"))
    , CurToEdit(field("CurToEdit"))
    , Date(control<QLabel>("Date"))
    , InfoLabel(control<QLabel>("InfoLabel"))
    , InfoLabel2(control<QLabel>("InfoLabel2"))
    , InfoLabel3(control<QLabel>("InfoLabel3"))
    , HttpBut(control<QPushButton>("HttpBut"))
    , AbortBtn(control<QPushButton>("AbortBtn"))
    , SaveBtn(control<QPushButton>("SaveBtn"))
    , OpenBtn(control<QPushButton>("OpenBtn"))
{
    QWidget *panel = control("ExRatePanel");
    CurFrom = makeCurrencyList(panel, "CurFrom", QRect(156, 28, 422, 24));
    CurTo = makeCurrencyList(panel, "CurTo", QRect(156, 82, 422, 24));
    CurSpin = new QSpinBox(panel);
    CurSpin->setObjectName(QStringLiteral("CurSpin"));
    CurSpin->setGeometry(524, 112, 54, 22);
    CurSpin->setRange(0, ExRateMaxPlaces);
    CurSpin->setValue(ExRateDefaultPlaces);
    CurSpin->setToolTip(QStringLiteral("Set number of decimal places desired."));
    ProxyHostEdit = makeTextField(control("ProxyGroup"), "ProxyHostEdit", QRect(54, 22, 116, 22), QString());
    ProxyPortEdit = makeTextField(control("ProxyGroup"), "ProxyPortEdit", QRect(246, 22, 38, 22),
                                  QStringLiteral("80"));
    ProxyPortEdit->setMaxLength(5);

    QFont linkFont = HttpBut->font();
    linkFont.setBold(true);
    linkFont.setItalic(true);
    linkFont.setUnderline(true);
    HttpBut->setFont(linkFont);
    setTextColour(HttpBut, Blue);
    AbortBtn->hide();
    for (QWidget *label : {static_cast<QWidget *>(Date), control("ConvertsToLabel"), static_cast<QWidget *>(InfoLabel),
                           static_cast<QWidget *>(InfoLabel2), static_cast<QWidget *>(InfoLabel3)})
        setTextColour(label, Green);

    m_download = new RateDownload(this);
    connect(m_download, &RateDownload::headerReceived, this, [this](int lines) {
        InfoLabel->setText(InfoLabel->text() + QString(lines, QLatin1Char('.')));
    });
    connect(m_download, &RateDownload::dataReceived, this, [this](qint64 bytes) {
        InfoLabel->setText(QStringLiteral("Bytes recieved: %1").arg(bytes));
        InfoLabel3->setText(QStringLiteral("Connected. Attempting download..."));
    });
    connect(m_download, &RateDownload::finished, this, &TExRateDlg::downloadEnded);

    onKeyUp("CurFromEdit", [this] {
        ExRateLastTyped = 1;
        CurToChange();
    });
    onKeyUp("CurToEdit", [this] {
        ExRateLastTyped = 2;
        CurFromChange();
    });
    connect(CurTo, &QComboBox::activated, this, [this] { guarded([this] { CurToChange(); }); });
    connect(CurFrom, &QComboBox::activated, this, [this] { guarded([this] { CurFromChange(); }); });
    connect(CurSpin, &QSpinBox::valueChanged, this, [this](int places) { setPlaces(places); });
    onClick("HttpBut", [this] { HttpButClick(); });
    onClick("AbortBtn", [this] { AbortBtnClick(); });
    onClick("SaveBtn", [this] { SaveBtnClick(); });
    onClick("OpenBtn", [this] { OpenBtnClick(); });

    // Creation: the settings, then the rate file.
    const IniFile ini(IniFileName);
    RatePath = ratePathSetting(ini.readString(ExchangeRateSection, QStringLiteral("Path"), DefaultRatePath));
    RateName = ini.readString(ExchangeRateSection, QStringLiteral("Name"), QStringLiteral("rates.dta"));
    RateDownloadPath = ini.readString(ExchangeRateSection, QStringLiteral("RatePath"),
                                      QFileInfo(IniFileName).absolutePath());
    QFile file(rateFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        messages().error(this, QStringLiteral("Exchange rate file does not exist.  You must download exchange rates "
                                              "before using rate calculator."));
        setTextColour(HttpBut, Red);
        applyExchangeSettings();
    } else {
        loadLists(rateFileLines(file.read(RateFileMaxBytes * 4)));
        ExRateLastTyped = 0;
    }
}

TExRateDlg::~TExRateDlg()
{
    writeDestructionSettings();
}

QString TExRateDlg::rateFilePath() const
{
    return QDir(ProgramDir.isEmpty() ? QStringLiteral(".") : ProgramDir).filePath(safeRateFileName(RateName));
}

bool TExRateDlg::downloading() const
{
    return m_download && m_download->isRunning();
}

// ---- Lists and settings ---------------------------------------------------------------------

void TExRateDlg::loadLists(const QStringList &lines)
{
    CurFrom->clear();
    CurTo->clear();
    ISO = lines;
    const QStringList texts = currencyTexts(lines);
    CurFrom->addItems(texts);
    CurTo->addItems(texts);
    applyExchangeSettings();
    Date->setText(rateDate(lines));
    showRatesAge();
}

void TExRateDlg::showRatesAge()
{
    const QString age = ratesAgeNote(rateFileDate(rateDate(ISO)), today());
    InfoLabel2->setText(age.isEmpty() ? QString()
                                      : age + QStringLiteral(" Download the latest exchange rates before relying on them."));
}

void TExRateDlg::applyExchangeSettings()
{
    const IniFile ini(IniFileName);
    ProxyHostEdit->setText(ini.readString(ExchangeSection, QStringLiteral("Host"), QString()));
    ProxyPortEdit->setText(ini.readString(ExchangeSection, QStringLiteral("Port"), QStringLiteral("80")));
    const auto select = [](QComboBox *list, int position) {
        list->setCurrentIndex(position >= 0 && position < list->count() ? position : 0);
    };
    select(CurFrom, ini.readInteger(ExchangeSection, QStringLiteral("From"), 0));
    select(CurTo, ini.readInteger(ExchangeSection, QStringLiteral("To"), 0));
    CurSpin->setValue(std::clamp(ini.readInteger(ExchangeSection, QStringLiteral("Places"), ExRateDefaultPlaces), 0,
                                 ExRateMaxPlaces));
    setPlaces(CurSpin->value());
}

void TExRateDlg::setPlaces(int places)
{
    for (NumericEdit *amount : {CurFromEdit, CurToEdit}) {
        long double v = 0;
        const bool number = amount->tryValue(v);
        amount->setDecimals(places);
        if (number)
            amount->setValue(v);
    }
}

// ---- Conversion ---------------------------------------------------------------------------

void TExRateDlg::CurToChange()
{
    const auto r = convertByRates(CurFromEdit->value(), rateAt(ISO, CurFrom->currentIndex()),
                                  rateAt(ISO, CurTo->currentIndex()));
    CurToEdit->setValue(r ? *r : NoValue);
}

void TExRateDlg::CurFromChange()
{
    const auto r = convertByRates(CurToEdit->value(), rateAt(ISO, CurTo->currentIndex()),
                                  rateAt(ISO, CurFrom->currentIndex()));
    CurFromEdit->setValue(r ? *r : NoValue);
}

// ---- Download -----------------------------------------------------------------------------

void TExRateDlg::HttpButClick()
{
    if (downloading())
        return;
    RateDownloadSettings settings;
    settings.folder = ProgramDir;
    settings.rateName = RateName;
    settings.basePath = RatePath;
    settings.proxyHost = ProxyHostEdit->text();
    settings.proxyPort = ProxyPortEdit->text();
    QString why;
    InfoLabel->clear();
    if (!m_download->start(settings, &why)) {
        InfoLabel->setText(QStringLiteral("Failed : ") + why);
        messages().error(this, downloadFailedMessage(why.chopped(why.endsWith(QLatin1Char('.')) ? 1 : 0)));
        return;
    }
    InfoLabel2->clear();
    setDownloading(true);
    setTextColour(InfoLabel3, Red);
    InfoLabel3->setText(QStringLiteral("Please be patient. Attempting to connect for download."));
}

void TExRateDlg::AbortBtnClick()
{
    if (!downloading())
        return;
    AbortBtn->hide();
    InfoLabel3->clear();
    setTextColour(InfoLabel3, Blue);
    m_download->abort();
}

void TExRateDlg::setDownloading(bool on)
{
    AbortBtn->setVisible(on);
    // Nothing that would close the window or start over while a request runs.
    for (QWidget *w : {static_cast<QWidget *>(HttpBut), static_cast<QWidget *>(OpenBtn),
                       static_cast<QWidget *>(button(FrameButton::Cancel)),
                       static_cast<QWidget *>(button(FrameButton::Home))})
        w->setEnabled(!on);
}

void TExRateDlg::downloadEnded(const RateDownloadResult &result)
{
    setDownloading(false);
    InfoLabel->setText(result.infoLine);
    setTextColour(HttpBut, Black);
    if (result.updated) {
        QFile file(rateFilePath());
        if (file.open(QIODevice::ReadOnly))
            loadLists(rateFileLines(file.read(RateFileMaxBytes * 4)));
        setTextColour(InfoLabel3, Green);
        if (result.referenceRates) {
            InfoLabel2->setText(QStringLiteral("Currency data updated! %1 currencies at the euro reference rates of %2.")
                                    .arg(result.updatedCodes.size())
                                    .arg(rateDateText(result.ratesDate)));
            InfoLabel3->setText(result.keptCodes.isEmpty()
                                    ? QStringLiteral("Currency data compliments of the European Central Bank")
                                    : keptCurrenciesText(result.keptCodes));
        } else {
            InfoLabel2->setText(QStringLiteral("Currency data updated!"));
            InfoLabel3->setText(QStringLiteral("Currency data compliments of Lumora Software"));
        }
        // Even new rates may be old ones (a source that stopped publishing).
        if (const QString age = ratesAgeNote(rateFileDate(rateDate(ISO)), today()); !age.isEmpty())
            InfoLabel->setText(InfoLabel->text() + QStringLiteral(". ") + age);
        CurFromEdit->setValue(0);
        CurToEdit->setValue(0);
        return;
    }
    InfoLabel3->clear();
    showRatesAge();
    messages().error(this, result.message);
    if (!QFile::exists(rateFilePath()))
        messages().error(this, QStringLiteral("Exchange rate file does not exist. Try downloading again later."));
}

// ---- Save and load --------------------------------------------------------------------------

void TExRateDlg::SaveBtnClick()
{
    if (RateDownloadPath.isEmpty())
        RateDownloadPath = ProgramDir;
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
        RateDownloadPath = ProgramDir;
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
    if (!rateFileProblem(bytes).isEmpty()) {
        messages().show(this, {MessageKind::Information, QStringLiteral("Velmar"),
                               QStringLiteral("You attempted to load an invalid rate file!  Locate a valid file and "
                                              "try again."),
                               QMessageBox::Ok});
        return;
    }
    const int from = CurFrom->currentIndex();
    const int to = CurTo->currentIndex();
    loadLists(rateFileLines(bytes));
    if (from < CurFrom->count())
        CurFrom->setCurrentIndex(from);
    if (to < CurTo->count())
        CurTo->setCurrentIndex(to);
    NumericEdit *focus = nullptr;
    if (ExRateLastTyped == 1) {
        guarded([this] { CurToChange(); });
        focus = CurFromEdit;
    } else if (ExRateLastTyped == 2) {
        guarded([this] { CurFromChange(); });
        focus = CurToEdit;
    }
    if (focus) {
        focus->setFocus(Qt::OtherFocusReason);
        focus->deselect();
    }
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
        setDownloading(false);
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

void TExRateDlg::writeDestructionSettings()
{
    try {
        IniFile ini(IniFileName);
        ini.writeString(ExchangeSection, QStringLiteral("Host"), ProxyHostEdit->text());
        ini.writeString(ExchangeSection, QStringLiteral("Port"), ProxyPortEdit->text());
        ini.writeInteger(ExchangeSection, QStringLiteral("From"), CurFrom->currentIndex());
        ini.writeInteger(ExchangeSection, QStringLiteral("To"), CurTo->currentIndex());
        ini.writeInteger(ExchangeSection, QStringLiteral("Places"), CurSpin->value());
        ini.writeString(ExchangeRateSection, QStringLiteral("RatePath"), RateDownloadPath);
    } catch (const IniWriteError &) {
    }
}

} // namespace velmar::currency
