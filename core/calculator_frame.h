#pragma once
// The calculator dialog frame: what every calculator window has in common.
//
// A calculator window is a modal dialog that
//   - is built from its design table (calculator_design.h): title panels, panels,
//     group boxes, pages, numeric fields with their labels, notes, buttons;
//   - reads its geometry keys (section Location) when it is created, maximises
//     itself when it was left maximised, and writes the keys each time it is
//     deactivated (GeometryKeeper, window_geometry.h);
//   - scales its controls and fonts with its size (ElasticForm): the design is
//     taken when the window is first shown, so controls added in code after the
//     table scale too;
//   - paints itself in the colour settings when shown: the window background
//     ListBackground, title panels TitleText on ListColor, frame panels (and
//     group boxes given it) ListColor, labels in the design's label colour;
//   - has one row of buttons, Help, Cancel, Home, Copy, Print and (nearly always)
//     Clear, and a pop-up menu whose one item, Exit, ends the program;
//   - lets button accelerators act only while Alt is held, unless its options
//     say otherwise;
//   - opens its help context by the Help button, and F1 the context of the focused
//     control (its "helpContext" property, else its parent's, else the window's);
//   - recomputes on key releases in its fields (onKeyUp) and on its compute
//     buttons (ButtonControl::onCompute), never rewriting the field being typed in; a field
//     that holds no number or one outside its range is told of when it is left,
//     on Enter or on the compute button, never under the caret;
//   - turns its fields' texts into a report (report.h) that Copy puts on the
//     clipboard and appends to convert.txt, and Print sends to the printer, a
//     print file or a plain ".txt" file (reports.h).
// The window's identity comes from its row of the module table (module_table.h):
// geometry prefix and default size, help context, the menu window Home also
// closes, and the variant of Exit.
//
// Writing a calculator on the frame (its handlers on the sheet, the handles of
// its controls' kinds, the rules they follow): docs/calculator-window.md.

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
// of a designated initializer; those given must keep this order.
struct FrameOptions {
    const char *className = nullptr;   // the module table row ("TConcrete")
    QString caption;                   // window caption

    // Component names (objectName) of the frame's controls; an empty Clear name:
    // the window has no Clear.
    QString helpButton;
    QString cancelButton;
    QString homeButton = QStringLiteral("CloseToClassBtn");
    QString copyButton;
    QString printButton;
    QString clearButton;
    QString popupMenu = QStringLiteral("PopupMenu1");
    QString exitItem = QStringLiteral("Exit1");
    QString exitCaption = QStringLiteral("Exit");

    // Hints of the buttons (Cancel "Exit this window" and Home "Return to home"
    // are the same everywhere).
    QString copyHint = QStringLiteral("Copy data to clipboard and file");
    QString printHint = QStringLiteral("Print data");
    QString helpHint = QStringLiteral("Get help");
    QString clearHint = QStringLiteral("Clear all values");
    // Fields the frame's Clear leaves as they are (a window whose Clear empties
    // the inputs of a calculation but keeps a running tally beside them).
    QStringList keptOnClear;

    // The controls.
    design::Design design;

    // The control that has the focus when the window opens, and when it gets it
    // again; null: the first control of the Tab order that takes input.
    const char *firstFocus = nullptr;
    FocusWhen focusWhen = FocusWhen::Show;
    KeyUpRule keyUp = KeyUpRule::EveryKey;

    // Accelerators act only while Alt is held. false: the platform's usual rule,
    // where a plain letter presses the button while the focus is on a control
    // that takes no typing (a button, a check box).
    bool altOnlyAccelerators = true;
    // The window centres itself on the screen each time it is shown (keeping the
    // size the opener gave it), whatever CenterAll says.
    bool centreOnShow = false;
    ClipboardForm clipboard = ClipboardForm::PlainText;
    // Face of the printed report (and of the rich clipboard text).
    QString reportFont = QStringLiteral("Arial");
    // When set, the window background takes this colour setting on every paint
    // (after the show colours), as a few windows do.
    const int *paintBackground = nullptr;

    // The Tab order where the window's own differs from the reading order: these
    // controls first, in this order (the others follow in reading order).
    std::span<const char *const> tabOrder;
    // The button that Enter presses (a Solve or Calculate button): Enter in a
    // field computes, as a click on it does.
    const char *computeButton = nullptr;
    // The button row, left to right, where it holds buttons of the design too
    // (component names of the frame's buttons and of the design's); the frame's
    // buttons it leaves out are hidden. Empty: the frame's own row.
    std::span<const char *const> buttonRow;
    // Captions of the frame's buttons where the window's differ from the
    // frame's ("&Cancel" rather than "C&ancel"), and how they take the focus.
    std::span<const ButtonCaption> captions;
};

// A control of a window's table as the window's steps on it take it: a handle
// of its kind (CalculatorFrame::buttonControl, checkBox, radioGroup, choice,
// list, spinBox, dateTime, slider, grid, pages, numberField, line). A handle
// is asked for where the window is built, and a control of another kind
// stops the program there with its name and kind; a step the kind has not is
// not among the handle's, so it does not compile. Each family below makes
// public the steps of the base its kinds have; each step's rules are in
// docs/calculator-window.md ("Handlers and the rest", "Compute buttons").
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

    // Runs `handler` on the sheet at a click of the control (a button, a check
    // box), by the mouse, its accelerator or a key on it.
    void onClick(SheetHandler handler) const;
    // Runs `handler` on the sheet whenever the user changes the text of a line
    // or an editable choice, or a type-ahead list's search.
    void onEdit(SheetHandler handler) const;
    // Selects the whole text of a numeric field, a line or an editable choice:
    // at once, or from a handler once what it wrote is shown.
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
    // A compute button (Solve, Calculate): the fields and labels its handler
    // wrote are its results, which follow a later change of an input as
    // `afterChange` says.
    void onCompute(SheetHandler handler, AfterChange afterChange = AfterChange::Empty) const;

private:
    using TableControl::TableControl;
};

// A control the user changes: a spin box, a date or time, a slider, a grid,
// a page control, and the kinds of ChoosingControl.
class ChangingControl : public TableControl {
public:
    // Runs `handler` on the sheet at each change of the control by the user
    // (a spin box's number typed: at each key, its messages held).
    void onChange(SheetHandler handler) const;
    // A spin box: the results its handlers write that the window showed before
    // they first ran, emptied from the first key of a text that is no number.
    void writes(const QStringList &results) const;

protected:
    using TableControl::TableControl;
};

// A control the user changes by choosing: a choice, a list, a radio group, a
// check box. What is typed key by key (a spin box, a date) would compute at
// every key, so only these compute on a change.
class ChoosingControl : public ChangingControl {
public:
    // A change by the user runs `handler` (as onChange), then the compute
    // button `compute` (given its onCompute first), as a click on it does.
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
    // Runs `handler` on the sheet when entries come into the control from
    // outside the window's handlers (its opener fills it).
    void onEntries(SheetHandler handler) const;
    // Runs `handler` on the sheet when the user activates an entry of a list
    // (a double click) or an item of a choice (picked from its open list).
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
    // This list and `other` scroll up and down together, row i of each level.
    void scrollWith(const ListControl &other) const;

private:
    using EntriesControl::EntriesControl;
};

// A numeric field of the table, or one the window made beside it.
class NumberControl : public TableControl {
public:
    // Runs `handler` on the sheet when the user leaves the field for another
    // control of the window (not when the window itself loses the focus).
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
    // What a window changes of the table's controls beyond what they show: shown
    // or hidden, taking input or greyed out, the focus (from a handler: once
    // what it wrote is shown), its text selected as entering selects it or not.
    void showControl(const char *name, bool shown);
    void enableControl(const char *name, bool enabled);
    enum class FocusText { AsEntered, Unselected };
    void focusControl(const char *name, FocusText text = FocusText::AsEntered);

    // ---- Handlers on the sheet (in the window's constructor) --------------------------
    // A handler reads the sheet and writes its results into it; it never touches
    // a widget. Each runs guarded, with the controls copied into the sheet before
    // and what it wrote shown after. The steps below, with their rules:
    // docs/calculator-window.md ("Handlers and the rest").
    using SheetHandler = std::function<void(Sheet &)>;
    // Key releases in a numeric field (or a line of text) that the KeyUpRule lets
    // through; the field being typed in keeps its text.
    void onKeyUp(const char *name, KeyHandler handler, KeyUpFrom from = KeyUpFrom::AnyKey);
    void onKeyUp(std::initializer_list<const char *> names, const KeyHandler &handler,
                 KeyUpFrom from = KeyUpFrom::AnyKey);
    // Tab, Shift+Tab and Shift: releases that only bring the focus into a field.
    static bool movesFocusOnly(int key);
    // Clear: after the frame's (every input back to its start, every result
    // emptied), or the window's own in place of the frame's.
    void onClear(SheetHandler handler, ClearRule rule = ClearRule::AfterFrame);
    // The report Copy and Print take: from the texts the controls show
    // (shownTexts()), or from the sheet.
    void onReport(ReportFunction report);
    // Runs `work` on the sheet as a handler runs (a timer, the window's start).
    void run(const SheetHandler &work);
    // The sheet as the controls stood at the last handler (for the window's own
    // drawing and for tests).
    const Sheet &sheet() const { return m_sheet; }
    // The name a message gives a control: its row's `what`, else its label as
    // the window shows it (without accelerator mark and colon), else its
    // component name.
    QString fieldName(const QString &name) const;
    // What the window draws of the sheet beyond the controls' texts, after
    // every handler's results are shown.
    void onShown(std::function<void(const Sheet &)> show);

    // ---- Running ---------------------------------------------------------------------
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

    // ---- Steps of the frame's own buttons ---------------------------------------------
    // Runs `before` each time Home takes the window home, before it closes.
    void onHome(std::function<void()> before);
    // Runs `step` in place of the frame's own at a click of its button `which`
    // (the step may still call the frame's: copyClicked() ...).
    void onButton(FrameButton which, std::function<void()> step);

    // ---- Help topics and layouts of the table's controls --------------------------------
    // F1 on these controls (or on what they hold) opens the topic `context`.
    void helpFor(std::initializer_list<const char *> names, int context);
    // A layout the window computes: where a control of the table stands in
    // its parent and the lettering it shows (to measure texts by), as the
    // window is scaled now; the control put at `rect`.
    QRect controlRect(const char *name) const;
    QFont controlFont(const char *name) const;
    void placeControl(const char *name, const QRect &rect);
    // The size a control of the table takes to show whole what it shows now
    // (a one-line note sized to its text, then placed with placeControl).
    QSize fittedSize(const char *name) const;

    // ---- Controls of the table by kind, for their own steps ----------------------------
    // The control of the table named `name` as a handle of its kind
    // (TableControl); a button or numeric field the window made beside its
    // table (by its name) is one too.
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

    // ---- Fields, lines, check boxes and buttons as the user works them ------------------
    // Runs `step` with the button in place of the control's own response when
    // the user clicks it with one of the mouse's `buttons` (released over it);
    // its keys keep theirs.
    void onMouseClick(const char *name, std::function<void(Qt::MouseButton)> step,
                      Qt::MouseButtons buttons = Qt::LeftButton);

    // ---- A window at work --------------------------------------------------------------
    // While `busy` the window shows the wait cursor, but each control that
    // stays enabled to stop or steer the work the arrow.
    void showBusy(bool busy);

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
