#pragma once
// The calculator dialog frame: what every calculator window has in common.
//
// A calculator window is a modal dialog that
//   - reads its geometry keys (section Location) when it is created, maximises
//     itself when it was left maximised, and writes the keys each time it is
//     deactivated (GeometryKeeper, window_geometry.h);
//   - paints itself in the colour settings when shown: the window background
//     ListBackground, title panels TitleText on ListColor, frame panels ListColor;
//   - has one row of buttons, Help, Cancel, Home, Copy, Print and (nearly always)
//     Clear, and a pop-up menu whose one item, Exit, ends the program;
//   - lets button accelerators act only while Alt is held (a plain letter typed
//     anywhere never presses a button), unless its FrameSpec says otherwise;
//   - opens its help context by the Help button, and F1 the context of the focused
//     control (its "helpContext" property, else its parent's, else the window's);
//   - recomputes on key releases in its numeric fields, and shows a field that
//     holds no number in the application's error box instead of computing;
//   - turns its values into a report (calculator_frame_report.h) that Copy puts on
//     the clipboard and appends to convert.txt, and Print sends to the printer, a
//     print file or a plain ".txt" file (reports.h).
// The window's identity comes from its row of the module table (module_table.h):
// geometry prefix and default size, help context, the menu window Home also
// closes, and the variant of Exit.
//
// Writing a calculator on the frame
// ---------------------------------
// Keep the formulas and the report texts in plain C++ (name.h/name.cpp, tested
// by name_test.cpp). The window (name_window.h/.cpp) is thin:
//
//   class TConcrete : public CalculatorFrame {
//   public:
//       explicit TConcrete(QWidget *owner = nullptr);
//   protected:
//       CalculatorReport report() const override;   // the lines, from the fields' texts
//       void clear() override;                       // CalculatorFrame::clear() + own state
//   private:
//       void WFeetEditKeyUp();
//       NumericEdit *WFeetEdit;
//   };
//
//   TConcrete::TConcrete(QWidget *owner)
//       : CalculatorFrame(owner, FrameSpec{
//             .className = "TConcrete", .caption = "Concrete",
//             .helpButton = "ConcHelpBtn", .cancelButton = "ConcCloseBtn",
//             .copyButton = "ConcCopyBtn", .printButton = "ConcPrint", .clearButton = "ConcClearBtn",
//             .copyHint = "Copy concrete data to clipboard and file", .printHint = "Print concrete data"})
//   {
//       // Controls at design coordinates (the window's client area is the design
//       // size of the table row); the button row is already placed along the
//       // bottom: move buttons with button(FrameButton::Copy)->setGeometry(...).
//       addTitlePanel(this, "ConcreteTitle", "Concrete Calculator", QRect(8, 8, 495, 33));
//       WFeetEdit = addNumericField(page, "WFeetEdit", QRect(...), 0, "hint");
//       onKeyUp(WFeetEdit, [this](int) { WFeetEditKeyUp(); });
//       finishDesign();   // last: takes the design for scaling; required
//   }
//
// Key handlers run inside guarded(): a field whose text is not a number shows
// "'<text>' is not a valid floating point value." in the error box and the
// handler stops; what it wrote before stays. A result that is not finite shows
// as an empty field (NumericEdit::setValue), never "nan" or "inf".
//
// What differs between calculators is said in FrameSpec (names, hints, the Alt
// rule, centring on show, the Chemical clipboard, the report font, paint-time
// background) or by overriding the hooks: report(), clear(), shown() (own
// colours and first focus), activated() (focus or flags on each activation),
// applyColours() (more panels than the title and frame panels).

#include "core/calculator_frame_report.h"
#include "core/module_table.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QRect>

#include <functional>

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QAction;

namespace velmar {

class ElasticForm;
class GeometryKeeper;
class NumericEdit;

enum class FrameButton { Clear, Print, Copy, Home, Cancel, Help };

// How Copy puts the report on the clipboard.
enum class ClipboardForm {
    PlainText,          // the clipboard lines as plain text
    ChemicalRichText,   // rich text in the "Chemical" font, with its plain-text twin
};

// The particulars of one calculator window. Fields with defaults can be left
// out of a designated initializer.
struct FrameSpec {
    const char *className = nullptr;   // the module table row ("TConcrete")
    QString caption;                   // window caption

    // Component names (objectName); an empty Clear name: the window has no Clear.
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
};

class CalculatorFrame : public QDialog {
    Q_OBJECT
public:
    // Default button row, in design coordinates from the bottom of the window.
    static constexpr int ButtonWidth = 75;
    static constexpr int ButtonHeight = 30;
    static constexpr int ButtonBottomMargin = 10;

    CalculatorFrame(QWidget *owner, FrameSpec frameSpec);
    ~CalculatorFrame() override;

    const FrameSpec &frameSpec() const { return m_spec; }
    const ModuleEntry &module() const { return *m_module; }
    QString geometryPrefix() const;
    int helpContext() const { return m_module->helpContext; }
    // The client size at which the controls stand at their design coordinates.
    QSize designSize() const { return m_designSize; }

    QPushButton *button(FrameButton which) const;   // null: the window has no such button
    QMenu *popupMenu() const { return m_popup; }
    QAction *exitAction() const { return m_exit; }
    ElasticForm *elasticForm() const { return m_elastic; }

    // ---- Building (in the calculator's constructor) ----------------------------
    // A title panel: centred caption, text TitleText on ListColor.
    QLabel *addTitlePanel(QWidget *parent, const QString &name, const QString &caption, const QRect &rect);
    // A frame panel: a sunken panel in ListColor that holds the work area.
    QWidget *addFramePanel(QWidget *parent, const QString &name, const QRect &rect);
    // Panels made otherwise (group boxes, pages) that take the same colours.
    void colourAsTitlePanel(QWidget *panel);
    void colourAsFramePanel(QWidget *panel);
    QGroupBox *addGroupBox(QWidget *parent, const QString &name, const QString &caption, const QRect &rect);
    QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &rect,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // A numeric field showing `decimals` decimals, value 0. A result field is
    // read-only and left out of the Tab order. `maxLength` 0: no limit on typing.
    enum class FieldKind { Input, Result };
    NumericEdit *addNumericField(QWidget *parent, const QString &name, const QRect &rect, int decimals,
                                 const QString &hint = {}, FieldKind kind = FieldKind::Input, int maxLength = 0);
    // Runs `handler` (guarded) on every key release in `control`; it receives the
    // released key (Qt::Key). Releases of auto-repeated keys are skipped.
    void onKeyUp(QWidget *control, std::function<void(int key)> handler);
    // Sets the Tab order of the given controls, first to last.
    static void setTabSequence(std::initializer_list<QWidget *> controls);
    // Last step of the constructor: takes the present places and fonts as the
    // design that ElasticForm scales with the window.
    void finishDesign();

    // ---- Running -------------------------------------------------------------------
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
    // The report of the window as it shows now.
    virtual CalculatorReport report() const = 0;
    // Clear: sets every numeric field of the window to 0. Override to reset more
    // (flags, other fields), calling this first.
    virtual void clear();
    // Show colours: window, title panels, frame panels. Override to colour more.
    virtual void applyColours();
    // After the show colours, once per display: the window's own show work.
    virtual void shown() {}
    // Each time the window becomes the active window.
    virtual void activated() {}

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *makeButton(const QString &name, const QString &caption, const QString &hint);
    void helpForFocus();
    bool pressAcceleratorWithoutAlt(QKeyEvent *event);

    FrameSpec m_spec;
    const ModuleEntry *m_module = nullptr;
    QSize m_designSize;
    QPushButton *m_buttons[6] = {};
    QMenu *m_popup = nullptr;
    QAction *m_exit = nullptr;
    ElasticForm *m_elastic = nullptr;
    GeometryKeeper *m_geometry = nullptr;
    QList<QWidget *> m_titlePanels;
    QList<QWidget *> m_framePanels;
    QHash<QObject *, std::function<void(int)>> m_keyUpHandlers;
};

// Shows an error that a handler did not catch in the application's error box:
// caption "Velmar", the message with a full stop added when its last character
// comes after "." in character order.
void showApplicationError(QWidget *parent, const QString &message);

// The colour of a colour setting (0x00BBGGRR) on a widget's role; autoFillBackground
// is turned on for background roles.
void setWidgetColour(QWidget *widget, int colourSetting, bool background);

} // namespace velmar
