#pragma once
// The calculator dialog frame: what every calculator window has in common
// (docs/calculator-window.md, "What the frame does"). Writing a calculator on
// it (its handlers on the sheet, the handles of its controls' kinds, the
// rules they follow): the rest of that guide.

#include "core/calculator_design.h"
#include "core/calculator_frame_looks.h"
#include "core/field_sheet.h"
#include "core/module_table.h"
#include "core/report.h"
#include "core/reports.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSet>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

class QMenu;
class QPushButton;
class QAction;
class QKeyEvent;

namespace velmar {

namespace frame {
struct KindAdapter;
class FrameHooks;
}

class CalculatorFrame;
class ElasticForm;
class GeometryKeeper;

enum class FrameButton { Clear, Print, Copy, Home, Cancel, Help };

// One of the frame's own buttons where the window's differs: its caption
// (null: the frame's), how it takes the focus (a Print that never takes it).
struct ButtonCaption {
    FrameButton button = FrameButton::Cancel;
    const char *caption = nullptr;
    design::Focus focus = design::Focus::Design;
};

// Which key releases recompute.
enum class KeyUpRule {
    EveryKey,            // every key released in the field, Tab and arrows too
    IgnoreTabAndShift,   // all but Tab and Shift
};

// When the window puts the focus on its first focus control.
enum class FocusWhen {
    Show,              // once, when the window is shown
    EveryActivation,   // each time the window becomes active again
};

// A key released in a field: the field's name, the key (Qt::Key; 0 when the
// field rounded its text on leaving), and whether it is on the numeric keypad
// (its digits and decimal point count as typing in some windows).
struct KeyUp {
    QString field;
    int key = 0;
    bool keypad = false;
};

// A key-up handler: on the sheet, given the field's name or the key released
// where it takes them.
class KeyHandler {
public:
    template <class F>
        requires std::invocable<F &, Sheet &>
    KeyHandler(F f)
        : m_run([f = std::move(f)](Sheet &s, const KeyUp &) mutable { f(s); })
    {
    }
    template <class F>
        requires std::invocable<F &, Sheet &, const QString &>
    KeyHandler(F f)
        : m_run([f = std::move(f)](Sheet &s, const KeyUp &k) mutable { f(s, k.field); })
    {
    }
    template <class F>
        requires std::invocable<F &, Sheet &, const KeyUp &>
    KeyHandler(F f)
        : m_run(std::move(f))
    {
    }
    void operator()(Sheet &s, const KeyUp &key) const { m_run(s, key); }

private:
    std::function<void(Sheet &, const KeyUp &)> m_run;
};

// The report of a window (CalculatorFrame::onReport): from the texts its
// controls show, or from its sheet where the texts are not enough.
class ReportFunction {
public:
    ReportFunction() = default;
    // A function's name given where it has overloads picks one by these.
    ReportFunction(Report (*report)(const FieldTexts &))
        : m_texts(report)
    {
    }
    ReportFunction(Report (*report)(const Sheet &))
        : m_sheet(report)
    {
    }
    template <class F>
        requires std::invocable<F &, const FieldTexts &>
    ReportFunction(F report)
        : m_texts(std::move(report))
    {
    }
    template <class F>
        requires std::invocable<F &, const Sheet &>
    ReportFunction(F report)
        : m_sheet(std::move(report))
    {
    }
    bool fromSheet() const { return bool(m_sheet); }
    explicit operator bool() const { return m_texts || m_sheet; }
    Report operator()(const FieldTexts &t) const { return m_texts(t); }
    Report operator()(const Sheet &s) const { return m_sheet(s); }

private:
    std::function<Report(const FieldTexts &)> m_texts;
    std::function<Report(const Sheet &)> m_sheet;
};

// Which key releases run a key-up handler, beyond the window's KeyUpRule.
enum class KeyUpFrom {
    AnyKey,
    // A field that converts from the value it shows (twin fields): every
    // release but a focus key arriving in it while it shows no value.
    ShownValue,
};

// What the frame's Clear does before a window's Clear handler runs.
enum class ClearRule {
    AfterFrame,   // every input back to its start and every result emptied, then the handler
    WindowOwn,    // nothing: the handler is the window's own Clear
};

// What becomes of the results of a compute button (onCompute) when an input
// changes after it: no result stays beside inputs it was not computed from.
enum class AfterChange {
    Empty,       // the fields and labels its handler wrote are emptied
    Recompute,   // its handler runs again
};

// The particulars of one calculator window. Fields with defaults can be left out
// of a designated initializer; those given must keep this order. What each one
// says: docs/calculator-window.md ("The frame's options").
struct FrameOptions {
    const char *className = nullptr;
    QString caption;

    QString helpButton;
    QString cancelButton;
    QString homeButton = QStringLiteral("CloseToClassBtn");
    QString copyButton;
    QString printButton;
    QString clearButton;
    QString popupMenu = QStringLiteral("PopupMenu1");
    QString exitItem = QStringLiteral("Exit1");
    QString exitCaption = QStringLiteral("Exit");

    QString copyHint = QStringLiteral("Copy data to clipboard and file");
    QString printHint = QStringLiteral("Print data");
    QString helpHint = QStringLiteral("Get help");
    QString clearHint = QStringLiteral("Clear all values");
    QStringList keptOnClear;

    design::Design design;

    const char *firstFocus = nullptr;
    FocusWhen focusWhen = FocusWhen::Show;
    KeyUpRule keyUp = KeyUpRule::EveryKey;

    bool altOnlyAccelerators = true;
    bool centreOnShow = false;
    ClipboardForm clipboard = ClipboardForm::PlainText;
    QString reportFont = QStringLiteral("Arial");
    const int *paintBackground = nullptr;

    std::span<const char *const> tabOrder;
    const char *computeButton = nullptr;
    std::span<const char *const> buttonRow;
    std::span<const ButtonCaption> captions;
};

// A control of a window's table as the window's steps on it take it: a handle
// of its kind (CalculatorFrame::buttonControl ... line). Each family below
// makes public the steps of the base its kinds have; what each step does and
// its rules: docs/calculator-window.md ("Handlers and the rest", "Compute
// buttons").
class TableControl {
public:
    using SheetHandler = std::function<void(Sheet &)>;

    const char *name() const { return m_name; }

protected:
    // Made by the window alone (each family takes this constructor over); a
    // handle reaches the window through what the frame gives its controls'
    // kinds (frame::FrameHooks).
    friend class CalculatorFrame;
    TableControl(frame::FrameHooks &window, const char *name, QWidget *control, const frame::KindAdapter *kind)
        : m_window(&window)
        , m_name(name)
        , m_control(control)
        , m_kind(kind)
    {
    }

    void onClick(SheetHandler handler) const;
    void onEdit(SheetHandler handler) const;
    void selectText() const;
    // The widget of another handle (the compute button a change clicks).
    static QWidget *widgetOf(const TableControl &other) { return other.m_control; }

    frame::FrameHooks *m_window;
    const char *m_name;
    QWidget *m_control;
    const frame::KindAdapter *m_kind;
};

// A button of the table, or one the window made beside it (a radio group's
// button clicked when it is chosen already too).
class ButtonControl : public TableControl {
public:
    using TableControl::onClick;
    void onCompute(SheetHandler handler, AfterChange afterChange = AfterChange::Empty) const;

private:
    using TableControl::TableControl;
};

// A control the user changes: a spin box, a date or time, a slider, a grid,
// a page control, and the kinds of ChoosingControl.
class ChangingControl : public TableControl {
public:
    void onChange(SheetHandler handler) const;
    // A spin box: the results its handlers write that the window showed before
    // they first ran.
    void writes(const QStringList &results) const;

protected:
    using TableControl::TableControl;
};

// A control the user changes by choosing: a choice, a list, a radio group, a
// check box. What is typed key by key (a spin box, a date) would compute at
// every key, so only these compute on a change.
class ChoosingControl : public ChangingControl {
public:
    // `compute`: given its onCompute first.
    void computeOnChange(const ButtonControl &compute, const SheetHandler &handler = {}) const;

protected:
    using ChangingControl::ChangingControl;
};

// A check box of the table: its click chooses more than its tick where the
// window says so.
class CheckControl : public ChoosingControl {
public:
    using TableControl::onClick;

private:
    using ChoosingControl::ChoosingControl;
};

// A control of the table that holds entries: a choice or a list.
class EntriesControl : public ChoosingControl {
public:
    void onEntries(SheetHandler handler) const;
    void onActivate(SheetHandler handler) const;

protected:
    using ChoosingControl::ChoosingControl;
};

// A choice of the table.
class ChoiceControl : public EntriesControl {
public:
    using TableControl::onEdit;
    using TableControl::selectText;

private:
    using EntriesControl::EntriesControl;
};

// A list of the table (of one choice or of several).
class ListControl : public EntriesControl {
public:
    using TableControl::onEdit;
    void scrollWith(const ListControl &other) const;

private:
    using EntriesControl::EntriesControl;
};

// A numeric field of the table, or one the window made beside it.
class NumberControl : public TableControl {
public:
    void onLeft(SheetHandler handler) const;
    using TableControl::selectText;

private:
    using TableControl::TableControl;
};

// A line of text of the table.
class LineControl : public TableControl {
public:
    using TableControl::onEdit;
    using TableControl::selectText;

private:
    using TableControl::TableControl;
};

class CalculatorFrame : public QDialog {
    Q_OBJECT
public:
    // Default button row, in design coordinates from the bottom of the window.
    static constexpr int ButtonWidth = 75;
    static constexpr int ButtonHeight = 30;
    static constexpr int ButtonBottomMargin = 10;

    // Builds the window and every control of options.design.
    CalculatorFrame(QWidget *owner, const FrameOptions &options);
    ~CalculatorFrame() override;

    const FrameOptions &frameOptions() const { return m_options; }
    // The client size at which the controls stand at their design coordinates.
    QSize designSize() const { return m_designSize; }

    QPushButton *button(FrameButton which) const;   // null: the window has no such button
    QAction *exitAction() const { return m_exit; }
    ElasticForm *elasticForm() const { return m_elastic; }

    // ---- Controls by component name ---------------------------------------------------
    // A name the window does not have stops the program with a message naming it.
    QWidget *control(const char *name) const;
    void showControl(const char *name, bool shown);
    void enableControl(const char *name, bool enabled);
    enum class FocusText { AsEntered, Unselected };
    void focusControl(const char *name, FocusText text = FocusText::AsEntered);

    // ---- The window's steps (in its constructor) -----------------------------------------
    // Handlers on the sheet, the handles of the table's controls by kind, the
    // steps of the frame's buttons, help topics and layouts, with their rules:
    // docs/calculator-window.md ("Handlers and the rest").
    using SheetHandler = std::function<void(Sheet &)>;
    void onKeyUp(const char *name, KeyHandler handler, KeyUpFrom from = KeyUpFrom::AnyKey);
    void onKeyUp(std::initializer_list<const char *> names, const KeyHandler &handler,
                 KeyUpFrom from = KeyUpFrom::AnyKey);
    static bool movesFocusOnly(int key);
    void onClear(SheetHandler handler, ClearRule rule = ClearRule::AfterFrame);
    void onReport(ReportFunction report);
    void run(const SheetHandler &work);
    void onShown(std::function<void(const Sheet &)> show);
    void onHome(std::function<void()> before);
    void onButton(FrameButton which, std::function<void()> step);
    void onMouseClick(const char *name, std::function<void(Qt::MouseButton)> step,
                      Qt::MouseButtons buttons = Qt::LeftButton);
    void showBusy(bool busy);
    void helpFor(std::initializer_list<const char *> names, int context);
    // Where a control of the table stands in its parent and the lettering it
    // shows (to measure texts by), as the window is scaled now.
    QRect controlRect(const char *name) const;
    QFont controlFont(const char *name) const;
    void placeControl(const char *name, const QRect &rect);
    QSize fittedSize(const char *name) const;
    // The control of the table named `name` as a handle of its kind
    // (TableControl).
    ButtonControl buttonControl(const char *name);
    CheckControl checkBox(const char *name);
    ChoosingControl radioGroup(const char *name);
    ChoiceControl choice(const char *name);
    ListControl list(const char *name);   // of one choice or of several
    ChangingControl spinBox(const char *name);
    ChangingControl dateTime(const char *name);   // a date, a time, or both
    ChangingControl slider(const char *name);
    ChangingControl grid(const char *name);
    ChangingControl pages(const char *name);   // a page control: its page chosen
    NumberControl numberField(const char *name);
    LineControl line(const char *name);

    // ---- Running ---------------------------------------------------------------------
    // The sheet as the controls stood at the last handler (for the window's own
    // drawing and for tests).
    const Sheet &sheet() const { return m_sheet; }
    // The name a message gives a control: its row's `what`, else its label as
    // the window shows it (without accelerator mark and colon), else its
    // component name.
    QString fieldName(const QString &name) const;
    // The texts of the window's named controls: fields and other line edits (their
    // text), labels, check boxes and radio buttons ("1" or "0"), combo boxes (the
    // text chosen) and page controls (the name of the active page). On the sheet
    // these are the sheet's texts (Sheet::reportTexts), taken as the controls
    // stand now; a control the window made outside its table gives its own.
    FieldTexts shownTexts() const;
    // The report of the window as it shows now.
    Report report() const;
    // Runs `work`, showing a NumericConversionError in the application's error box.
    // False when it stopped so.
    bool guarded(const std::function<void()> &work);

public slots:
    void helpClicked();
    void cancelClicked();
    void homeClicked();
    void copyClicked();
    void printClicked();
    void clearClicked();
    void exitClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildDesign();
    void raiseOverRadioGroups();
    void buildSheet();
    void readSettings();
    void writeSettings();
    void pullSheet();
    QStringList pushSheet();
    // Whether a handler's messages are shown (No), held until the field typed
    // in is left (WhileTyping) or dropped (Drop).
    enum class Quiet { No, WhileTyping, Drop };
    QStringList runOnSheet(QWidget *typedIn, const std::function<void(Sheet &)> &work, Quiet quiet = Quiet::No);
    void followCompute();
    QHash<QString, QString> inputTexts() const;
    void checkRange(QWidget *field);
    bool tellInvalid(const QString &name);
    QString rangeMessage(const QString &name) const;
    QList<QWidget *> readingOrder() const;
    void buildButtonRow();
    QList<QWidget *> rowButtons() const;
    void setFirstFocus();
    void runKeyHandler(QWidget *control, int key, bool keypad = false);
    void helpForFocus();
    // The handle of the control of the table named `name`, of one of `kinds`
    // (`what` in the message that stops the program for another).
    template <class Handle>
    Handle handle(const char *name, std::initializer_list<const frame::KindAdapter *> kinds, const char *what);
    // A click of the compute button `button` (ButtonControl::onCompute).
    void compute(const QString &button, const SheetHandler &handler);

    FrameOptions m_options;
    const ModuleEntry *m_module = nullptr;
    QSize m_designSize;
    QPushButton *m_buttons[6] = {};
    QMenu *m_popup = nullptr;
    QAction *m_exit = nullptr;
    ElasticForm *m_elastic = nullptr;
    GeometryKeeper *m_geometry = nullptr;
    bool m_shownOnce = false;
    bool m_closing = false;
    // What the frame gives the adapters of its controls (frame::FrameHooks),
    // and what they keep of the window between events.
    struct Hooks;
    std::unique_ptr<Hooks> m_hooks;
    // Empties the results of the last compute.
    void emptyComputed(Sheet &s);
    struct KeyUpHandler {
        KeyHandler handler;
        KeyUpFrom from = KeyUpFrom::AnyKey;
    };
    QHash<QObject *, KeyUpHandler> m_keyUpHandlers;

    // The sheet: the rows of its fields by name, the range messages shown (by
    // field, the text told of, until it holds a valid value again), the
    // settings keys.
    Sheet m_sheet;
    QHash<QString, const design::Field *> m_fieldRows;
    QHash<QString, QString> m_rangeReported;
    QList<std::pair<design::Setting, QString>> m_settings;
    QList<SheetHandler> m_sheetClearHandlers;
    SheetHandler m_sheetOwnClear;
    QList<std::function<void(const Sheet &)>> m_shownHandlers;
    ReportFunction m_report;
    bool m_tabOrderSet = false;
    QList<std::function<void()>> m_beforeHome;

    // Every control of the table by component name, with its kind's adapter
    // (frame::KindAdapter), and the colours, weight and visibility it asks.
    QHash<QString, QPair<QWidget *, const frame::KindAdapter *>> m_controls;
    QHash<QString, frame::Look> m_looks;
    QStringList m_inputs;   // the entries the user changes, in table order
    QHash<QString, const design::Control *> m_controlRows;
    // A handler is running (nested runs work on its sheet); settings asked
    // for meanwhile are written when it has ended.
    int m_running = 0;
    bool m_settingsPending = false;
    QWidget *m_focusAfterRun = nullptr;   // focusControl() from a handler
    QList<QWidget *> m_selectAfterRun;    // selectText() from a handler
    // Fields whose handler asked for a message while a number was typed in
    // them: it runs again with its messages when the field is left.
    QSet<QString> m_quietMessages;
    // The compute buttons, and the last compute: its button, the fields and
    // labels it wrote and what it wrote into them, and the inputs it was
    // computed from.
    struct Compute {
        SheetHandler handler;
        AfterChange afterChange = AfterChange::Empty;
    };
    QHash<QString, Compute> m_computes;
    struct LastCompute {
        QString button;
        QStringList written;
        QHash<QString, QString> shown;
        QHash<QString, QString> from;
    } m_last;
    // The radio groups and the runs of check boxes choosing the field the
    // compute solves for (design::Unknown): no inputs of its results.
    QSet<QString> m_unknownChoosers;
    // The controls that keep the arrow while the window is busy (showBusy).
    QList<QWidget *> m_busyArrows;
};

// Shows an error that a handler did not catch in the application's error box:
// caption "Velmar", the message with a full stop added when its last character
// comes after "." in character order.
void showApplicationError(QWidget *parent, const QString &message);

// The colour number (0x00BBGGRR) of a colour a design asks for, as the colour
// settings stand; -1 for the window's own.
int colourNumber(design::Colour colour);

// The colour of a colour setting (0x00BBGGRR) on a widget's role; autoFillBackground
// is turned on for background roles.
void setWidgetColour(QWidget *widget, int colourSetting, bool background);

} // namespace velmar
