#include "calculators/currency/currency_window.h"

#include "calculators/currency/currency_globals.h"
#include "calculators/currency/currency_registration.h"

#include "popup_calculator/calculator_window.h"

#include "core/calculator_frame_testing.h"
#include "core/globals_guard_testing.h"

#include "platform/ini_file.h"
#include "platform/number_format.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

using namespace velmar;
using namespace velmar::currency;
using namespace velmar::testing;

namespace {

// The currency window over a settings file of its own, opened from a calculator
// (whose lists it uses and whose tape it writes) or without one.
class CurrencyWindow : public ::testing::Test {
protected:
    GlobalsGuard globals;
    CalculatorTestEnvironment env;
    std::unique_ptr<Tcalculator1> calculator;
    std::unique_ptr<TCurrencyForm> window;

    void SetUp() override
    {
        globals.keep(CurrencyLastTyped);
        CurrencyLastTyped = 0;
    }
    void TearDown() override
    {
        window.reset();
        calculator.reset();
    }
    void section(const QList<std::pair<const char *, const char *>> &keys)
    {
        IniFile ini(IniFileName);
        for (const auto &[key, value] : keys)
            ini.writeString(CurrencySection, QString::fromLatin1(key), QString::fromUtf8(value));
    }
    // The calculator loads the section as when it is shown.
    void withCalculator()
    {
        calculator = std::make_unique<Tcalculator1>();
        calculator->FormShow();
    }
    void open()
    {
        window = std::make_unique<TCurrencyForm>(calculator.get());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QString shown(const char *number) const
    {
        return QString::fromLatin1(number).replace(QLatin1Char('.'), QLatin1Char(userDecimalSeparator()));
    }
    void choose(QComboBox *list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    QStringList items(QComboBox *list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    QStringList sectionKeys() const { return IniFile(IniFileName).readSection(CurrencySection); }
    QString key(const char *name) const { return IniFile(IniFileName).readString(CurrencySection, name, "<none>"); }
};

} // namespace

TEST_F(CurrencyWindow, OpensThroughTheModuleTableFromTheCalculatorKey)
{
    registerCurrencyWindows();
    ASSERT_TRUE(isAvailable("TCurrencyForm"));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<TCurrencyForm *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        seen = true;
        EXPECT_EQ(w->objectName(), "CurrencyForm");
        EXPECT_EQ(w->windowTitle(), "Currency Conversion");
        saveScreenshot(w, "CurrencyForm");
        w->findChild<QPushButton *>("CloseButton")->click();
    });
    QWidget opener;
    EXPECT_EQ(launchWindow(&opener, "TCurrencyForm"), QDialog::Rejected);
    EXPECT_TRUE(seen);
    clearRegistrations();
    // No currencies yet: the window says what to do.
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.at(0).text,
              "You must enter at least two currencies to the database before using the Currency module.  Press "
              "'OK' then 'Edit' to Add currencies or 'Help' for further instructions.");
}

TEST_F(CurrencyWindow, ConvertsAsTheUserTypesAndWritesTheTape)
{
    section({{"0", "Dollar"}, {"0Fact", "1"}, {"1", "Euro"}, {"1Fact", "0.8"}, {"DropUpItem", "1"}});
    withCalculator();
    open();
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(window->CurFromDropDown->currentText(), "Dollar");
    EXPECT_EQ(window->CurToDropDown->currentText(), "Euro");

    QTest::keyClicks(window->CurFromEnter, "100");
    EXPECT_EQ(window->CurToEnter->text(), shown("80.000"));
    // A key in the lower field empties the upper one; its release converts upward.
    window->CurToEnter->clear();
    QTest::keyClick(window->CurToEnter, Qt::Key_4);
    EXPECT_EQ(window->CurFromEnter->text(), shown("5.000"));
    QTest::keyPress(window->CurToEnter, Qt::Key_0);
    EXPECT_EQ(window->CurFromEnter->text(), "") << "emptied by the key press";
    QTest::keyRelease(window->CurToEnter, Qt::Key_0);
    EXPECT_EQ(window->CurFromEnter->text(), shown("50.000"));
    EXPECT_EQ(CurrencyLastTyped, 2);

    saveScreenshot(window.get(), "CurrencyForm_converted");
    window->resize(window->size() * 3 / 2);
    saveScreenshot(window.get(), "CurrencyForm_large");
    window->TapeBtnClick();
    EXPECT_EQ(calculator->tapeLines().mid(calculator->tapeLines().size() - 4),
              (QStringList{"--- Currency Conversion ---", "40 Euro", "Converts To", shown("50.000") + " Dollar"}));

    // A typed 0 empties the other field and computes nothing.
    window->CurFromEnter->clear();
    QTest::keyClicks(window->CurFromEnter, "0");
    EXPECT_EQ(window->CurToEnter->text(), "");
    // Words convert to nothing, never to "nan".
    window->CurrencyClearClick();
    QTest::keyClicks(window->CurFromEnter, "abc");
    EXPECT_EQ(window->CurToEnter->text(), "");
}

TEST_F(CurrencyWindow, AChangedCurrencyKeepsTheAmountBesideIt)
{
    section({{"0", "Dollar"}, {"0Fact", "1"}, {"1", "Euro"}, {"1Fact", "0.8"}, {"2", "Yen"}, {"2Fact", "150"}});
    open();
    choose(window->CurToDropDown, 1);
    QTest::keyClicks(window->CurFromEnter, "10");
    EXPECT_EQ(window->CurToEnter->text(), shown("8.000"));
    // A new upper currency: the upper amount stays, the lower is recomputed
    // (10 yen -> 10 x 0.8 / 150 euro, five decimals).
    choose(window->CurFromDropDown, 2);
    EXPECT_EQ(window->CurFromEnter->text(), "10");
    EXPECT_EQ(window->CurToEnter->text(), shown("0.05333"));
    // A new lower currency: the lower amount stays, the upper is recomputed
    // (0.05333 dollar -> 0.05333 x 150 yen).
    choose(window->CurToDropDown, 0);
    EXPECT_EQ(window->CurToEnter->text(), shown("0.05333"));
    EXPECT_EQ(window->CurFromEnter->text(), shown("7.99950"));
    // The choices are kept when the window closes.
    window->findChild<QPushButton *>("CloseButton")->click();
    EXPECT_EQ(key("DropDownItem"), "2");
    EXPECT_EQ(key("DropUpItem"), "0");
}

TEST_F(CurrencyWindow, AHandEditedUnsortedSectionKeepsEachFactorWithItsName)
{
    section({{"0", "Yen"}, {"0Fact", "150"}, {"1", "Dollar"}, {"1Fact", "1"}, {"2", "euro"}, {"2Fact", "0.8"}});
    withCalculator();
    open();
    EXPECT_EQ(items(window->CurFromDropDown), (QStringList{"Dollar", "euro", "Yen"}));
    EXPECT_EQ(calculator->CurrencyFactors, (QStringList{"1", "0.8", "150"}));
    choose(window->CurFromDropDown, 0);
    choose(window->CurToDropDown, 2);
    QTest::keyClicks(window->CurFromEnter, "2");
    EXPECT_EQ(window->CurToEnter->text(), shown("300.00000"));
}

TEST_F(CurrencyWindow, TheEditorAddsChangesAndDeletesCurrencies)
{
    section({{"0", "Dollar"}, {"0Fact", "1"}, {"1", "Euro"}, {"1Fact", "0.8"}});
    withCalculator();
    open();
    TAddCurDlg editor(window.get());
    editor.show();
    saveScreenshot(&editor, "AddCurDlg");

    // A name that sorts first renumbers every key.
    editor.NameEdit->setEditText("Baht");
    editor.FactEdit->setText("35.5");
    editor.AddBtnClick();
    EXPECT_EQ(calculator->CurrencyNames, (QStringList{"Baht", "Dollar", "Euro"}));
    EXPECT_EQ(calculator->CurrencyFactors, (QStringList{"35.5", "1", "0.8"}));
    EXPECT_EQ(key("0"), "Baht");
    EXPECT_EQ(key("0Fact"), "35.5");
    EXPECT_EQ(key("1"), "Dollar");
    EXPECT_EQ(key("2Fact"), "0.8");
    EXPECT_EQ(items(window->CurToDropDown), (QStringList{"Baht", "Dollar", "Euro"}));

    // Choosing a name shows its factor; Save stores a changed one.
    editor.NameEdit->setCurrentIndex(2);
    EXPECT_EQ(editor.FactEdit->text(), "0.8");
    editor.FactEdit->setText("0.92");
    editor.CurSaveBtnClick();
    EXPECT_EQ(key("2Fact"), "0.92");
    EXPECT_EQ(calculator->CurrencyFactors.at(2), "0.92");

    // The same name in other letters is the same currency: asked, No changes nothing.
    env.messages.answer(QMessageBox::No);
    editor.NameEdit->setEditText("EURO");
    editor.FactEdit->setText("0.5");
    editor.AddBtnClick();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.at(0).text, "Currency already exists. Cannot duplicate. Update factor?");
    EXPECT_EQ(env.messages.requests.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(key("2Fact"), "0.92");
    // ... and Yes updates its factor.
    env.messages.answer(QMessageBox::Yes);
    editor.AddBtnClick();
    EXPECT_EQ(key("2Fact"), "0.5");
    EXPECT_EQ(calculator->CurrencyNames.size(), 3);

    // A factor of 0 or a word is refused, in Add and in Save.
    for (const char *bad : {"0", "abc"}) {
        editor.NameEdit->setEditText("Rand");
        editor.FactEdit->setText(QString::fromLatin1(bad));
        editor.AddBtnClick();
        editor.NameEdit->setEditText("Dollar");
        editor.FactEdit->setText(QString::fromLatin1(bad));
        editor.CurSaveBtnClick();
    }
    EXPECT_EQ(env.messages.requests.size(), 6u);
    EXPECT_TRUE(env.messages.requests.back().text.startsWith("'abc' is not a valid factor."));
    EXPECT_EQ(calculator->CurrencyNames, (QStringList{"Baht", "Dollar", "Euro"}));
    EXPECT_EQ(key("1Fact"), "1");

    // Delete removes the one shown, renumbers and leaves the choices of the window.
    choose(window->CurFromDropDown, 2);
    editor.NameEdit->setEditText("baht");
    editor.FactEdit->setText("keep me");
    editor.CurDeleteBtnClick();
    EXPECT_EQ(calculator->CurrencyNames, (QStringList{"Dollar", "Euro"}));
    EXPECT_EQ(sectionKeys(), (QStringList{"0", "0Fact", "1", "1Fact", "DropDownItem", "DropUpItem"}));
    EXPECT_EQ(key("DropDownItem"), "1");
    EXPECT_EQ(editor.NameEdit->currentText(), "Dollar");
    EXPECT_EQ(editor.FactEdit->text(), "keep me");
    EXPECT_EQ(items(window->CurFromDropDown), (QStringList{"Dollar", "Euro"}));

    // Deleting the last ones leaves no key at all.
    editor.CurDeleteBtnClick();
    editor.NameEdit->setEditText("Euro");
    editor.CurDeleteBtnClick();
    EXPECT_TRUE(calculator->CurrencyNames.isEmpty());
    EXPECT_TRUE(sectionKeys().isEmpty());
}

TEST_F(CurrencyWindow, TheFiftyFirstCurrencyIsRefusedAndNothingIsDropped)
{
    QByteArray full = "[Currency Factors]\n";
    for (int i = 0; i < MaxCurrencies; ++i)
        full += QStringLiteral("%1=Currency %2\n").arg(i).arg(i, 2, 10, QLatin1Char('0')).toUtf8();
    QFile file(IniFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(full);
    file.close();
    withCalculator();
    open();
    ASSERT_EQ(calculator->CurrencyNames.size(), 50);
    TAddCurDlg editor(window.get());
    editor.NameEdit->setEditText("Another");
    editor.FactEdit->setText("2");
    editor.AddBtnClick();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.at(0).text, currencyListFullMessage());
    EXPECT_EQ(calculator->CurrencyNames.size(), 50);
    EXPECT_EQ(key("49"), "Currency 49");
    EXPECT_EQ(key("50"), "<none>");
    // After one is deleted the new one fits.
    editor.NameEdit->setEditText("Currency 07");
    editor.CurDeleteBtnClick();
    editor.NameEdit->setEditText("Another");
    editor.FactEdit->setText("2");
    editor.AddBtnClick();
    EXPECT_EQ(calculator->CurrencyNames.size(), 50);
    EXPECT_EQ(key("0"), "Another");
    EXPECT_EQ(key("49"), "Currency 49");
}
