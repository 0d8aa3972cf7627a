// Every text of every window reads under every colour scheme: each window of the
// module table (and the main window) is opened offscreen once per scheme, and
// every visible text control's text colour is checked against the colour
// actually behind it -- its own background where it fills it, else that of the
// nearest ancestor that fills its background, else the window's -- for a
// contrast of at least 4.5:1 (WCAG 2, level AA).
//
// What is behind a text is worked out here from the widgets themselves, not with
// the program's own helpers, so a helper that picks the wrong colour pair is
// caught too.

#include "app/main_window.h"
#include "app/program_folder_testing.h"
#include "app/startup.h"

#include "core/calculator_frame_testing.h"
#include "core/calculator_launch.h"
#include "core/color_schemes.h"
#include "core/globals_guard_testing.h"
#include "core/launcher.h"
#include "core/module_table.h"
#include "core/window_colors.h"

#include "platform/color_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace velmar {
namespace {

using testing::CalculatorTestEnvironment;
using testing::GlobalsGuard;
using testing::ProgramFolderCopy;

// The colour that shows through behind `w`: the background of the first widget
// from `w` up that paints its own (autoFillBackground or a style sheet's
// background), else the window's.
QColor colourBehind(const QWidget *w, QPalette::ColorGroup group)
{
    for (const QWidget *x = w; x; x = x->parentWidget()) {
        if (x->autoFillBackground() || x->isWindow() || x->testAttribute(Qt::WA_StyledBackground))
            return x->palette().color(group, x->backgroundRole());
    }
    return {};
}

struct ShownText {
    QPalette::ColorRole role;   // the text's colour role
    QColor background;          // what it is drawn on
};

// How a control draws its text: which palette colour on which background (under
// the Fusion style the tests run with). Empty for a widget that shows no text of
// its own or draws it itself.
std::optional<ShownText> shownText(const QWidget *w, QPalette::ColorGroup group)
{
    const QPalette &p = w->palette();
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().trimmed().isEmpty())
            return std::nullopt;
        return ShownText{label->foregroundRole(), colourBehind(w, group)};
    }
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return ShownText{w->foregroundRole(), colourBehind(w, group)};
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        if (button->text().trimmed().isEmpty())
            return std::nullopt;
        if (button->isFlat())
            return ShownText{QPalette::ButtonText, colourBehind(w, group)};
        return ShownText{QPalette::ButtonText, p.color(group, QPalette::Button)};
    }
    if (auto *tool = qobject_cast<const QToolButton *>(w)) {
        if (tool->text().trimmed().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return std::nullopt;
        return ShownText{QPalette::ButtonText, tool->autoRaise() ? colourBehind(w, group) : p.color(group, QPalette::Button)};
    }
    if (auto *box = qobject_cast<const QGroupBox *>(w)) {
        if (box->title().trimmed().isEmpty())
            return std::nullopt;
        return ShownText{QPalette::WindowText, colourBehind(w, group)};
    }
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w) ||
        qobject_cast<const QPlainTextEdit *>(w))
        return ShownText{QPalette::Text, p.color(group, QPalette::Base)};
    if (auto *combo = qobject_cast<const QComboBox *>(w)) {
        if (combo->isEditable())
            return std::nullopt;   // its line edit is checked
        return ShownText{QPalette::ButtonText, p.color(group, QPalette::Button)};
    }
    if (qobject_cast<const QHeaderView *>(w))
        return ShownText{QPalette::ButtonText, p.color(group, QPalette::Button)};
    if (qobject_cast<const QAbstractItemView *>(w))
        return ShownText{QPalette::Text, p.color(group, QPalette::Base)};
    if (qobject_cast<const QTabBar *>(w))
        return ShownText{QPalette::WindowText, p.color(group, QPalette::Button)};
    return std::nullopt;
}

QString hex(const QColor &c)
{
    return c.name(QColor::HexRgb).toUpper();
}

// Lets the window finish what its showing, activation and first paint started.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// "Window/Control: #TEXT on #BACK (ratio)" for every text under 4.5:1.
QStringList unreadableTexts(QWidget *window)
{
    QStringList found;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisibleTo(window) || !w->isEnabled())
            continue;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const std::optional<ShownText> shown = shownText(w, group);
            if (!shown)
                break;
            const QColor text = w->palette().color(group, shown->role);
            const double ratio = contrastRatio(colorNumberOf(text), colorNumberOf(shown->background));
            if (ratio < MinimumTextContrast) {
                QString name = w->objectName();
                if (name.isEmpty())
                    name = QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" in ") +
                           w->parentWidget()->objectName();
                found.append(QStringLiteral("%1/%2: %3 on %4 (%5:1)")
                                 .arg(window->objectName(), name, hex(text), hex(shown->background))
                                 .arg(ratio, 0, 'f', 2));
                break;
            }
        }
    }
    return found;
}

// The unreadable texts of a window, on every page of its page controls.
QStringList unreadableTextsOnEveryPage(QWidget *window)
{
    QStringList found = unreadableTexts(window);
    for (QTabBar *tabs : window->findChildren<QTabBar *>()) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            settle();
            for (const QString &f : unreadableTexts(window))
                if (!found.contains(f))
                    found.append(f);
        }
        tabs->setCurrentIndex(shown);
    }
    return found;
}

// The windows the program's registrations fill, in table order.
std::vector<QString> classesOfThisBuild()
{
    std::vector<QString> names;
    for (const ModuleEntry &e : moduleTable())
        if (e.factory)
            names.emplace_back(QString::fromLatin1(e.className));
    return names;
}

class TextContrast : public ::testing::TestWithParam<ColorScheme> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        clearRegistrations();
        registerAllWindows();
        // As the program's start does.
        installLegibleTexts();
    }
    void TearDown() override
    {
        clearRegistrations();
        setPopupCalculatorFactory({});
        setCalculatorAboutBox({});
    }

    GlobalsGuard globals;
    CalculatorTestEnvironment env;
    ProgramFolderCopy program;
};

TEST_P(TextContrast, EveryTextOfEveryWindowReadsOnWhatIsBehindIt)
{
    setSchemeColors(GetParam());
    const QString scheme = QLatin1String(colorSchemes()[std::size_t(GetParam())].itemName);
    const std::vector<QString> classes = classesOfThisBuild();
    ASSERT_GT(classes.size(), 100u) << "the windows of this build were not found";

    QStringList failures;
    QWidget opener;
    for (const QString &className : classes) {
        QPointer<QDialog> window = createWindow(className, &opener);
        if (!window) {
            failures.append(className + QStringLiteral(" was not created"));
            continue;
        }
        window->show();
        QApplication::setActiveWindow(window);
        settle();
        if (!window)
            continue;
        saveScreenshot(window, QStringLiteral("contrast_%1_%2").arg(scheme, window->objectName()));
        failures += unreadableTextsOnEveryPage(window);
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        TClassListMain main(env.folder);
        main.show();
        settle();
        saveScreenshot(&main, QStringLiteral("contrast_%1_ClassListMain").arg(scheme));
        failures += unreadableTextsOnEveryPage(&main);
    }
    for (const QString &f : std::as_const(failures))
        ADD_FAILURE() << f.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Schemes, TextContrast,
                         ::testing::Values(ColorScheme::Default, ColorScheme::BlackAndWhite, ColorScheme::Blues,
                                           ColorScheme::Desert, ColorScheme::Forest, ColorScheme::Ocean,
                                           ColorScheme::Steel),
                         [](const ::testing::TestParamInfo<ColorScheme> &info) {
                             return std::string(colorSchemes()[std::size_t(info.param)].itemName);
                         });

} // namespace
} // namespace velmar
