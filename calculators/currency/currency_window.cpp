#include "calculators/currency/currency_window.h"

#include "calculators/currency/currency_globals.h"
#include "calculators/currency/euro_reference_rates.h"
#include "calculators/currency/exchange_rate_window.h"
#include "calculators/currency/exchange_rates.h"

#include "popup_calculator/calculator_link.h"

#include "core/global.h"
#include "core/window_colors.h"
#include "core/window_geometry.h"

#include "platform/elastic_form.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/services.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace velmar::currency {

namespace {

constexpr int DesignWidth = 438;
constexpr int DesignHeight = 228;

QChar separator()
{
    return QLatin1Char(userDecimalSeparator());
}

QLineEdit *makeAmountField(QWidget *parent, const char *name, const char *hint, const QRect &rect)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(QString::fromLatin1(hint));
    edit->setGeometry(rect);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = edit->font();
    font.setBold(true);
    edit->setFont(font);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, QColor(0, 255, 0));   // lime
    edit->setPalette(p);
    return edit;
}

QComboBox *makeCurrencyList(QWidget *parent, const char *name, const QRect &rect)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setToolTip(QStringLiteral("Select currency"));
    list->setGeometry(rect);
    return list;
}

QPushButton *makePushButton(QWidget *parent, const char *name, const char *caption, const char *hint,
                            const QRect &rect)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(hint));
    b->setGeometry(rect);
    b->setAutoDefault(false);
    return b;
}

// A plain letter presses the button it is the accelerator of, as with Alt, when
// the control with the focus did not take the key.
bool pressAccelerator(QWidget *window, QKeyEvent *event)
{
    if (event->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    const QString typed = event->text().toLower();
    if (typed.size() != 1 || !typed.at(0).isLetter())
        return false;
    for (QPushButton *b : window->findChildren<QPushButton *>()) {
        const QString caption = b->text();
        const int amp = caption.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < caption.size() && caption.at(amp + 1).toLower() == typed.at(0) && b->isEnabled()
            && b->isVisible()) {
            b->click();
            return true;
        }
    }
    return false;
}

// The drop-down positions stored now, when the section holds them.
std::optional<int> storedDropItem(const QString &key)
{
    const IniFile ini(IniFileName);
    if (!ini.valueExists(CurrencySection, key))
        return std::nullopt;
    return ini.readInteger(CurrencySection, key, 0);
}

void selectPosition(QComboBox *list, int position)
{
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

// The lines of the Exchange Rates window's rate file; none when there is none.
QStringList ratesInUse()
{
    QFile file(rateFileLocation(IniFile(IniFileName).readString(QStringLiteral("Exchange Rate"),
                                                                QStringLiteral("Name"), QStringLiteral("rates.dta"))));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return rateFileLines(file.read(RateFileMaxBytes));
}

} // namespace

// ---- The currency window --------------------------------------------------------------------

TCurrencyForm::TCurrencyForm(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("CurrencyForm"));
    setWindowTitle(QStringLiteral("Currency Conversion"));
    resize(DesignWidth, DesignHeight);

    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("CurrencyGroup"));
    box->setGeometry(8, 6, 422, 126);
    CurFromEnter = makeAmountField(box, "CurFromEnter", "Enter currency amount.", QRect(10, 22, 186, 30));
    CurFromDropDown = makeCurrencyList(box, "CurFromDropDown", QRect(206, 22, 206, 30));
    auto *convertsTo = new QLabel(QStringLiteral("Converts To"), box);
    convertsTo->setObjectName(QStringLiteral("ConvertsToLabel"));
    convertsTo->setGeometry(10, 56, 402, 22);
    convertsTo->setAlignment(Qt::AlignCenter);
    CurToEnter = makeAmountField(box, "CurToEnter", "Enter currency amount", QRect(10, 82, 186, 30));
    CurToDropDown = makeCurrencyList(box, "CurToDropDown", QRect(206, 82, 206, 30));

    // The date of the rates the list was taken from, and their age.
    RatesDateLabel = new QLabel(this);
    RatesDateLabel->setObjectName(QStringLiteral("RatesDateLabel"));
    RatesDateLabel->setGeometry(10, 134, 418, 34);
    RatesDateLabel->setWordWrap(true);
    RatesDateLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const struct {
        const char *name, *caption, *hint;
        void (TCurrencyForm::*click)();
    } buttons[] = {
        {"TapeBtn", "&Tape", "Send data to tape", &TCurrencyForm::TapeBtnClick},
        {"CurrencyClear", "C&lear", "Clear all data", &TCurrencyForm::CurrencyClearClick},
        {"EditButton", "&Edit", "Edit/Add currencies", &TCurrencyForm::EditButtonClick},
        {"CloseButton", "&Close", "Back to calculator", nullptr},
        {"HelpButton", "&Help", "Get help", &TCurrencyForm::HelpButtonClick},
    };
    int x = 8;
    for (const auto &b : buttons) {
        QPushButton *button = makePushButton(this, b.name, b.caption, b.hint, QRect(x, 170, 78, 32));
        if (b.click)
            connect(button, &QPushButton::clicked, this, b.click);
        else
            connect(button, &QPushButton::clicked, this, &QDialog::reject);
        x += 86;
    }

    for (QLineEdit *amount : {CurFromEnter, CurToEnter})
        amount->installEventFilter(this);
    // A new currency keeps the amount beside its list and recomputes the other;
    // a currency without a usable factor is named, not passed over in silence.
    connect(CurFromDropDown, &QComboBox::activated, this, [this] {
        m_warnedAbout.clear();
        if (!CurFromEnter->text().isEmpty() && upperPosition() >= 0)
            convert(true);
    });
    connect(CurToDropDown, &QComboBox::activated, this, [this] {
        m_warnedAbout.clear();
        if (!CurFromEnter->text().isEmpty() && upperPosition() >= 0)
            convert(false);
    });

    // The calculator's lists are put in list order, so position i of the window
    // lists is entry i wherever the section was edited by hand.
    setEntries(calculatorOpen() ? sortedCurrencies(calculatorCurrencyNames(), calculatorCurrencyFactors())
                                : readCurrencySection(IniFileName, separator()));

    m_geometry = new GeometryKeeper(this, QStringLiteral("CurrencyForm"));
    m_elastic = new ElasticForm(this);
    // The calculator gives the window its financial colour: the words on it
    // ("Converts To", the rates' date) take black or white, whichever reads.
    applyColorsWhenShown(this, [this, convertsTo] {
        const auto text = readableTextColor(backgroundColorOf(this));
        setTextColor(convertsTo, text);
        setTextColor(RatesDateLabel, text);
    });
}

CurrencyEntries TCurrencyForm::entries() const
{
    if (calculatorOpen()) {
        const QStringList names = calculatorCurrencyNames();
        const QStringList factors = calculatorCurrencyFactors();
        CurrencyEntries list;
        for (int i = 0; i < names.size(); ++i)
            list.append({names.at(i), factors.value(i, QStringLiteral("1"))});
        return list;
    }
    return m_ownEntries;
}

void TCurrencyForm::setEntries(const CurrencyEntries &list)
{
    setCalculatorCurrencies(currencyNames(list), currencyFactors(list));
    m_ownEntries = list;
}

int TCurrencyForm::upperPosition() const
{
    return CurFromDropDown->currentIndex();
}

int TCurrencyForm::lowerPosition() const
{
    return CurToDropDown->currentIndex();
}

void TCurrencyForm::fillLists()
{
    const QStringList names = currencyNames(entries());
    for (QComboBox *list : {CurFromDropDown, CurToDropDown}) {
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(names);
    }
}

void TCurrencyForm::refill()
{
    fillLists();
    selectPosition(CurFromDropDown, readDropItem(IniFileName, QStringLiteral("DropDownItem")));
    selectPosition(CurToDropDown, readDropItem(IniFileName, QStringLiteral("DropUpItem")));
}

void TCurrencyForm::removeFromLists(int position)
{
    for (QComboBox *list : {CurFromDropDown, CurToDropDown}) {
        const QSignalBlocker block(list);
        if (position >= 0 && position < list->count())
            list->removeItem(position);
    }
}

void TCurrencyForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_opened)
        return;
    m_opened = true;
    // Opening: the lists, a word when there is nothing to convert between, the
    // stored choices.
    if (entries().isEmpty())
        startWithShippedCurrencies();
    fillLists();
    if (CurFromDropDown->count() < 2)
        messages().information(this, QStringLiteral("You must enter at least two currencies to the database before "
                                                     "using the Currency module.  Press 'OK' then 'Edit' to Add "
                                                     "currencies or 'Help' for further instructions."));
    selectPosition(CurFromDropDown, readDropItem(IniFileName, QStringLiteral("DropDownItem")));
    selectPosition(CurToDropDown, readDropItem(IniFileName, QStringLiteral("DropUpItem")));
    showRatesDate();
    CurFromEnter->setFocus(Qt::OtherFocusReason);
}

void TCurrencyForm::showRatesDate()
{
    std::optional<QDate> date = readCurrencyRatesDate(IniFileName);
    if (!date && !entries().isEmpty()) {
        // A list taken from the rate file before its date was kept with it is
        // known by its factors.
        const QStringList lines = ratesInUse();
        if (sameCurrencies(currenciesOfRateFile(lines), entries())) {
            date = rateFileDate(rateDate(lines));
            if (date)
                keepRatesDate(*date);
        }
    }
    RatesDateLabel->setText(date ? currencyRatesNote(*date, clockNow().date()) : QString());
}

void TCurrencyForm::keepRatesDate(const QDate &date)
{
    try {
        writeCurrencyRatesDate(IniFileName, date);
    } catch (const IniWriteError &e) {
        messages().error(this, e.message());
    }
}

void TCurrencyForm::startWithShippedCurrencies()
{
    const QStringList lines = ratesInUse();
    const CurrencyEntries shipped = currenciesOfRateFile(lines);
    if (shipped.size() < 2)
        return;
    // The base currency above and the euro (else the next currency) below.
    int upper = 0;
    for (int i = 0; i < shipped.size(); ++i)
        if (shipped.at(i).factor == QLatin1String("1")) {
            upper = i;
            break;
        }
    int lower = upper == 0 ? 1 : 0;
    for (int i = 0; i < shipped.size(); ++i)
        if (i != upper && shipped.at(i).name.endsWith(QLatin1String(" EUR"))) {
            lower = i;
            break;
        }
    setEntries(shipped);
    // The list and its date in one write.
    try {
        IniFile::ChangeSet changes;
        writeCurrencySection(IniFileName, shipped, upper, lower);
        if (const auto date = rateFileDate(rateDate(lines)))
            writeCurrencyRatesDate(IniFileName, *date);
        changes.commit();
    } catch (const IniWriteError &e) {
        messages().error(this, e.message());
    }
}

void TCurrencyForm::done(int result)
{
    // The list positions and the window's place in one write.
    try {
        IniFile::ChangeSet changes;
        IniFile ini(IniFileName);
        ini.writeInteger(CurrencySection, QStringLiteral("DropDownItem"), upperPosition());
        ini.writeInteger(CurrencySection, QStringLiteral("DropUpItem"), lowerPosition());
        if (m_geometry)
            m_geometry->save();
        changes.commit();
    } catch (const IniWriteError &e) {
        messages().error(this, e.message());
    }
    QDialog::done(result);
}

bool TCurrencyForm::eventFilter(QObject *watched, QEvent *event)
{
    const bool upper = watched == CurFromEnter;
    if (watched == CurFromEnter || watched == CurToEnter) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab && key->key() != Qt::Key_Escape
                && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
                (upper ? CurToEnter : CurFromEnter)->clear();
        } else if (event->type() == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
                CurrencyLastTyped = upper ? 1 : 2;
                if (!static_cast<QLineEdit *>(watched)->text().isEmpty())
                    convert(upper);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TCurrencyForm::keyPressEvent(QKeyEvent *event)
{
    if (!pressAccelerator(this, event))
        QDialog::keyPressEvent(event);
}

void TCurrencyForm::convert(bool downward)
{
    const int upper = upperPosition();
    const int lower = lowerPosition();
    const CurrencyEntries list = entries();
    if (upper < 0 || lower < 0 || upper >= list.size() || lower >= list.size())
        return;
    QLineEdit *source = downward ? CurFromEnter : CurToEnter;
    QLineEdit *target = downward ? CurToEnter : CurFromEnter;
    if (source->text().isEmpty())
        return;
    const CurrencyEntry &from = list.at(downward ? upper : lower);
    const CurrencyEntry &to = list.at(downward ? lower : upper);
    const CurrencyConversion result = convertCurrency(source->text(), from.factor, to.factor,
                                                      conversionPlaces(list.at(upper).factor, list.at(lower).factor),
                                                      separator());
    using Outcome = CurrencyConversion::Outcome;
    if (result.outcome == Outcome::Nothing)
        return;
    target->setText(result.text);
    if (result.outcome == Outcome::UnusableSource || result.outcome == Outcome::UnusableTarget) {
        // Said once, not again at every key while the user goes on typing.
        const CurrencyEntry &unusable = result.outcome == Outcome::UnusableSource ? from : to;
        if (m_warnedAbout != unusable.name) {
            m_warnedAbout = unusable.name;
            messages().warning(this, unusableFactorMessage(unusable.name, unusable.factor));
        }
    }
}

void TCurrencyForm::TapeBtnClick()
{
    if (CurrencyLastTyped == 0)
        return;
    const bool upperTyped = CurrencyLastTyped == 1;
    const QStringList lines = upperTyped
                                  ? currencyTapeLines(CurFromEnter->text(), CurFromDropDown->currentText(),
                                                      CurToEnter->text(), CurToDropDown->currentText())
                                  : currencyTapeLines(CurToEnter->text(), CurToDropDown->currentText(),
                                                      CurFromEnter->text(), CurFromDropDown->currentText());
    SendLinesToTape(lines.at(0), lines.at(1), lines.at(2), lines.at(3));
}

void TCurrencyForm::CurrencyClearClick()
{
    CurFromEnter->clear();
    CurToEnter->clear();
}

void TCurrencyForm::EditButtonClick()
{
    TAddCurDlg editor(this);
    editor.exec();
    m_warnedAbout.clear();
    // A list emptied in the editor has no rates' date any more.
    showRatesDate();
}

void TCurrencyForm::HelpButtonClick()
{
    showCalculatorButtonHelp(findChild<QPushButton *>(QStringLiteral("HelpButton")), QStringLiteral("Currency"));
}

// ---- The editor --------------------------------------------------------------------------

TAddCurDlg::TAddCurDlg(TCurrencyForm *currencyForm)
    : QDialog(currencyForm)
    , m_form(currencyForm)
{
    setObjectName(QStringLiteral("AddCurDlg"));
    setWindowTitle(QStringLiteral("Add or Edit Currency"));
    resize(330, 214);

    auto *group = new QGroupBox(QStringLiteral(" Add/Edit "), this);
    group->setObjectName(QStringLiteral("AddEditGroup"));
    group->setGeometry(8, 6, 314, 96);
    auto *nameLabel = new QLabel(QStringLiteral("Currency Name:"), group);
    nameLabel->setObjectName(QStringLiteral("NameLabel"));
    nameLabel->setGeometry(10, 24, 110, 24);
    NameEdit = new QComboBox(group);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setEditable(true);
    NameEdit->setInsertPolicy(QComboBox::NoInsert);
    NameEdit->setToolTip(QStringLiteral("Enter or select currency name"));
    NameEdit->setGeometry(124, 24, 180, 26);
    auto *factLabel = new QLabel(QStringLiteral("Factor:"), group);
    factLabel->setObjectName(QStringLiteral("FactLabel"));
    factLabel->setGeometry(10, 60, 110, 24);
    FactEdit = new QLineEdit(group);
    FactEdit->setObjectName(QStringLiteral("FactEdit"));
    FactEdit->setToolTip(QStringLiteral("Enter factor for conversion \nin base currency"));
    FactEdit->setGeometry(124, 60, 180, 26);

    const struct {
        const char *name, *caption, *hint;
        QRect rect;
        void (TAddCurDlg::*click)();
    } buttons[] = {
        {"AddBtn", "&Add New Currency", "Add currency and factor to database", {8, 110, 154, 30},
         &TAddCurDlg::AddBtnClick},
        {"CurSaveBtn", "&Save Factor", "Save new factor for currency displayed", {168, 110, 154, 30},
         &TAddCurDlg::CurSaveBtnClick},
        {"CurDeleteBtn", "&Delete This Currency", "Delete the currency displayed from database.", {8, 146, 154, 30},
         &TAddCurDlg::CurDeleteBtnClick},
        {"AddCurExitBtn", "E&xit", "Exit to Currency module", {168, 146, 75, 30}, nullptr},
        {"AddCurHelpBtn", "&Help", "Get help", {247, 146, 75, 30}, nullptr},
    };
    for (const auto &b : buttons) {
        QPushButton *button = makePushButton(this, b.name, b.caption, b.hint, b.rect);
        if (b.click)
            connect(button, &QPushButton::clicked, this, b.click);
    }
    connect(findChild<QPushButton *>(QStringLiteral("AddCurExitBtn")), &QPushButton::clicked, this,
            &QDialog::reject);
    connect(findChild<QPushButton *>(QStringLiteral("AddCurHelpBtn")), &QPushButton::clicked, this, [this] {
        showCalculatorButtonHelp(findChild<QPushButton *>(QStringLiteral("AddCurHelpBtn")),
                                 QStringLiteral("Add Currency"));
    });
    connect(NameEdit, &QComboBox::currentTextChanged, this, &TAddCurDlg::NameEditChange);

    fillNames(m_form->entries());
    NameEdit->setCurrentIndex(-1);
    NameEdit->clearEditText();
}

void TAddCurDlg::keyPressEvent(QKeyEvent *event)
{
    if (!pressAccelerator(this, event))
        QDialog::keyPressEvent(event);
}

void TAddCurDlg::fillNames(const CurrencyEntries &entries)
{
    const QSignalBlocker block(NameEdit);
    NameEdit->clear();
    NameEdit->addItems(currencyNames(entries));
}

void TAddCurDlg::NameEditChange(const QString &text)
{
    const CurrencyEntries list = m_form->entries();
    const int position = findCurrency(list, text.trimmed());
    if (position >= 0)
        FactEdit->setText(list.at(position).factor);
}

bool TAddCurDlg::store(const CurrencyEntries &entries, std::optional<int> dropDown, std::optional<int> dropUp)
{
    try {
        writeCurrencySection(IniFileName, entries, dropDown, dropUp);
        return true;
    } catch (const IniWriteError &e) {
        messages().error(this, e.message());
        return false;
    }
}

void TAddCurDlg::AddBtnClick()
{
    const QString name = NameEdit->currentText().trimmed();
    const QString factor = FactEdit->text().trimmed();
    if (name.isEmpty() && factor.isEmpty())
        return;
    if (name.isEmpty() || factor.isEmpty()) {
        m_form->refill();
        return;
    }
    const QString problem = factorProblem(factor);
    if (!problem.isEmpty()) {
        messages().error(this, problem);
        return;
    }
    CurrencyEntries list = m_form->entries();
    const std::optional<int> dropDown = storedDropItem(QStringLiteral("DropDownItem"));
    const std::optional<int> dropUp = storedDropItem(QStringLiteral("DropUpItem"));
    const int listed = findCurrency(list, name);
    if (listed >= 0) {
        const auto answer = messages().show(this, {MessageKind::Information, QStringLiteral("Information"),
                                                   QStringLiteral("Currency already exists. Cannot duplicate. "
                                                                  "Update factor?"),
                                                   QMessageBox::Yes | QMessageBox::No});
        if (answer != QMessageBox::Yes)
            return;
        list[listed].factor = factor;
        m_form->setEntries(list);
        store(list, dropDown, dropUp);
        return;
    }
    if (list.size() >= MaxCurrencies) {
        messages().error(this, currencyListFullMessage());
        return;
    }
    insertCurrency(list, {name, factor});
    m_form->setEntries(list);
    fillNames(list);
    NameEdit->setCurrentIndex(findCurrency(list, name));
    store(list, dropDown, dropUp);
    m_form->refill();
}

void TAddCurDlg::CurSaveBtnClick()
{
    CurrencyEntries list = m_form->entries();
    const int listed = findCurrency(list, NameEdit->currentText().trimmed());
    if (listed < 0)
        return;
    const QString factor = FactEdit->text().trimmed();
    const QString problem = factorProblem(factor);
    if (!problem.isEmpty()) {
        messages().error(this, problem);
        return;
    }
    list[listed].factor = factor;
    m_form->setEntries(list);
    store(list, storedDropItem(QStringLiteral("DropDownItem")), storedDropItem(QStringLiteral("DropUpItem")));
}

void TAddCurDlg::CurDeleteBtnClick()
{
    CurrencyEntries list = m_form->entries();
    const int listed = findCurrency(list, NameEdit->currentText().trimmed());
    if (listed < 0)
        return;
    list.removeAt(listed);
    {
        // The name field shows the first name; the factor field keeps its text.
        const QSignalBlocker block(NameEdit);
        NameEdit->removeItem(listed);
        NameEdit->setCurrentIndex(NameEdit->count() > 0 ? 0 : -1);
        if (NameEdit->count() == 0)
            NameEdit->clearEditText();
    }
    m_form->removeFromLists(listed);
    m_form->setEntries(list);
    const int upper = m_form->upperPosition();
    const int lower = m_form->lowerPosition();
    store(list, upper >= 0 ? std::optional<int>(upper) : std::nullopt,
          lower >= 0 ? std::optional<int>(lower) : std::nullopt);
}

} // namespace velmar::currency
