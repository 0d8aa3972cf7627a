#include "conversion/custom_entry_window.h"
#include "conversion/conversion_window_testing.h"

#include "conversion/conversion_registration.h"
#include "conversion/custom_conversions.h"
#include "core/global.h"
#include "platform/ini_file.h"
#include "core/launcher.h"
#include "platform/message_service.h"
#include "core/module_table.h"
#include "core/service_doubles.h"
#include "platform/services.h"
#include "core/window_geometry.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace velmar;

namespace {

class CustomEntryTest : public ::testing::Test {
protected:
    velmar::testing::ConversionWindowGuard globals;
    QTemporaryDir dir;
    RecordingMessages messages;
    HelpDouble help;
    std::unique_ptr<ServicesOverride> services_;
    std::unique_ptr<TCustomEntry> w;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ProgramDir = dir.path() + QLatin1Char('/');
        IniFileName = ProgramDir + QStringLiteral("custom.ini");
        HelpFile = ProgramDir + QStringLiteral("pvelmar.hlp");
        DecimalPlaces = 15;
        for (const ColorSetting &c : colorSettings())
            *c.variable = c.defaultValue;
        services_ = std::make_unique<ServicesOverride>(Services{nullptr, nullptr, &help, nullptr});
    }
    void TearDown() override
    {
        w.reset();
        services_.reset();
        setFormVariable(QStringLiteral("ClassListMain"), nullptr);
    }
    TCustomEntry &open()
    {
        w = std::make_unique<TCustomEntry>();
        w->show();
        QApplication::processEvents();
        return *w;
    }
    template <typename T>
    T *child(const char *name)
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    IniFile file() const { return IniFile(customConversionFile()); }
    void setFields(const QString &from, const QString &factor, const QString &to)
    {
        child<QLineEdit>("Edit1")->setText(from);
        child<QLineEdit>("Edit2")->setText(factor);
        child<QLineEdit>("Edit3")->setText(to);
    }
};

} // namespace

// The window shows what the file holds, even before the Custom category was
// opened in this run, so saving one entry leaves the others as they are.
TEST_F(CustomEntryTest, ShowsTheStoredEntriesAndSavesOne)
{
    saveCustomEntry(1, "furlong", "201.168", "meter");
    saveCustomEntry(3, "league", "3", "mile");
    CustomConversions = {};   // a new run: nothing in memory

    open();
    EXPECT_EQ(w->windowTitle(), "Custom Conversion Setup");
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), "furlong");
    EXPECT_EQ(child<QLineEdit>("Edit2")->text(), "201.168");
    EXPECT_EQ(child<QLineEdit>("Edit3")->text(), "meter");

    auto *spin = child<QSpinBox>("SpinEdit1");
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 40);
    spin->setValue(5);
    EXPECT_TRUE(child<QLineEdit>("Edit1")->text().isEmpty());
    setFields("hand", "4", "inch");
    child<QPushButton>("SaveBtn")->click();
    EXPECT_EQ(file().readString(customSectionName(5), "From", {}), "hand");
    EXPECT_EQ(file().readString(customSectionName(1), "From", {}), "furlong");
    EXPECT_EQ(file().readString(customSectionName(3), "To", {}), "mile");
    EXPECT_FALSE(file().valueExists(customSectionName(5), "Number")) << "a click writes three keys";

    spin->setValue(3);
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), "league");
}

// Entering the number field saves the entry shown before the new one appears.
TEST_F(CustomEntryTest, EnteringTheNumberFieldSavesTheEntryShown)
{
    open();
    setFields("span", "9", "inch");
    auto *spin = child<QSpinBox>("SpinEdit1");
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() - 6, 6));   // the up arrow
    EXPECT_EQ(file().readString(customSectionName(1), "From", {}), "span");
    EXPECT_EQ(spin->value(), 2);
    EXPECT_TRUE(child<QLineEdit>("Edit1")->text().isEmpty());

    // Saving with a field empty writes nothing and names the field; passing
    // through the number field says nothing.
    setFields("cubit", "", "inch");
    child<QPushButton>("SaveBtn")->click();
    EXPECT_FALSE(file().sectionExists(customSectionName(2)));
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(messages.requests[0].text, "The conversion was not saved: enter the conversion factor.");
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 3, spin->height() / 2));
    child<QLineEdit>("Edit1")->setFocus();
    EXPECT_EQ(messages.requests.size(), 1u);
}

// The keyboard starts in the From field and goes on in reading order; Enter
// saves, and a conversion with an empty field is not saved without a word.
TEST_F(CustomEntryTest, TheKeyboardStartsInTheFromFieldAndEmptyFieldsAreNamed)
{
    open();
    QApplication::setActiveWindow(w.get());
    auto *from = child<QLineEdit>("Edit1");
    EXPECT_EQ(QApplication::focusWidget(), from);
    struct Case {
        const char *from, *factor, *to, *message;
    } const cases[] = {
        {"cubit", "", "inch", "The conversion was not saved: enter the conversion factor."},
        {"", "18", "inch", "The conversion was not saved: enter the units to convert from."},
        {"cubit", "", "", "The conversion was not saved: enter the conversion factor and the units to convert to."},
        {"", "", "", nullptr},   // nothing typed, nothing to lose
        {"cubit", "18", "inch", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from + std::string("|") + c.factor + "|" + c.to);
        setFields({}, {}, {});
        messages.requests.clear();
        from->setFocus();
        QTest::keyClicks(from, c.from);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), c.factor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("Edit3"));
        QTest::keyClicks(QApplication::focusWidget(), c.to);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (c.message) {
            ASSERT_EQ(messages.requests.size(), 1u);
            EXPECT_EQ(messages.requests[0].text, c.message);
            EXPECT_FALSE(file().sectionExists(customSectionName(1)));
        } else {
            EXPECT_TRUE(messages.requests.empty());
        }
    }
    EXPECT_EQ(file().readString(customSectionName(1), "Factor", {}), "18");
}

// A factor the conversions cannot use (no number, 0, a size beyond what the
// Calculation window shows) is refused when it is saved, once, with a message
// naming it; the text stays, selected, with the keyboard in its field, and
// nothing is written, so the Calculation window never meets that factor.
TEST_F(CustomEntryTest, AFactorThatCannotBeUsedIsRefusedWhenSaved)
{
    open();
    QApplication::setActiveWindow(w.get());
    auto *spin = child<QSpinBox>("SpinEdit1");
    auto *factorField = child<QLineEdit>("Edit2");
    for (const char *factor : {"1,5", "-", "Velmar", "1e5000", "--5", "0", "1e4932", "1e-500"}) {
        SCOPED_TRACE(factor);
        messages.requests.clear();
        setFields("span", factor, "inch");
        child<QPushButton>("SaveBtn")->click();
        ASSERT_EQ(messages.requests.size(), 1u);
        EXPECT_EQ(messages.requests[0].kind, MessageKind::Information);
        EXPECT_EQ(messages.requests[0].text, customFactorProblem(factor));
        EXPECT_TRUE(messages.requests[0].text.startsWith(QStringLiteral("The conversion factor \"%1\" ").arg(factor)));
        EXPECT_EQ(messages.requests[0].buttons, QMessageBox::Ok);
        EXPECT_EQ(factorField->text(), factor) << "the factor stays to be put right";
        EXPECT_EQ(factorField->selectedText(), factor);
        EXPECT_EQ(QApplication::focusWidget(), factorField);
        EXPECT_EQ(child<QLineEdit>("Edit1")->text(), "span") << "the names stay";
        EXPECT_FALSE(file().sectionExists(customSectionName(1)));

        // Entering the number field saves again: refused again, never written.
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 3, spin->height() / 2));
        EXPECT_FALSE(file().sectionExists(customSectionName(1)));
        EXPECT_EQ(spin->value(), 1);
    }

    // A good factor after the refusal is saved.
    messages.requests.clear();
    setFields("span", "9", "inch");
    child<QPushButton>("SaveBtn")->click();
    EXPECT_TRUE(messages.requests.empty());
    EXPECT_EQ(file().readString(customSectionName(1), "Factor", {}), "9");
}

TEST_F(CustomEntryTest, AKeyOnTheSaveButtonWritesTheNumberToo)
{
    open();
    child<QSpinBox>("SpinEdit1")->setValue(12);
    setFields("foot", "12", "inch");
    auto *save = child<QPushButton>("SaveBtn");
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_EQ(file().readString(customSectionName(12), "Number", {}), "12");
    EXPECT_EQ(file().readString(customSectionName(12), "Factor", {}), "12");
}

TEST_F(CustomEntryTest, DeleteAsksFirst)
{
    saveCustomEntry(1, "a", "2", "b");
    saveCustomEntry(2, "c", "3", "d");
    open();
    messages.answer(QMessageBox::No);
    child<QPushButton>("DeleteBtn")->click();
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(messages.requests[0].text, "Are you sure you want to delete this conversion data?");
    EXPECT_EQ(messages.requests[0].kind, MessageKind::Information);
    EXPECT_EQ(messages.requests[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(file().sectionExists(customSectionName(1)));

    messages.answer(QMessageBox::Yes);
    child<QPushButton>("DeleteBtn")->click();
    EXPECT_FALSE(file().sectionExists(customSectionName(1)));
    EXPECT_TRUE(file().sectionExists(customSectionName(2)));
    EXPECT_TRUE(child<QLineEdit>("Edit1")->text().isEmpty());
    EXPECT_TRUE(customEntry(1).from.isEmpty());
}

// Typing in the factor field keeps every key and opens no box; leaving the
// field says at once what is wrong with the factor, and the Save that follows
// does not say it again.
TEST_F(CustomEntryTest, TheFactorIsJudgedWhenItsFieldIsLeftNeverWhileTyped)
{
    open();
    QApplication::setActiveWindow(w.get());
    auto *from = child<QLineEdit>("Edit1");
    auto *factorField = child<QLineEdit>("Edit2");
    from->setFocus();
    QTest::keyClicks(from, "league");
    QTest::keyClick(from, Qt::Key_Tab);
    QTest::keyClicks(factorField, "E0x");
    EXPECT_EQ(factorField->text(), "E0x") << "no key is dropped";
    EXPECT_EQ(from->text(), "league") << "a leading E no longer empties the name";
    EXPECT_TRUE(messages.requests.empty()) << "no box while typing";
    QTest::keyClick(factorField, Qt::Key_Tab);
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(messages.requests[0].text, customFactorProblem("E0x"));
    QTest::keyClicks(QApplication::focusWidget(), "mile");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(messages.requests.size(), 1u) << "told once";
    EXPECT_EQ(QApplication::focusWidget(), factorField);
    QTest::keyClicks(factorField, "3");
    QTest::keyClick(factorField, Qt::Key_Return);
    EXPECT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(file().readString(customSectionName(1), "Factor", {}), "3");
    EXPECT_EQ(file().readString(customSectionName(1), "To", {}), "mile");
}

// After "enter the conversion factor" the keyboard is in the factor field: the
// next keys are the factor, not another Save, and coming back to the window
// from the message (as the box closes) keeps both typed names.
TEST_F(CustomEntryTest, AfterARefusedSaveTheKeysGoToTheMissingFieldAndTheNamesStay)
{
    open();
    QApplication::setActiveWindow(w.get());
    auto *from = child<QLineEdit>("Edit1");
    from->setFocus();
    QTest::keyClicks(from, "cubit");
    QTest::keyClick(from, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "inch");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(messages.requests[0].text, "The conversion was not saved: enter the conversion factor.");
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w.get(), &deactivate);
    QCoreApplication::sendEvent(w.get(), &activate);
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("Edit2"));
    QTest::keyClicks(QApplication::focusWidget(), "18");
    EXPECT_EQ(from->text(), "cubit");
    EXPECT_EQ(child<QLineEdit>("Edit3")->text(), "inch");
    EXPECT_EQ(child<QLineEdit>("Edit2")->text(), "18");
    EXPECT_EQ(messages.requests.size(), 1u) << "no second Save";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(file().readString(customSectionName(1), "From", {}), "cubit");
    EXPECT_EQ(file().readString(customSectionName(1), "Factor", {}), "18");

    // An untouched entry is shown again when the window comes back.
    saveCustomEntry(1, "ell", "45", "inch");
    QCoreApplication::sendEvent(w.get(), &deactivate);
    QCoreApplication::sendEvent(w.get(), &activate);
    EXPECT_EQ(from->text(), "ell");
}

// Clean Screen: the main window is hidden while the window shows and comes back
// when it closes; the place is written on closing; Help opens topic 64.
TEST_F(CustomEntryTest, CleanScreenPlaceAndHelp)
{
    QWidget main;
    main.setObjectName(QStringLiteral("ClassListMain"));
    setFormVariable(QStringLiteral("ClassListMain"), &main);
    main.show();
    HideUnusedForms = true;
    open();
    w->repaint();
    EXPECT_FALSE(main.isVisible());
    child<QPushButton>("HelpBtn")->click();
    EXPECT_EQ(help.contexts(), std::vector<int>{64});
    w->move(120, 90);
    child<QPushButton>("CancelBtn")->click();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(IniFile(IniFileName).readInteger("Location", "CustomEntryLeft", -1), w->x());
    EXPECT_EQ(IniFile(IniFileName).readInteger("Location", "CustomEntryTop", -1), w->y());
}

// The main window's Custom command opens the window through the module table.
TEST_F(CustomEntryTest, OpensThroughTheModuleTable)
{
    clearRegistrations();
    registerConversionWindows();
    EXPECT_TRUE(isAvailable(QStringLiteral("TCustomEntry")));
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto *entry = qobject_cast<TCustomEntry *>(formVariable(QStringLiteral("CustomEntry")));
        shown = entry && entry->isVisible();
        if (entry)
            entry->reject();
    });
    LaunchSteps steps;
    EXPECT_EQ(launchWindow(nullptr, QStringLiteral("TCustomEntry"), std::move(steps)), QDialog::Rejected);
    EXPECT_TRUE(shown);
    clearRegistrations();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(CustomEntryTest, Screenshot)
{
    saveCustomEntry(1, "furlong", "201.168", "meter");
    open();
    const QImage image = w->grab().toImage();
    EXPECT_EQ(image.size(), w->size());
    saveScreenshot(image, QStringLiteral("custom_entry"));
}

// The Custom category button reads the file each time and lists each stored
// conversion once: From3, To3, From7, To7.
TEST_F(CustomEntryTest, TheCustomCategoryListsTheStoredConversions)
{
    saveCustomEntry(3, "From3", "2", "To3");
    saveCustomEntry(7, "From7", "8", "To7");
    clearRegistrations();
    registerConversionWindows();
    for (int round = 0; round < 2; ++round) {
        QStringList items;
        QString caption, result;
        QTimer::singleShot(0, [&] {
            auto *calc = qobject_cast<QDialog *>(formVariable(QStringLiteral("Calc1")));
            ASSERT_TRUE(calc);
            caption = calc->windowTitle();
            auto *from = calc->findChild<QListWidget *>(QStringLiteral("ConvertFromList"));
            for (int i = 0; i < from->count(); ++i)
                items << from->item(i)->text();
            from->setCurrentRow(3);   // To7: divides by entry 7's factor
            auto *field = calc->findChild<QLineEdit *>(QStringLiteral("MaskEdit1"));
            field->setFocus();
            QTest::keyClicks(field, QStringLiteral("16"));
            result = calc->findChild<QLineEdit *>(QStringLiteral("MaskEdit2"))->text();
            calc->reject();
        });
        EXPECT_TRUE(openCategory(nullptr, 6));
        EXPECT_EQ(caption, "Calculation for Custom Units");
        EXPECT_EQ(items, (QStringList{"From3", "To3", "From7", "To7"}));
        EXPECT_EQ(result, "2.00000000000000");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    clearRegistrations();
}
