#include "core/calculator_frame.h"

#include "core/calculator_frame_kinds.h"
#include "core/field_messages.h"
#include "core/global.h"
#include "core/launcher.h"
#include "core/window_colors.h"
#include "core/window_fonts.h"
#include "core/window_geometry.h"
#include "core/write_refusal.h"

#include "platform/color_dialog.h"
#include "platform/elastic_form.h"
#include "platform/field_number.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/page_control.h"
#include "platform/services.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <utility>

namespace velmar {

namespace {

// While a number is being typed a handler's messages wait: the boxes it asks
// for are not shown (questions still are), and the frame is told, so that the
// handler runs again with its messages when the field is left.
class QuietMessages : public MessageService {
public:
    QuietMessages()
        : m_shown(&messages())
    {
        setMessageService(this);
    }
    ~QuietMessages() override { setMessageService(m_shown); }
    QuietMessages(const QuietMessages &) = delete;
    QuietMessages &operator=(const QuietMessages &) = delete;

    MessageAnswer ask(QWidget *parent, const MessageRequest &request) override
    {
        if (request.kind == MessageKind::Confirmation || request.buttons != QMessageBox::Ok)
            return m_shown->ask(parent, request);
        m_held = true;
        return {};
    }
    bool held() const { return m_held; }

private:
    MessageService *m_shown;
    bool m_held = false;
};

// The name of a field or control in messages: its row's `what`, else its
// label without its accelerator mark, colon and blanks.
QString nameInMessages(const char *what, const char *label)
{
    if (what)
        return QString::fromUtf8(what);
    QString name = QString::fromUtf8(label);
    name.remove(QLatin1Char('&'));
    name = name.trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

} // namespace

// What the frame gives the adapters of its controls (frame::FrameHooks).
struct CalculatorFrame::Hooks final : frame::FrameHooks {
    explicit Hooks(CalculatorFrame &frame)
        : f(frame)
    {
    }
    QWidget *window() const override { return &f; }
    bool idle() const override { return f.isVisible() && !f.m_closing && f.m_running == 0; }
    bool running() const override { return f.m_running > 0; }
    void run(QWidget *typedIn, const Handler &work, bool held) override
    {
        f.runOnSheet(typedIn, work, held ? Quiet::WhileTyping : Quiet::No);
    }
    void keyReleased(QWidget *control, int key, bool keypad) override { f.runKeyHandler(control, key, keypad); }
    void left(QWidget *field) override { f.checkRange(field); }
    bool tellInvalid(const QString &name) override { return f.tellInvalid(name); }
    void tell(const QString &message) override { messages().warning(&f, message, f.windowTitle()); }
    QString fieldName(const QString &name) const override { return f.fieldName(name); }
    const Sheet &sheet() const override { return f.m_sheet; }
    void pull() override { f.pullSheet(); }
    bool holdsMessages(const QString &name) const override { return f.m_quietMessages.contains(name); }
    void dropMessages(const QString &name) override { f.m_quietMessages.remove(name); }
    bool computed() const override { return !f.m_last.button.isEmpty(); }
    const design::Design &design() const override { return f.m_options.design; }
    const QStringList &inputs() const override { return f.m_inputs; }
    const frame::KindAdapter *kindOf(const QString &name) const override { return f.m_controls.value(name).second; }
    const design::Control *row(const QString &name) const override { return f.m_controlRows.value(name); }
    const char *className() const override { return f.m_options.className; }
    void addCompute(QAbstractButton *button, const Handler &handler, AfterChange afterChange) override
    {
        const QString name = button->objectName();
        f.m_computes.insert(name, {handler, afterChange});
        QObject::connect(button, &QAbstractButton::clicked, &f, [this, name, handler] { f.compute(name, handler); });
    }
    bool isCompute(const QString &button) const override { return f.m_computes.contains(button); }
    void runBeforeCompute(const Handler &work) override
    {
        LastCompute last = std::exchange(f.m_last, {});
        f.runOnSheet(nullptr, work);
        f.m_last = std::move(last);
    }
    void selectAfterRun(QWidget *control) override { f.m_selectAfterRun.append(control); }

    CalculatorFrame &f;
};

void showApplicationError(QWidget *parent, const QString &message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    messages().error(parent, text, QStringLiteral("Velmar"));
}

// ---- Construction -------------------------------------------------------------------

CalculatorFrame::CalculatorFrame(QWidget *owner, const FrameOptions &options)
    : QDialog(owner)
    , m_options(options)
    , m_module(findModule(QString::fromLatin1(m_options.className)))
    , m_hooks(std::make_unique<Hooks>(*this))
{
    if (!m_module)
        qFatal("CalculatorFrame: %s is not in the module table", m_options.className);
    setObjectName(QString::fromLatin1(m_module->formName));
    setWindowTitle(m_options.caption);

    // Design size: the window's default size of its geometry row.
    const GeometryPrefix *row = moduleGeometry(*m_module);
    m_designSize = row ? QSize(row->width, row->height) : QSize(500, 300);
    resize(m_designSize);
    const design::Design &d = m_options.design;
    setFont(arialFont(d.pixels > 0 ? d.pixels : 13, false));

    // Placement keys are read now, at creation, before the opener places the window.
    if (m_module->geometryPrefix) {
        m_geometry = new GeometryKeeper(this, QString::fromLatin1(m_module->geometryPrefix));
        m_geometry->leaveSavingToWindow();
    }

    buildDesign();
    buildButtonRow();
    // The Tab order is set when the window is first shown, so the controls a
    // window adds after the table take their place in it too.
    buildSheet();
    readSettings();
    if (m_options.computeButton)
        if (auto *enter = qobject_cast<QPushButton *>(TableControl::widgetOf(buttonControl(m_options.computeButton))))
            enter->setDefault(true);

    // The pop-up menu with its one item.
    m_popup = new QMenu(this);
    m_popup->setObjectName(m_options.popupMenu);
    m_exit = m_popup->addAction(m_options.exitCaption);
    m_exit->setObjectName(m_options.exitItem);
    connect(m_exit, &QAction::triggered, this, &CalculatorFrame::exitClicked);

    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &CalculatorFrame::helpForFocus);

    // The opener places the window through its ElasticForm; the design it scales
    // is taken when the window is first shown (event()).
    m_elastic = new ElasticForm(this);
}

CalculatorFrame::~CalculatorFrame()
{
    // The controls lose the focus while the window is hidden and deleted (an
    // editable list then reports its choice again): nothing may run then.
    m_closing = true;
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    m_keyUpHandlers.clear();
}

void CalculatorFrame::buildDesign()
{
    frame::Building built(this, m_options.className, m_options.design.labelColour);
    frame::buildDesign(m_options.design, built);
    for (const auto &[control, adapter] : std::as_const(built.bound))
        m_controls.insert(control->objectName(), {control, adapter});
    for (const frame::Look &look : std::as_const(built.looks))
        m_looks.insert(look.widget->objectName(), look);
    m_inputs = built.inputs;
    m_settings = built.settings;
    m_controlRows = built.controlRows;
    // What each control's kind watches of it (its keys, its leaving, its runs).
    for (const auto &[control, adapter] : std::as_const(built.bound))
        if (adapter->bind)
            adapter->bind(control, *m_hooks);
    raiseOverRadioGroups();
}

// ---- Controls by name ------------------------------------------------------------------

QWidget *CalculatorFrame::control(const char *name) const
{
    // The table's controls by their names (each named once in the window),
    // the other children by a search of the window.
    const QString key = QString::fromLatin1(name);
    if (QWidget *bound = m_controls.value(key).first)
        return bound;
    QWidget *w = findChild<QWidget *>(key);
    if (!w)
        qFatal("%s: the window has no control named \"%s\"", m_options.className, name);
    return w;
}

void CalculatorFrame::showControl(const char *name, bool shown)
{
    control(name)->setVisible(shown);
}

void CalculatorFrame::enableControl(const char *name, bool enabled)
{
    control(name)->setEnabled(enabled);
}

void CalculatorFrame::focusControl(const char *name, FocusText text)
{
    if (text == FocusText::Unselected) {
        const auto [control, kind] = m_controls.value(QString::fromLatin1(name));
        if (!control || !kind->select || !kind->select(control, frame::Selection::None))
            qFatal("%s: \"%s\" holds no text to select", m_options.className, name);
    }
    // From a handler: once what it wrote is shown (a field given the focus
    // selects the text it shows then, unless it was told to select nothing).
    if (m_running > 0)
        m_focusAfterRun = control(name);
    else
        control(name)->setFocus();
}

// ---- Handlers on the sheet -------------------------------------------------------------------

void CalculatorFrame::onKeyUp(const char *name, KeyHandler handler, KeyUpFrom from)
{
    m_keyUpHandlers.insert(control(name), {std::move(handler), from});
}

void CalculatorFrame::onKeyUp(std::initializer_list<const char *> names, const KeyHandler &handler, KeyUpFrom from)
{
    for (const char *name : names)
        onKeyUp(name, handler, from);
}

void CalculatorFrame::emptyComputed(Sheet &s)
{
    for (const QString &name : std::as_const(m_last.written))
        if (const frame::KindAdapter *kind = m_controls.value(name).second; kind && kind->empty && s.contains(name))
            kind->empty(s, name);
}

void CalculatorFrame::onClear(SheetHandler handler, ClearRule rule)
{
    if (rule == ClearRule::WindowOwn)
        m_sheetOwnClear = std::move(handler);
    else
        m_sheetClearHandlers.append(std::move(handler));
}

bool CalculatorFrame::movesFocusOnly(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift;
}

void CalculatorFrame::runKeyHandler(QWidget *control, int key, bool keypad)
{
    if (m_closing)
        return;
    if (m_options.keyUp == KeyUpRule::IgnoreTabAndShift && movesFocusOnly(key))
        return;
    const auto it = m_keyUpHandlers.constFind(control);
    if (it == m_keyUpHandlers.cend()) {
        // A field on the sheet without a handler of its own is still checked.
        if (m_sheet.contains(control->objectName()))
            runOnSheet(control, [](Sheet &) {});
        return;
    }
    const KeyUpHandler handler = it.value();
    const KeyUp released{control->objectName(), key, keypad};
    const auto run = [&](Sheet &s) {
        if (handler.from == KeyUpFrom::ShownValue && movesFocusOnly(key) && !s[released.field].known())
            return;
        handler.handler(s, released);
    };
    // However the handler ends.
    frame::holdText(control, true);
    const auto release = qScopeGuard([control] { frame::holdText(control, false); });
    guarded([&] {
        // Only Enter and the field's own rounding on leaving (key 0) show a
        // handler's messages. A key that edits holds them until the field is
        // left; one that does not (Tab arriving, Shift, an arrow) drops them:
        // the field typed in shows them when it is left.
        const bool commits = key == 0 || key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool edits = key == Qt::Key_Backspace || key == Qt::Key_Delete || (key >= 0x20 && key < 0x01000000);
        if (!movesFocusOnly(key)) {
            runOnSheet(control, run, commits ? Quiet::No : edits ? Quiet::WhileTyping : Quiet::Drop);
            return;
        }
        // Tab arriving in a twin field that converts into the one just left
        // never takes away a text the user typed there that is still to be
        // told of.
        runOnSheet(control, [&](Sheet &s) { frame::keepingInvalidFields(s, *m_hooks, [&] { run(s); }); }, Quiet::Drop);
    });
}

// ---- Running ---------------------------------------------------------------------------

FieldTexts CalculatorFrame::shownTexts() const
{
    // The controls as they stand now (not while a handler runs: then the sheet
    // is what it wrote).
    const_cast<CalculatorFrame *>(this)->pullSheet();
    FieldTexts t = m_sheet.reportTexts();
    // Controls the window made outside its table: the texts they show.
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || t.contains(name))
            continue;
        if (const std::optional<QString> text = frame::shownOutsideTable(w))
            t.set(name, *text);
    }
    return t;
}

void CalculatorFrame::onReport(ReportFunction report)
{
    m_report = std::move(report);
}

Report CalculatorFrame::report() const
{
    if (!m_report)
        qFatal("%s: the window has no report function", m_options.className);
    if (m_report.fromSheet()) {
        const_cast<CalculatorFrame *>(this)->pullSheet();
        return m_report(m_sheet);
    }
    return m_report(shownTexts());
}

bool CalculatorFrame::guarded(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const NumericConversionError &e) {
        showApplicationError(this, e.message());
    }
    return false;
}

void CalculatorFrame::helpClicked()
{
    services().help->showContext(this, HelpFile, m_module->helpContext);
}

void CalculatorFrame::helpForFocus()
{
    int context = m_module->helpContext;
    for (QWidget *w = focusWidget(); w && w != this; w = w->parentWidget()) {
        const QVariant v = w->property("helpContext");
        if (v.isValid()) {
            context = v.toInt();
            break;
        }
    }
    if (context > 0)
        services().help->showContext(this, HelpFile, context);
}

void CalculatorFrame::cancelClicked()
{
    reject();
}

void CalculatorFrame::homeClicked()
{
    for (const auto &before : std::as_const(m_beforeHome))
        before();
    goHome(this, m_module->menu);
}

void CalculatorFrame::onHome(std::function<void()> before)
{
    m_beforeHome.append(std::move(before));
}

void CalculatorFrame::exitClicked()
{
    exitProgram(this, m_module->exitVariant, [this] {
        if (m_geometry)
            m_geometry->save();
    });
}

void CalculatorFrame::copyClicked()
{
    // The report is taken before anything else can change the fields.
    copyReport(this, report(), CopyOptions{.clipboard = m_options.clipboard, .fontFamily = m_options.reportFont});
}

void CalculatorFrame::printClicked()
{
    // The report is taken before the print dialog opens.
    printReport(this, report(), QFont(m_options.reportFont), windowTitle());
}

void CalculatorFrame::clearClicked()
{
    if (m_sheetOwnClear) {
        m_last = {};
        runOnSheet(nullptr, [this](Sheet &s) {
            s.forgetTyping();
            m_sheetOwnClear(s);
        });
        return;
    }
    pullSheet();
    m_sheet.forgetTyping();
    m_last = {};
    m_quietMessages.clear();
    for (auto it = m_fieldRows.cbegin(); it != m_fieldRows.cend(); ++it) {
        const QString &name = it.key();
        if (m_options.keptOnClear.contains(name))
            continue;
        const design::Field &f = *it.value();
        const std::optional<double> start = design::openingValue(m_options.design, f);
        if (start && rangeOf(f).contains(*start))
            m_sheet.set(name, *start);
        else
            m_sheet.set(name, Number());
    }
    m_rangeReported.clear();
    ++m_running;
    for (const auto &handler : std::as_const(m_sheetClearHandlers))
        guarded([&] { handler(m_sheet); });
    --m_running;
    pushSheet();
}

void CalculatorFrame::setFirstFocus()
{
    QWidget *first = nullptr;
    if (m_options.firstFocus) {
        first = control(m_options.firstFocus);
    } else {
        // The first control of the Tab order (on the sheet: the first that takes
        // input, so the first keys typed go into a field).
        for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->isWindow()
                && !qobject_cast<QPushButton *>(w)) {
                first = w;
                break;
            }
    }
    if (!first)
        return;
    // Every page control shows the page the control stands on.
    for (const auto &[control, kind] : std::as_const(m_controls))
        if (kind == &frame::adapterOf(design::BoxKind::Pages))
            for (const QWidget *w = first; w; w = w->parentWidget())
                if (auto *pages = static_cast<PageControl *>(control); w->parentWidget() == pages)
                    if (const int i = pages->indexOf(w); i >= 0)
                        pages->setCurrentIndex(i);
    first->setFocus(Qt::OtherFocusReason);
}

// ---- Events ------------------------------------------------------------------------------

void CalculatorFrame::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;   // the window system showing it again (restore), not a new display
    const bool firstShow = !m_shownOnce;
    m_shownOnce = true;
    if (m_options.centreOnShow) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->geometry();
            move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
        }
    }
    setWidgetColour(this, ListBackground, true);
    for (auto it = m_looks.begin(); it != m_looks.end(); ++it)
        frame::showLook(it.value(), m_sheet, it.key(), true);
    // A window that takes the focus back at every activation has it from its
    // first display too, before the window system reports it active.
    if (m_options.focusWhen == FocusWhen::Show || firstShow)
        setFirstFocus();
}

void CalculatorFrame::paintEvent(QPaintEvent *event)
{
    if (m_options.paintBackground) {
        const QColor colour = colorFromSetting(*m_options.paintBackground);
        if (palette().color(QPalette::Window) != colour)
            setWidgetColour(this, *m_options.paintBackground, true);
    }
    QDialog::paintEvent(event);
}

bool CalculatorFrame::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && !m_shownOnce) {
        // Before the first display every control stands at its design place,
        // those the window added in code after the table too.
        const bool handled = QDialog::event(event);
        m_elastic->captureDesign(m_designSize);
        if (!m_tabOrderSet) {
            const QList<QWidget *> order = readingOrder();
            for (qsizetype i = 1; i < order.size(); ++i)
                QWidget::setTabOrder(order.at(i - 1), order.at(i));
            m_tabOrderSet = true;
        }
        return handled;
    }
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide) {
        // The window's settings and its place in one write: its place when it
        // is left, or hidden while it is the active window (as it closes).
        try {
            IniFile::ChangeSet changes;
            writeSettings();
            if (m_geometry && (event->type() == QEvent::WindowDeactivate || isActiveWindow()))
                m_geometry->save();
            changes.commit();
        } catch (const IniWriteError &e) {
            reportRefusedSettingsWrite(nullptr, e, IniFileName);
        }
    }
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QDialog::event(event);
        // On the sheet the focus stays where the user left it when the window
        // comes back (after a range message, say); it goes to the first focus
        // only when no input holds it.
        QWidget *focus = focusWidget();
        const bool inInput = focus && focus != this && !qobject_cast<QAbstractButton *>(focus);
        if (m_options.focusWhen == FocusWhen::EveryActivation && !inInput)
            setFirstFocus();
        return handled;
    }
    return QDialog::event(event);
}

void CalculatorFrame::contextMenuEvent(QContextMenuEvent *event)
{
    m_popup->popup(event->globalPos());
}

bool CalculatorFrame::eventFilter(QObject *watched, QEvent *event)
{
    const QString name = watched->objectName();
    // The control's kind first (the keys it takes, Enter, its leaving); a
    // kind whose keys are its own runs no key-up handler.
    if (const auto bound = m_controls.value(name);
        bound.first == watched && bound.second->keys && bound.second->keys(bound.first, event, *m_hooks))
        return QDialog::eventFilter(watched, event);
    // A line of text left after its handler held a message: it runs again with it.
    if (event->type() == QEvent::FocusOut && m_controlRows.contains(name) && m_quietMessages.contains(name)
        && frame::leftForAnother(event))
        frame::whenIdle(*m_hooks, static_cast<QWidget *>(watched), [this](QWidget *line) {
            // (Unless the characters it does not take were told of first.)
            if (m_quietMessages.contains(line->objectName()))
                runKeyHandler(line, 0);
        });
    if (event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat())
            runKeyHandler(static_cast<QWidget *>(watched), key->key(), key->modifiers().testFlag(Qt::KeypadModifier));
    }
    return QDialog::eventFilter(watched, event);
}

// ---- The sheet ----------------------------------------------------------------------------

void CalculatorFrame::buildSheet()
{
    using namespace design;
    const Design &d = m_options.design;
    m_sheet = designSheet(d, services().clock->now());
    for (const QString &name : m_sheet.names())
        if (!m_controls.contains(name))
            qFatal("%s: the sheet's entry \"%s\" has no control", m_options.className, qPrintable(name));
    forEachField(d, [&](const Field &f, auto &&...) { m_fieldRows.insert(QString::fromLatin1(f.name), &f); });
    m_unknownChoosers = frame::unknownChoosers(*m_hooks);
    // Every entry of the sheet is shown once as it starts.
    m_sheet.markAllWritten();
    pushSheet();
}

void CalculatorFrame::readSettings()
{
    if (m_settings.isEmpty())
        return;
    const IniFile ini(IniFileName);
    for (const auto &[setting, name] : std::as_const(m_settings)) {
        const QString section = QString::fromLatin1(setting.section);
        const QString key = QString::fromLatin1(setting.key);
        // A stored text the control cannot hold leaves its start.
        if (ini.valueExists(section, key))
            m_sheet.takeSetting(name, ini.readString(section, key, QString()));
    }
    m_sheet.forgetTyping();
    pushSheet();
}

void CalculatorFrame::writeSettings()
{
    if (m_settings.isEmpty() || m_closing)
        return;
    if (m_running > 0) {
        // Asked while a handler runs (a message box it opened took the
        // activation): the values as they stand after it.
        m_settingsPending = true;
        return;
    }
    pullSheet();
    try {
        IniFile::ChangeSet changes;
        IniFile ini(IniFileName);
        for (const auto &[setting, name] : std::as_const(m_settings)) {
            const QString value = m_sheet.settingText(name);
            const QString section = QString::fromLatin1(setting.section);
            const QString key = QString::fromLatin1(setting.key);
            if (ini.readString(section, key, QString()) != value || !ini.valueExists(section, key))
                ini.writeString(section, key, value);
        }
        changes.commit();
    } catch (const IniWriteError &) {
        // The placement keys written at the same moment report a refused write.
    }
}

void CalculatorFrame::pullSheet()
{
    // Never while a handler runs: the sheet holds what it wrote.
    if (m_running > 0)
        return;
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
        it.value().second->pull(it.value().first, m_sheet, it.key());
    m_sheet.takeWritten();   // what the controls show is not new
}

QStringList CalculatorFrame::pushSheet()
{
    const QStringList written = m_sheet.takeWritten();
    bool looks = false;
    for (const QString &name : written) {
        const auto bound = m_controls.value(name);
        if (!bound.first)
            continue;
        {
            const QSignalBlocker quiet(bound.first);
            bound.second->push(bound.first, m_sheet, name);
        }
        if (m_sheet.hintChanged(name))
            bound.first->setToolTip(m_sheet.hint(name));
        if (const auto look = m_looks.find(name); look != m_looks.end() && frame::showLook(*look, m_sheet, name, false))
            looks = true;
    }
    if (looks && isVisible())
        keepTextsLegible(this);
    for (const auto &show : std::as_const(m_shownHandlers))
        show(m_sheet);
    if (QWidget *focus = std::exchange(m_focusAfterRun, nullptr))
        focus->setFocus();
    for (QWidget *text : std::exchange(m_selectAfterRun, {}))
        m_controls.value(text->objectName()).second->select(text, frame::Selection::Whole);
    return written;
}

QStringList CalculatorFrame::runOnSheet(QWidget *typedIn, const std::function<void(Sheet &)> &work, Quiet quiet)
{
    if (m_closing)
        return {};
    if (m_running > 0) {
        // Run from within a handler (its timer, a nested run()): on its sheet.
        work(m_sheet);
        return {};
    }
    const QString typed = typedIn ? typedIn->objectName() : QString();
    pullSheet();
    // A field the compute wrote and the user has now typed over is an input
    // again: what the compute found from the value it held goes.
    if (!typed.isEmpty() && m_last.written.contains(typed) && m_sheet.text(typed) != m_last.shown.value(typed))
        m_last.written.removeAll(typed);
    m_sheet.typing(typed);
    std::optional<QuietMessages> held;
    if (quiet != Quiet::No)
        held.emplace();
    ++m_running;
    guarded([&] {
        work(m_sheet);
        followCompute();
    });
    --m_running;
    if (quiet == Quiet::WhileTyping && held->held())
        m_quietMessages.insert(typed);
    else if (quiet == Quiet::No && !typed.isEmpty())
        m_quietMessages.remove(typed);
    held.reset();
    // A field told of holds a valid value (or nothing) again: the next time
    // it is invalid it is told again.
    m_rangeReported.removeIf(
        [this](const auto &told) { return m_sheet.state(told.key()) != FieldState::Invalid; });
    // Shown while the sheet still knows the field typed in: a line the window
    // rewrote keeps its caret by the characters after it.
    const QStringList written = pushSheet();
    m_sheet.typing(QString());
    if (m_settingsPending) {
        m_settingsPending = false;
        writeSettings();
    }
    return written;
}

QHash<QString, QString> CalculatorFrame::inputTexts() const
{
    QHash<QString, QString> texts;
    for (const QString &name : m_inputs)
        if (!m_last.written.contains(name) && !m_unknownChoosers.contains(name))
            texts.insert(name, m_sheet.text(name));
    return texts;
}

void CalculatorFrame::followCompute()
{
    // The results of the last compute stay only beside the inputs they were
    // computed from, or where the user has emptied a field the Solve finds
    // (both fields of feet and inches, or the feet with the inches at 0): that
    // names the unknown of the next Solve, and the figures still describe one
    // figure with the other inputs.
    const auto emptiedUnknown = [this](const QString &name) {
        for (const design::Unknown &u : m_options.design.unknowns) {
            if (name != QLatin1String(u.field) && !(u.with && name == QLatin1String(u.with)))
                continue;
            if (!m_sheet.text(QString::fromLatin1(u.field)).isEmpty())
                return false;
            if (!u.with)
                return true;
            const QString with = QString::fromLatin1(u.with);
            const Number second = m_sheet[with];
            return m_sheet.text(with).isEmpty() || (second.known() && *second == 0);
        }
        return false;
    };
    // A text that reads as the number it read as before is no other value
    // ("10000" and "10000.00": a field rewritten from its twin as shown).
    const auto sameValue = [this](const QString &was, const QString &now) {
        long double a = 0, b = 0;
        return was == now
               || (Sheet::readNumber(was, m_sheet.separator(), a) && Sheet::readNumber(now, m_sheet.separator(), b)
                   && a == b);
    };
    const auto computedFromStands = [&] {
        const QHash<QString, QString> now = inputTexts();
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const auto was = m_last.from.constFind(it.key());
            if ((was == m_last.from.cend() || !sameValue(*was, it.value())) && !emptiedUnknown(it.key()))
                return false;
        }
        return std::all_of(m_last.from.keyBegin(), m_last.from.keyEnd(),
                           [&now](const QString &name) { return now.contains(name); });
    };
    if (m_last.button.isEmpty() || computedFromStands())
        return;
    const Compute &compute = m_computes[m_last.button];
    if (compute.afterChange == AfterChange::Recompute) {
        compute.handler(m_sheet);
        m_last.from = inputTexts();
        return;
    }
    // The handler of the change wrote every result again: it brought them up
    // to date (a payment number's balance), and they stay.
    if (!m_last.written.isEmpty()
        && std::all_of(m_last.written.cbegin(), m_last.written.cend(), [this](const QString &name) {
               return m_sheet.contains(name) && m_sheet.wasWritten(name);
           })) {
        m_last.from = inputTexts();
        for (const QString &name : std::as_const(m_last.written))
            m_last.shown.insert(name, m_sheet.text(name));
        return;
    }
    emptyComputed(m_sheet);
    m_last = {};
}

void CalculatorFrame::run(const SheetHandler &work)
{
    runOnSheet(nullptr, work);
}

void CalculatorFrame::onShown(std::function<void(const Sheet &)> show)
{
    m_shownHandlers.append(std::move(show));
}

QString CalculatorFrame::fieldName(const QString &name) const
{
    if (const design::Field *row = m_fieldRows.value(name); row && (row->what || row->label))
        return nameInMessages(row->what, row->label);
    if (const design::Control *row = m_controlRows.value(name))
        return std::visit(
            [&name](const auto &r) {
                const char *label = nullptr;
                if constexpr (requires { r.label; })
                    label = r.label;
                return r.what || label ? nameInMessages(r.what, label) : name;
            },
            *row);
    return name;
}

QString CalculatorFrame::rangeMessage(const QString &name) const
{
    const Invalidity why = m_sheet.invalidity(name);
    if (m_hooks->kindOf(name) == &frame::SpinKind && (why == Invalidity::NotANumber || why == Invalidity::NotWhole)) {
        // A spin box takes whole numbers: a fraction is told as such, with
        // the box's range where the number lies outside it too.
        long double v = 0;
        const bool outside =
            Sheet::readNumber(m_sheet.text(name), m_sheet.separator(), v) && !m_sheet.range(name).contains(v);
        return notAWholeNumberMessage(fieldName(name), m_sheet.text(name), m_sheet.range(name), outside);
    }
    if (why == Invalidity::NotANumber)
        return notANumberMessage(fieldName(name), m_sheet.text(name));
    if (why == Invalidity::Conflict)
        return m_sheet.conflictMessage(name);
    if (why == Invalidity::TooLong)
        return tooLongMessage(fieldName(name), m_sheet.typingLimit(name));
    if (const design::Field *row = m_fieldRows.value(name); row && row->rangeMessage)
        return QString::fromUtf8(row->rangeMessage);
    return velmar::rangeMessage(fieldName(name), m_sheet.range(name));
}

bool CalculatorFrame::tellInvalid(const QString &name)
{
    // Once for a text until the field holds a valid value again (another
    // text that is no better is told of again); a check broken is told once
    // for all the fields it names.
    if (m_sheet.state(name) != FieldState::Invalid) {
        m_rangeReported.remove(name);
        return false;
    }
    const QString text = m_sheet.text(name);
    if (const auto told = m_rangeReported.constFind(name); told != m_rangeReported.cend() && *told == text)
        return false;
    m_rangeReported.insert(name, text);
    for (const QString &other : m_sheet.conflictFields(name))
        if (m_sheet.state(other) == FieldState::Invalid)
            m_rangeReported.insert(other, m_sheet.text(other));
    messages().warning(this, rangeMessage(name), windowTitle());
    return true;
}

void CalculatorFrame::checkRange(QWidget *fieldWidget)
{
    const QString name = fieldWidget->objectName();
    if (!m_sheet.contains(name) || m_closing || m_running > 0)
        return;
    pullSheet();
    if (tellInvalid(name))
        return;
    // A handler that asked for a message while the number was typed runs
    // again, now with its messages.
    if (m_quietMessages.contains(name))
        runKeyHandler(fieldWidget, 0);
}

} // namespace velmar
