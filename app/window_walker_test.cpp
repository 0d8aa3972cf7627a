// The window walker: every window the program registers is opened offscreen and
// fed the inputs that break careless code -- letters, lone and double signs,
// numbers beyond the extended range, 300 digits, a pasted word, a comma -- in
// every field a user can type into, each followed by its key release and by
// leaving the field; then the buttons that keep the work inside the window
// (Solve, Clear, Copy and the like) are pressed. A window fails on a crash, a
// hang, a modal box left open that did not go through the message service, or
// any text in sight (or in a message or a report) that shows "nan", "inf" or an
// exponent no extended number has. Before that, "$1,200", "1a5" and "123-4" are
// typed key by key into every numeric field (the calculators' fields and spin
// boxes, the Calculation window's value fields): a box that opens before the
// field is left, a key lost, or a text that is no number not told of once when
// the field is left fails the window; on a calculator's frame the message
// must begin with the field's name as the window shows it. Every spin box
// there takes "2.5" and "1e-5" and says it takes whole numbers, and every line
// and field with a most number of characters keeps a text typed or pasted
// past it, converts nothing from it and tells of it once on leaving.
//
// The windows come from the registrations themselves, so a window added to a
// library's registration function is walked without a change here. Each window
// is its own test case, so ctest runs them in parallel.
#include "app/startup.h"

#include "core/calculator_frame.h"
#include "core/calculator_launch.h"
#include "core/calculator_frame_testing.h"
#include "core/global.h"
#include "core/launcher.h"
#include "core/module_table.h"
#include "core/window_geometry.h"

#include "conversion/calculation_window.h"

#include "platform/page_control.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace velmar {
namespace {

using namespace std::chrono_literals;
using testing::CalculatorTestEnvironment;
using testing::pressTab;
using testing::showsNanOrInf;

// ---- What the walk is doing, for a crash or a hang --------------------------------

// Written before every step; a crash handler or the hang watchdog prints it, so a
// dead process still names the window, the field and the input.
char g_step[768] = "starting";
std::atomic<long long> g_stepStarted{0};     // steady-clock ms of the step's start
std::atomic<long long> g_windowStarted{0};   // ... of the window's start
std::atomic<bool> g_walking{false};

long long nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void setStep(const QString &window, const QString &what)
{
    const QByteArray text = (window + QStringLiteral(": ") + what).toUtf8();
    std::snprintf(g_step, sizeof g_step, "%s", text.constData());
    g_stepStarted = nowMs();
}

void writeStep(const char *lead)
{
    // Async-signal-safe: write(2) only.
    const char *tail = "\n";
    if (write(2, lead, std::strlen(lead)) < 0 || write(2, g_step, std::strlen(g_step)) < 0
        || write(2, tail, 1) < 0)
        return;
}

extern "C" void onFatalSignal(int sig)
{
    writeStep("\nWINDOW WALKER: crashed while walking ");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// One step (one input in one field, one button) may take this long; a whole
// window this long. Generous for a loaded two-core machine; a hang is forever.
constexpr long long StepBoundMs = 20000;
constexpr long long WindowBoundMs = 150000;

class HangWatchdog {
public:
    HangWatchdog()
    {
        for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
            std::signal(sig, onFatalSignal);
        m_thread = std::thread([this] {
            while (!m_stop) {
                std::this_thread::sleep_for(100ms);
                if (!g_walking)
                    continue;
                const long long now = nowMs();
                if (now - g_stepStarted > StepBoundMs || now - g_windowStarted > WindowBoundMs) {
                    writeStep(now - g_stepStarted > StepBoundMs ? "\nWINDOW WALKER: hung in step "
                                                                : "\nWINDOW WALKER: window took too long, at ");
                    std::_Exit(3);
                }
            }
        });
    }
    ~HangWatchdog()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// ---- The inputs ----------------------------------------------------------------------

enum class Entry { Typed, Pasted, Emptied };
struct Input {
    const char *label;
    QString text;
    Entry entry;
};

std::vector<Input> walkInputs()
{
    return {
        {"letters", QStringLiteral("abc"), Entry::Typed},
        {"a lone minus", QStringLiteral("-"), Entry::Typed},
        {"--5", QStringLiteral("--5"), Entry::Typed},
        {"1e5000", QStringLiteral("1e5000"), Entry::Typed},
        {"-1e5000", QStringLiteral("-1e5000"), Entry::Typed},
        {"1e-5000", QStringLiteral("1e-5000"), Entry::Typed},
        {"0", QStringLiteral("0"), Entry::Typed},
        {"an emptied field", QString(), Entry::Emptied},
        {"300 digits", QString(300, QLatin1Char('9')), Entry::Pasted},
        {"a pasted word", QStringLiteral("Velmar"), Entry::Pasted},
        {"1,5", QStringLiteral("1,5"), Entry::Typed},
    };
}

// ---- What must never be shown --------------------------------------------------------

// "nan" or "inf" as a word, or a number with an exponent no extended number has
// (the extended range ends near 1e4932, its smallest numbers near 1e-4951). The
// walk's own inputs ("1e5000" ...) are the user's text: a field that still holds
// it, also padded with zeros as a hexadecimal field shows it ("001E5000"), or a
// report or message that quotes it, shows what was typed.
QString badShownText(const QString &text)
{
    if (showsNanOrInf(text))
        return QStringLiteral("nan/inf");
    static const QRegularExpression number(QStringLiteral("[-+]?\\d*[.,]?\\d+[eE]([-+]?)(\\d+)"));
    static const QStringList typed = {QStringLiteral("1e5000"), QStringLiteral("-1e5000"), QStringLiteral("1e-5000")};
    auto it = number.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString digits = m.captured(2);
        QString shown = m.captured(0).toLower();
        while (shown.size() > 1 && shown.startsWith(QLatin1Char('0')) && shown.at(1).isDigit())
            shown.remove(0, 1);
        if ((digits.size() > 4 || digits.toInt() > 4951) && !typed.contains(shown))
            return QStringLiteral("exponent out of range");
    }
    return {};
}

// A control's name: its component name, or (for the unnamed parts of a spin or
// combo box) its class under the nearest named control.
QString nameOf(const QObject *o)
{
    QStringList parts;
    for (; o; o = o->parent()) {
        const QString name = o->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
            parts.prepend(name);
            break;
        }
        parts.prepend(QString::fromLatin1(o->metaObject()->className()));
    }
    return parts.join(QLatin1Char('/'));
}

// Every text the window shows, with the control that shows it.
void forEachShownText(QWidget *window, const std::function<void(QWidget *, const QString &)> &visit)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w))
            visit(w, e->text());
        else if (auto *l = qobject_cast<QLabel *>(w))
            visit(w, l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            visit(w, b->text());
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            visit(w, t->toPlainText());
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            visit(w, p->toPlainText());
        else if (auto *c = qobject_cast<QComboBox *>(w); c && !c->isEditable())
            visit(w, c->currentText());
        else if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                visit(w, list->item(i)->text());
        } else if (auto *table = qobject_cast<QTableWidget *>(w)) {
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem *item = table->item(r, c))
                        visit(w, item->text());
        }
    }
}

// ---- The walk of one window ----------------------------------------------------------

// The buttons pressed after each round of input: those that compute, clear or
// copy and keep the user in the window. Help, Print, Home, Exit, Cancel, the
// file, download and sub-window buttons are left alone.
bool staysInsideWindow(const QPushButton *b)
{
    static const QRegularExpression pressed(
        QStringLiteral("^(solve|clear|clear all|copy|display|generate|sort|calculate|compute)$"),
        QRegularExpression::CaseInsensitiveOption);
    QString caption = b->text();
    caption.remove(QLatin1Char('&'));
    return pressed.match(caption.trimmed()).hasMatch();
}

// The fields a user can type into: every editable line edit in the window (the
// numeric fields, plain edits, and the edit parts of spin and combo boxes).
QList<QLineEdit *> typingFields(QWidget *window)
{
    QList<QLineEdit *> fields;
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (!e->isReadOnly())
            fields.append(e);
    return fields;
}

class WindowWalk {
public:
    WindowWalk(QDialog *window, const QString &name, CalculatorTestEnvironment &env)
        : m_window(window)
        , m_name(name)
        , m_env(env)
    {
        // A modal box that did not go through the message service blocks the
        // walk in its own event loop: this timer runs there, names it and shuts it.
        m_modalWatch.setInterval(10);
        QObject::connect(&m_modalWatch, &QTimer::timeout, [this] { closeStrayModal(); });
        m_modalWatch.start();
    }

    // The stray keys typed into every numeric field in sight (see above).
    void strayKeys()
    {
        auto *frame = qobject_cast<CalculatorFrame *>(m_window);
        for (QWidget *f : m_window->findChildren<QWidget *>()) {
            auto *edit = qobject_cast<NumericEdit *>(f);
            auto *value = qobject_cast<CalcValueEdit *>(f);
            auto *spin = qobject_cast<NumericSpinBox *>(f);
            if ((!edit && !value && !spin) || (edit && edit->isReadOnly()) || !m_window->isVisible())
                continue;
            PageControl::showPageOf(f);
            if (!f->isVisibleTo(m_window) || !f->isEnabled())
                continue;
            for (const QString &typed : testing::strayTypings()) {
                const QString where = QStringLiteral("field %1, typing %2").arg(nameOf(f), typed);
                setStep(m_name, where);
                emptyFirst(f);
                QString fault = testing::keysKeptUntilLeft(f, typed, typed, m_env);
                if (fault.isEmpty() && frame)
                    fault = testing::unnamedInMessage(*frame, f, m_env);
                if (!fault.isEmpty())
                    fail(where, fault);
                check(where, nullptr);
                m_messagesSeen = m_env.messages.requests.size();
            }
            if (spin && frame) {
                setStep(m_name, QStringLiteral("field %1, a fraction").arg(nameOf(f)));
                for (const QString &fault : testing::spinFractionFaults(*frame, spin, m_env))
                    fail(QStringLiteral("field %1").arg(nameOf(f)), fault);
                check(QStringLiteral("field %1, a fraction").arg(nameOf(f)), nullptr);
                m_messagesSeen = m_env.messages.requests.size();
            }
            emptyFirst(f);
        }
        if (frame && m_window->isVisible()) {
            setStep(m_name, QStringLiteral("lines past their length"));
            for (const QString &fault : testing::lengthFaults(*frame, m_env))
                fail(QStringLiteral("lines past their length"), fault);
            // (Its messages are checked; what the window shows afterwards is
            // what it shows with the lines emptied, checked by the walk.)
            checkMessages(QStringLiteral("lines past their length"));
        }
    }

    void walk()
    {
        const std::vector<Input> inputs = walkInputs();
        QList<QPointer<QLineEdit>> fields;
        for (QLineEdit *f : typingFields(m_window))
            fields.append(f);

        for (const Input &input : inputs) {
            for (const QPointer<QLineEdit> &f : std::as_const(fields)) {
                if (!f || !m_window->isVisible())
                    continue;
                PageControl::showPageOf(f);
                if (!f->isVisibleTo(m_window) || !f->isEnabled() || f->isReadOnly())
                    continue;
                const QString where = QStringLiteral("field %1, input %2").arg(nameOf(f), QLatin1String(input.label));
                setStep(m_name, where + QStringLiteral(" (typing)"));
                enter(f, input);
                check(where + QStringLiteral(", after the key release"), f);
                if (!f || !m_window->isVisible())
                    continue;
                setStep(m_name, where + QStringLiteral(" (leaving the field)"));
                if (f->hasFocus())
                    pressTab(f);
                check(where + QStringLiteral(", after leaving the field"), nullptr);
            }
            pressButtons(QStringLiteral("every field holding ") + QLatin1String(input.label));
        }
    }

    QStringList failures;

private:
    // Every character of a field deleted and the field left (its message, if
    // any, answered), so what is typed next starts from nothing.
    void emptyFirst(QWidget *f)
    {
        if (!f || !m_window->isVisible())
            return;
        f->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_Backspace);
        if (f->hasFocus())
            pressTab(f);
        QApplication::processEvents();
    }

    void enter(QLineEdit *f, const Input &input)
    {
        f->setFocus(Qt::TabFocusReason);
        f->selectAll();
        switch (input.entry) {
        case Entry::Typed:
            QTest::keyClicks(f, input.text);
            break;
        case Entry::Pasted:
            QGuiApplication::clipboard()->setText(input.text);
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
            break;
        case Entry::Emptied:
            QTest::keyClick(f, Qt::Key_Backspace);
            break;
        }
    }

    void pressButtons(const QString &situation)
    {
        for (QPushButton *b : m_window->findChildren<QPushButton *>()) {
            if (!m_window->isVisible())
                return;
            if (!staysInsideWindow(b) || !b->isVisibleTo(m_window) || !b->isEnabled())
                continue;
            const QString where = QStringLiteral("button %1 with %2").arg(nameOf(b), situation);
            setStep(m_name, where);
            QFile::remove(m_env.folder + QStringLiteral("convert.txt"));
            m_env.clipboard.content.clear();
            b->click();
            check(where, nullptr);
            for (const QString &report : {m_env.clipboard.content, QString::fromStdString(m_env.convertTxt())}) {
                const QString bad = badShownText(report);
                if (!bad.isEmpty())
                    fail(where, QStringLiteral("the report shows %1: %2").arg(bad, report.left(300)));
            }
        }
    }

    // Everything in sight; the field being typed in still holds the user's own
    // text, which is not checked for its exponent.
    void check(const QString &where, QLineEdit *typing)
    {
        if (!m_window->isVisible()) {
            fail(where, QStringLiteral("the window closed"));
            return;
        }
        forEachShownText(m_window, [&](QWidget *w, const QString &text) {
            if (w == typing && !showsNanOrInf(text))
                return;
            const QString bad = badShownText(text);
            if (!bad.isEmpty())
                fail(where, QStringLiteral("%1 shows %2: \"%3\"").arg(nameOf(w), bad, text.left(200)));
        });
        checkMessages(where);
        for (const QString &stray : std::as_const(m_strayModals))
            fail(where, stray);
        m_strayModals.clear();
    }

    // The messages given since the last check: no "nan", "inf" or impossible
    // exponent, no component name.
    void checkMessages(const QString &where)
    {
        for (; m_messagesSeen < m_env.messages.requests.size(); ++m_messagesSeen) {
            const MessageRequest &r = m_env.messages.requests[m_messagesSeen];
            const QString bad = badShownText(r.text);
            if (!bad.isEmpty())
                fail(where, QStringLiteral("a message box shows %1: \"%2\"").arg(bad, r.text.left(200)));
            if (const QString component = testing::componentNamedIn(*m_window, r.text); !component.isEmpty())
                fail(where, QStringLiteral("a message names the component %1: \"%2\"").arg(component, r.text.left(200)));
        }
    }

    void closeStrayModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_window)
            return;
        QString text;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            text = box->text();
        m_strayModals.append(QStringLiteral("a modal %1 \"%2\" %3 was left open (closed by the walker)")
                                 .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(),
                                      text.left(200)));
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->hide();
    }

    void fail(const QString &where, const QString &what)
    {
        const QString line = QStringLiteral("%1, %2: %3").arg(m_name, where, what);
        if (!failures.contains(line))
            failures.append(line);
    }

    QDialog *m_window;
    QString m_name;
    CalculatorTestEnvironment &m_env;
    QTimer m_modalWatch;
    QStringList m_strayModals;
    std::size_t m_messagesSeen = 0;
};

// ---- The test cases -------------------------------------------------------------------

// The class names that the program's registrations fill, in table order, of
// the windows whose name (after its leading T) begins with a letter from
// `first` to `last`: the walk is two suites, each well within a suite's time
// limit on a small machine. The slots and the hooks the registrations set are
// emptied again, so the other tests of this program start as before (nothing
// is registered at start).
std::vector<std::string> registeredWindows(char first, char last)
{
    registerAllWindows();
    std::vector<std::string> names;
    for (const ModuleEntry &e : moduleTable()) {
        const QString name = QString::fromLatin1(e.className);
        const QString rest = name.startsWith(QLatin1Char('T')) ? name.mid(1) : name;
        const QChar initial = rest.isEmpty() ? QChar() : rest.front().toUpper();
        if (e.factory && initial >= QLatin1Char(first) && initial <= QLatin1Char(last))
            names.emplace_back(e.className);
    }
    clearRegistrations();
    setPopupCalculatorFactory({});
    setCalculatorAboutBox({});
    return names;
}

class WindowWalker : public ::testing::TestWithParam<std::string> {};

TEST_P(WindowWalker, BadInputInEveryFieldLeavesTheWindowSound)
{
    const QString className = QString::fromStdString(GetParam());
    static HangWatchdog watchdog;

    CalculatorTestEnvironment env;
    // The program folder: a copy of the data files beside the test program, so a
    // window reads them as it would at home and writes nothing beside the build.
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    const QString savedProgramDir = ProgramDir;
    const QDir bin(QCoreApplication::applicationDirPath());
    for (const QFileInfo &file : bin.entryInfoList(QDir::Files)) {
        if (!file.isExecutable() && file.size() < 4 * 1024 * 1024)
            QFile::copy(file.absoluteFilePath(), program.filePath(file.fileName()));
    }
    ProgramDir = program.path() + QLatin1Char('/');

    registerAllWindows();
    g_windowStarted = nowMs();
    setStep(className, QStringLiteral("creating the window"));
    g_walking = true;
    // Whatever way the test ends, the next one starts as before.
    struct Restore {
        QString programDir;
        ~Restore()
        {
            g_walking = false;
            clearRegistrations();
            setPopupCalculatorFactory({});
            setCalculatorAboutBox({});
            ProgramDir = programDir;
        }
    } restore{savedProgramDir};

    QWidget opener;
    QPointer<QDialog> window = createWindow(className, &opener);
    ASSERT_TRUE(window) << className.toStdString() << " was not created";
    QStringList failures;
    {
        setStep(className, QStringLiteral("showing the window"));
        window->show();
        window->activateWindow();
        // Active, so a field takes the focus and leaving it by Tab rounds it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, 20000)) << className.toStdString() << " did not become active";
        WindowWalk walk(window, window->objectName() + QStringLiteral(" (") + className + QLatin1Char(')'), env);
        walk.strayKeys();
        walk.walk();
        failures = walk.failures;
    }
    setStep(className, QStringLiteral("closing the window"));
    if (window) {
        window->hide();
        delete window;
    }
    QApplication::processEvents();

    // The message boxes the walk met, answered by the message service's double:
    // listed for whoever reads the log.
    QStringList boxes;
    for (const MessageRequest &r : env.messages.requests)
        if (!boxes.contains(r.text))
            boxes.append(r.text);
    RecordProperty("message_boxes", int(env.messages.requests.size()));
    if (!boxes.isEmpty())
        std::printf("%s: %d message boxes answered; texts: %s\n", qPrintable(className),
                    int(env.messages.requests.size()), qPrintable(boxes.join(QStringLiteral(" | ")).left(600)));

    for (const QString &f : std::as_const(failures))
        ADD_FAILURE() << f.toStdString();
}

// Every window a library registers has its row in the module table (else the
// registration is refused) and, where the row names a geometry prefix, its row
// in the geometry table (with a default size, but for the small windows that
// keep only their place).
TEST(RegisteredWindows, EachHasItsModuleAndGeometryRows)
{
    registerAllWindows();
    EXPECT_EQ(refusedRegistrations().join(QStringLiteral(", ")).toStdString(), "")
        << "registered without a row in the module table";
    int windows = 0;
    for (const ModuleEntry &e : moduleTable()) {
        if (!e.factory)
            continue;
        ++windows;
        if (!e.geometryPrefix)
            continue;
        const GeometryPrefix *g = moduleGeometry(e);
        ASSERT_NE(g, nullptr) << e.className << ": no geometry row for " << e.geometryPrefix;
        EXPECT_STREQ(g->className, e.className) << e.geometryPrefix;
        if (!g->topLeftOnly) {
            EXPECT_GT(g->width, 0) << e.className;
            EXPECT_GT(g->height, 0) << e.className;
        }
    }
    EXPECT_GT(windows, 100) << "the registrations fill the table";
    clearRegistrations();
    setPopupCalculatorFactory({});
    setCalculatorAboutBox({});
    EXPECT_EQ(int(registeredWindows('A', 'L').size() + registeredWindows('M', 'Z').size()), windows)
        << "the walk's two suites take every registered window";
}

std::string classNameOf(const ::testing::TestParamInfo<std::string> &info)
{
    return info.param;
}
INSTANTIATE_TEST_SUITE_P(RegisteredAToL, WindowWalker, ::testing::ValuesIn(registeredWindows('A', 'L')), classNameOf);
INSTANTIATE_TEST_SUITE_P(RegisteredMToZ, WindowWalker, ::testing::ValuesIn(registeredWindows('M', 'Z')), classNameOf);

} // namespace
} // namespace velmar
