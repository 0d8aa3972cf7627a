#pragma once
// The design table of a calculator window: what controls it has, where they
// stand (design coordinates of the window's client area at its default size,
// scaled with the window by ElasticForm) and how each field behaves. The
// calculator frame (calculator_frame.h) builds the controls from it.
//
// A table is a few constexpr arrays, one per kind of entry, written with
// designated initialisers so every row reads as what it says:
//
//   using namespace velmar::design;
//   constexpr Box Boxes[] = {
//       title("BloodSugarTitle", "Blood Sugar Level", {8, 6, 484, 36}),
//       group("USGroup", " U.S. Blood Sugar Level ", {8, 52, 238, 92}),
//   };
//   constexpr Field Fields[] = {
//       {.name = "USBSEnter", .parent = "USGroup",
//        .label = "Milligrams per deciliter, mg/dL:", .labelRect = {10, 24, 220, 20},
//        .rect = {10, 52, 150, 24}, .decimals = 5, .hint = "Enter U.S. blood sugar level"},
//   };
//   constexpr Note Notes[] = {
//       {.name = "BloodSugarNote", .text = "Enter blood sugar level ...", .rect = {8, 156, 484, 36},
//        .colour = Colour::Blue, .align = Align::Centre},
//   };
//   ... .design = {.boxes = Boxes, .fields = Fields, .notes = Notes} ...
//
// Runs of fields one under another are placed by a Column: its rows give no
// rectangles, the column gives them all (see Column).
//
// Names are component names and become the controls' objectNames. A field's
// label is named <field>Label, the label after it <field>Unit. A parent is named
// by its component name; no parent is the window itself. Entries are made in
// table order (boxes first, then fields, columns, notes, buttons), so a parent
// comes before what it holds. Other controls (choices, spin boxes, check
// boxes, radio groups, lists, lines and pages of text, sliders, dates and
// times, grids) are rows of `controls`, a row of its kind each
// (Choice{...}, SpinBox{...} ...), made last.
//
// Beyond the controls a design may name checks between fields (a dew point not
// above the air temperature), runs of linked fields (computed from whichever
// of them the user typed last), the fields its compute button solves for, and
// runs of check boxes of which one at most is ticked.

#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

class QString;

namespace velmar {
class Sheet;
}

namespace velmar::design {

// No limit on that side of a numeric field's range.
inline constexpr double NoLimit = std::numeric_limits<double>::infinity();

// A key of the window's own in custom.ini: the control's state is read from it
// when the window is created and written to it when the window is deactivated
// or closed.
struct Setting {
    const char *section = nullptr;
    const char *key = nullptr;
    constexpr bool isSet() const { return section && key; }
};

// A rectangle in design coordinates, relative to the parent.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

// The colour a window asks for a text (or a background): the standard colours
// by name, a colour setting the windows share, or one of a window's own (a
// setting of core/global.h the window names: Colour::setting(&MatDenBack)).
// What is shown is the colour asked for, or a readable shade of it where it
// would not read on what is behind it (the colour schemes' legibility rule),
// so a text stays readable in every scheme. A setting is read when the colour
// is shown, so a changed setting shows at the next show.
class Colour {
public:
    enum Named {
        Design,           // the window's own (text: its text colour; background: none of its own)
        Black,
        Maroon,
        Green,
        Olive,
        Navy,
        Purple,
        Teal,
        Gray,
        Silver,
        Red,
        Lime,
        Yellow,
        Blue,
        Fuchsia,
        Aqua,
        White,
        ConversionText,   // the colour setting ConversionText
        // The colour settings of the Calculation window's edit fields, for fields
        // that look like them (a background and its text).
        ConversionEditWindow,
        ConversionEditText,
        MainButtonText,   // the colour setting MainButtonText (the text of the main window's buttons)
        ListColour,       // the colour setting ListColor (the background of lists and panels)
    };

    constexpr Colour(Named named = Design)   // NOLINT: a named colour is a Colour
        : m_named(named)
    {
    }
    // A colour setting of the window's own, by the address of its value.
    static constexpr Colour setting(const int *value)
    {
        Colour c;
        c.m_setting = value;
        return c;
    }
    // A colour of the window's own that no setting changes, by its red, green
    // and blue (0 to 255): the colours of a table of the logic's.
    static constexpr Colour rgb(int red, int green, int blue)
    {
        Colour c;
        c.m_number = (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
        return c;
    }

    constexpr Named named() const { return m_named; }
    // The setting's value, null for a named colour.
    constexpr const int *settingValue() const { return m_setting; }
    // The colour number (0x00BBGGRR) of an rgb() colour, -1 for any other.
    constexpr int number() const { return m_number; }
    friend constexpr bool operator==(const Colour &, const Colour &) = default;

private:
    Named m_named = Design;
    const int *m_setting = nullptr;
    int m_number = -1;
};

// The face of a text: a face the windows' design names, drawn with the family
// installed for it (the design's, else a metric-compatible stand-in, else the
// system's face of its kind: serif, sans serif or fixed pitch).
enum class Face {
    Design,          // the window's own (Arial)
    Arial,
    TimesNewRoman,
    CourierNew,
    Terminal,        // a terminal's characters: the system's fixed-pitch face
    FixedPitch,      // the system's fixed-pitch face
    Chemical,        // the chemistry windows' font "Chemical" where it is added, else sans serif
};

// The edge of a note or a button.
enum class Edge {
    None,     // a note: none; a button: its style's own
    Sunken,   // a note: a sunken panel's edge
    Raised,   // a note: a raised panel's edge
    // A thin line around it: a note's in its text colour; a button's (one
    // with a background) dark grey around a flat face, a thicker dotted black
    // line while it has the focus.
    Line,
};

enum class Align {
    Left,
    Right,
    Centre,
    TopLeft,   // for notes of several lines
    BottomCentre,   // centred at the foot of its rectangle (a caption over a value)
    Design,         // a field's or line's own: a numeric field's right, a line's left
};

// How a control takes the focus.
enum class Focus {
    Design,   // its kind's own: a Tab stop where it takes input, by a click where it shows a result
    Click,    // by a click only: Tab passes it by
    None,     // never: the mouse alone works it
};

// A property of a control's Qt widget by Qt's own name, set once the frame
// has built the control (so over anything the frame set): what one window asks
// of a widget that the table has no word for. The value is a truth, a whole
// number or a text (a text also names an enumeration's key):
//   .qt = {{"maxVisibleItems", 15}}      a choice whose open list shows 15 entries
//   .qt = {{"indent", 4}}                a note with pixels before its text
//   .qt = {{"focusPolicy", "NoFocus"}}
// A name the widget has no property of, or a value its property does not
// take, stops the window's build with a message naming both. What the frame
// shows from the sheet (a text, a value, a tooltip) and the looks it keeps
// (colours, lettering) are the table's to say, not a property's.
class QtValue {
public:
    enum Type { None, Bool, Int, Text };

    constexpr QtValue() = default;
    constexpr QtValue(bool value)   // NOLINT: a truth is a value
        : m_type(Bool)
        , m_int(value)
    {
    }
    constexpr QtValue(int value)   // NOLINT: a whole number is a value
        : m_type(Int)
        , m_int(value)
    {
    }
    constexpr QtValue(const char *value)   // NOLINT: a text (UTF-8) is a value
        : m_type(Text)
        , m_text(value)
    {
    }

    constexpr Type type() const { return m_type; }
    constexpr bool toBool() const { return m_int != 0; }
    constexpr int toInt() const { return m_int; }
    constexpr const char *text() const { return m_text; }

private:
    Type m_type = None;
    int m_int = 0;
    const char *m_text = nullptr;
};

struct QtProperty {
    const char *name = nullptr;   // null: none (the rest of a row's properties)
    QtValue value;
};

// The most Qt properties one row sets.
inline constexpr int MostQtProperties = 3;

// Panels that hold other controls.
enum class BoxKind {
    Title,   // title panel: centred caption, text TitleText on ListColor
    Panel,   // frame panel: sunken, ListColor
    Group,   // group box with its caption
    Pages,   // page control (tabs over pages)
    Page,    // a page of a page control; the first one is active at the start
    Rule,    // a sunken line across its rectangle, between parts of a window
};

struct Box {
    BoxKind kind = BoxKind::Panel;
    const char *name = nullptr;
    const char *caption = "";        // title, group caption, tab caption of a page
    Rect rect{};                     // not for a page: it fills its page control
    const char *parent = nullptr;    // a page: its page control
    // A group: the text colour of its caption and of the labels and fields it
    // holds that have none of their own (a handler may change it:
    // Sheet::setColour). A panel or group: its background (panel() gives a
    // panel the colour setting ListColor unless it names another).
    Colour colour = Colour::Design;
    Colour background = Colour::Design;
    // A title or group: the size of its caption and (a group) of the texts it
    // holds that have none of their own; a page control: of its tabs.
    int pixels = 0;
    // ---- Looks beyond the common ones
    const char *hint = nullptr;      // a panel, title or group: its tooltip
    QtProperty qt[MostQtProperties] = {};   // of the panel, group box, page control or page
};

constexpr Box title(const char *name, const char *caption, Rect rect, const char *parent = nullptr)
{
    return {BoxKind::Title, name, caption, rect, parent};
}
// A sunken panel on the list colour, or on `background`.
constexpr Box panel(const char *name, Rect rect, const char *parent = nullptr, Colour background = Colour::ListColour)
{
    return {BoxKind::Panel, name, "", rect, parent, Colour::Design, background};
}
constexpr Box group(const char *name, const char *caption, Rect rect, const char *parent = nullptr,
                    Colour colour = Colour::Design, Colour background = Colour::Design)
{
    return {BoxKind::Group, name, caption, rect, parent, colour, background};
}
constexpr Box pages(const char *name, Rect rect, const char *parent = nullptr)
{
    return {BoxKind::Pages, name, "", rect, parent};
}
constexpr Box page(const char *name, const char *caption, const char *pageControl)
{
    return {BoxKind::Page, name, caption, {}, pageControl};
}
// A sunken horizontal line across `rect`.
constexpr Box rule(const char *name, Rect rect, const char *parent = nullptr)
{
    return {BoxKind::Rule, name, "", rect, parent};
}
// A box with a tooltip: hinted(panel(...), "Display data in metric units").
constexpr Box hinted(Box box, const char *hint)
{
    box.hint = hint;
    return box;
}

enum class Kind {
    Input,    // typed into; its key releases recompute
    Result,   // read-only, skipped by Tab
};

// One numeric field with its labels. A label left of the field on the same
// line is right-aligned (its colon stands by the field); other labels are
// left-aligned.
//
// An input's range is what it accepts: a number outside it gets a message
// (`rangeMessage`, or one naming the field by `what`, else by its label, and
// its range) and leaves the results that need it empty. An input opens at
// `start` (and Clear brings it back there); without one at 0, but a field a
// Solve finds (an Unknown of the design) opens empty. One that says
// `opensEmpty`, or whose start lies outside its range, opens empty. A result
// opens empty.
struct Field {
    const char *name = nullptr;
    const char *parent = nullptr;
    const char *label = nullptr;     // before or above the field
    Rect labelRect{};
    Rect rect{};
    int decimals = 2;                // 0 to 10
    Kind kind = Kind::Input;
    int maxLength = 0;               // of the typed text; 0: no limit
    const char *hint = nullptr;
    const char *unit = nullptr;      // after the field
    Rect unitRect{};
    double min = -NoLimit;           // the range of an input, both ends included
    double max = NoLimit;
    std::optional<double> start;     // an input's value when the window opens and after Clear
    bool opensEmpty = false;         // an input that opens empty (and Clear empties)
    const char *what = nullptr;      // the field's name in messages (default: its label)
    const char *rangeMessage = nullptr;   // the window's own message for a value out of range
    Setting setting{};               // keeps the field's value
    Colour colour = Colour::Design;      // of the text (a handler may change it: Sheet::setColour)
    Colour background = Colour::Design;
    bool bold = false;                   // a handler may change it (Sheet::setBold)
    Colour labelColour = Colour::Design; // of its label and unit (Design: the design's labelColour)
    Face face = Face::Design;            // of the text, with its size (0: the window's)
    int pixels = 0;                      // in pixels at the design size, scaled with the window
    // ---- Looks beyond the common ones
    Align align = Align::Design;         // of its text
    Focus focus = Focus::Design;
    bool wraps = false;                  // its label breaks into lines at its width
    QtProperty qt[MostQtProperties] = {};   // of the field (a QLineEdit)
};

// The kinds of the other controls (the rows below: Choice, SpinBox, CheckBox ...).
enum class ControlKind {
    Choice,
    Spin,
    Check,
    Radios,
    List,
    MultiList,
    Line,
    Text,
    Slider,
    Date,
    Time,
    DateTime,
    Grid,
};

// A line's rule of what the user types (Line::typed): given the text a key,
// a paste or a cut would make, with its caret, and the text before, it may
// rewrite the text and the caret, and takes the change (true) or refuses it.
using TypedRule = bool (*)(QString &text, int &caret, const QString &before);

// How a radio group places its buttons within its box.
enum class Layout {
    Placed,       // each button at its own `rect`
    OneColumn,    // one under another
    TwoColumns,   // in two columns, filled row by row
    Row,          // side by side
};

// A radio button of a radio group; its rectangle within the group is used
// only where the group's layout is Placed.
struct Item {
    const char *name = nullptr;
    const char *caption = nullptr;
    Rect rect{};
    const char *hint = nullptr;
};

// The other controls, a row of its own kind each: a choice, a spin box, a
// check box, a radio group, a list, a list of several choices, a line or
// several lines of text, a slider, a date, a time, a date and time, a grid.
// A row has only the members its kind reads, so a member of another kind does
// not compile; the members they share mean what a field's do (`what`: its
// name in messages, default: its label or name). They are made last, in table
// order, each by its kind's adapter of the frame (calculator_frame_kinds.h).
//   constexpr Control Controls[] = {
//       Choice{.name = "UnitBox", .rect = {8, 8, 120, 24}, .items = Units, .setting = {"Tank", "Units"}},
//       CheckBox{.name = "RoundCk", .rect = {8, 40, 120, 22}, .ticked = true, .caption = "Round"},
//   };

// The members every row of a control has, around its kind's own: first its
// name, parent and place (and the label before or above it, but for a check
// box and a radio group, which have a caption), last its looks.
#define VELMAR_UNLABELLED_ROW                                                                                     \
    const char *name = nullptr;                                                                                   \
    const char *parent = nullptr;                                                                                 \
    Rect rect{};
#define VELMAR_LABELLED_ROW                                                                                       \
    const char *name = nullptr;                                                                                   \
    const char *parent = nullptr;                                                                                 \
    const char *label = nullptr;                                                                                  \
    Rect labelRect{};                                                                                             \
    Rect rect{};
#define VELMAR_ROW_LOOKS                                                                                          \
    const char *what = nullptr;                                                                                   \
    Colour colour = Colour::Design;                                                                               \
    Colour background = Colour::Design;                                                                           \
    bool bold = false;                                                                                            \
    Face face = Face::Design;                                                                                     \
    int pixels = 0;                                                                                               \
    Focus focus = Focus::Design;

// A drop-down list of `items` (QComboBox); its text is the item chosen.
struct Choice {
    VELMAR_LABELLED_ROW
    std::span<const char *const> items;
    int index = 0;                   // the item chosen when the window opens and after Clear
    bool opensEmpty = false;         // none chosen then, whatever `index` says
    const char *hint = nullptr;
    Setting setting{};               // keeps the index chosen
    bool editable = false;           // its text can be typed too (choosing the item typed)
    // Editable: the report names the item chosen, not a text typed over the
    // list that names no item (the handlers read both).
    bool reportsChosen = false;
    // Editable: the texts it holds, as a regular expression the whole text
    // matches (null: any). A key that would make the text not match is refused.
    const char *pattern = nullptr;
    VELMAR_ROW_LOOKS
    QtProperty qt[MostQtProperties] = {};   // of its QComboBox
};

// A whole number from `min` to `max`: with arrows (SpinBox, a QSpinBox) or on
// a horizontal slider (Slider, a track bar).
template <int K>
struct WholeNumber {
    VELMAR_LABELLED_ROW
    int min = 0;
    int max = 0;
    int value = 0;                   // when the window opens and after Clear
    const char *hint = nullptr;
    Setting setting{};               // keeps the number
    VELMAR_ROW_LOOKS
    // A spin box whose number counts only once it is typed in full (the box
    // left, Enter) or stepped, not at each digit, says {"keyboardTracking",
    // false}: for a window whose handler starts over on a value it cannot
    // take, which must not break into the number being typed.
    QtProperty qt[MostQtProperties] = {};
};
using SpinBox = WholeNumber<0>;
using Slider = WholeNumber<1>;

// A check box with its caption.
struct CheckBox {
    VELMAR_UNLABELLED_ROW
    bool ticked = false;             // when the window opens and after Clear
    const char *caption = nullptr;
    const char *hint = nullptr;
    Setting setting{};               // keeps 1 ticked, 0 not
    VELMAR_ROW_LOOKS
    QtProperty qt[MostQtProperties] = {};
};

// A group box with its caption holding one radio button per `buttons` row,
// placed by `layout`. One drawn flat (its buttons standing on the window
// itself) says .qt = {{"flat", true}}.
struct RadioGroup {
    VELMAR_UNLABELLED_ROW
    std::span<const Item> buttons;
    int index = 0;                   // the button chosen when the window opens and after Clear
    bool opensEmpty = false;         // none chosen then, whatever `index` says
    const char *caption = nullptr;
    const char *hint = nullptr;
    Setting setting{};               // keeps the index chosen
    Layout layout = Layout::Placed;
    VELMAR_ROW_LOOKS
    QtProperty qt[MostQtProperties] = {};   // of its QGroupBox
};

// A list box of `items`: one chosen (List), or several (MultiList; `index`
// the one chosen first). Every entry `itemHeight` pixels high at the design
// size, growing and shrinking with the list's lettering (0: its text's own);
// the entries in `columns` columns across the list's width, filled top to
// bottom and scrolled sideways (0: one column, scrolled downwards;
// FittedColumns: each column as wide as its widest entry, as many as the
// entries need, the scroll bar across its foot always shown).
struct List {
    VELMAR_LABELLED_ROW
    std::span<const char *const> items;
    int index = 0;                   // the entry chosen when the window opens and after Clear
    bool opensEmpty = false;         // none chosen then, whatever `index` says
    const char *hint = nullptr;
    Setting setting{};               // keeps the index chosen
    // Typed letters find the entry (IncrementalListBox), which stands at the
    // top of the list. A typed letter that finds no entry is dropped with a
    // beep, or without one (`quiet`: the window shows the search). Esc
    // forgets the search and goes on to the window (its Cancel);
    // `escapeClears`: it leaves no entry chosen and stays in the list (a
    // window that does not close on Esc).
    bool typeAhead = false;
    VELMAR_ROW_LOOKS
    int itemHeight = 0;
    int columns = 0;
    bool quiet = false;
    bool escapeClears = false;
    QtProperty qt[MostQtProperties] = {};
};
struct MultiList {
    VELMAR_LABELLED_ROW
    std::span<const char *const> items;
    int index = 0;
    bool opensEmpty = false;
    const char *hint = nullptr;
    Setting setting{};               // keeps the indexes chosen
    VELMAR_ROW_LOOKS
    int itemHeight = 0;
    int columns = 0;
    QtProperty qt[MostQtProperties] = {};
};

// A line of plain text (Line, a QLineEdit) or several lines (Text, a
// QPlainTextEdit).
//   readOnly: shows a result, not typed into.
//   accepts: the characters it takes (null: any). A key typed that is not
//     among them goes in with a beep, and the line is told of with `refusal`
//     (or a message naming the field and the characters) when it is left or
//     Enter is pressed: never dropped, never a box while it is typed.
//     (`refusal` is also what a line tells at once of a change its `typed`
//     rule refuses.)
//   windowRewrites: the window's handler may rewrite the text while it is
//     typed in (a number it shows in its own form as it is typed, the caret
//     kept); otherwise a field being typed in keeps what the user typed.
struct Line {
    VELMAR_LABELLED_ROW
    int maxLength = 0;               // the most characters (0: no limit)
    // `maxLength` only bounds the number the line holds (the largest number
    // it converts has that many digits): a longer text is judged by its
    // value, and the window's handler tells of a number too large, naming the
    // largest and the text typed. Otherwise a text longer than `maxLength` is
    // kept as typed, converts nothing, and the frame tells "<what> takes at
    // most <maxLength> characters." when the line is left or on Enter.
    bool maxIsValue = false;
    const char *hint = nullptr;
    Setting setting{};               // keeps the text
    bool readOnly = false;
    const char *accepts = nullptr;
    const char *refusal = nullptr;
    // The texts it holds, as a regular expression the whole text matches
    // (null: any). A key that would make the text not match is refused (a
    // number of digits only).
    const char *pattern = nullptr;
    bool windowRewrites = false;
    VELMAR_ROW_LOOKS
    Align align = Align::Design;     // of its text (Design: left)
    // The rule of what the user types (TypedRule; null: any text). A change
    // it refuses leaves the line as it was, and is told at once with
    // `refusal` where the row gives one (the key is gone; a key past the
    // line's most characters is told so too). Plain code on texts, so the
    // logic's tests try it without a window.
    TypedRule typed = nullptr;
    QtProperty qt[MostQtProperties] = {};
};
struct Text {
    VELMAR_LABELLED_ROW
    int maxLength = 0;               // the most characters (0: no limit)
    const char *hint = nullptr;
    Setting setting{};               // keeps the text
    bool readOnly = false;
    const char *accepts = nullptr;
    const char *refusal = nullptr;
    bool windowRewrites = false;
    VELMAR_ROW_LOOKS
    // Its lines break at its width; false: each line stands whole and is
    // scrolled sideways, the vertical scroll bar always in place (a listing,
    // whose lines keep their width whatever its length).
    bool wraps = true;
    QtProperty qt[MostQtProperties] = {};
};

// A date (Date: a QDateEdit with a calendar, in the user's long form), a time
// of day to the second (Time: a QTimeEdit) or both (DateTime). It opens at
// the clock's now.
template <int K>
struct Moment {
    VELMAR_LABELLED_ROW
    const char *hint = nullptr;
    Setting setting{};               // keeps "yyyy-MM-dd", "HH:mm:ss"
    // A date's first and last ("1583-01-01"; null: 1601-01-01 and 9999-12-31).
    const char *earliest = nullptr;
    const char *latest = nullptr;
    VELMAR_ROW_LOOKS
    QtProperty qt[MostQtProperties] = {};
};
using Date = Moment<0>;
using DateTime = Moment<2>;
struct Time {
    VELMAR_LABELLED_ROW
    const char *hint = nullptr;
    Setting setting{};               // keeps "HH:mm:ss"
    VELMAR_ROW_LOOKS
    QtProperty qt[MostQtProperties] = {};
};

// A grid of text cells (QTableWidget) of `columns` columns and `rows` rows,
// each `itemHeight` pixels high at every size of the window, its columns
// sharing its width: no fixed row or column (notes head its columns), the
// current row chosen whole, no cell typed into; Tab leaves it, the arrows
// move the row.
struct Grid {
    VELMAR_LABELLED_ROW
    int rows = 0;
    int index = 0;                   // the current row when the window opens and after Clear
    bool opensEmpty = false;         // none then, whatever `index` says
    const char *hint = nullptr;
    VELMAR_ROW_LOOKS
    int itemHeight = 0;
    int columns = 0;
    QtProperty qt[MostQtProperties] = {};
};

// A row of the design's controls: the row of its kind, which the frame reads
// as its own kind's; the alternatives stand in the order of ControlKind.
using Control = std::variant<Choice, SpinBox, CheckBox, RadioGroup, List, MultiList, Line, Text, Slider, Date, Time,
                             DateTime, Grid>;
static_assert(std::is_same_v<std::variant_alternative_t<std::size_t(ControlKind::Grid), Control>, Grid>);

constexpr ControlKind kindOf(const Control &row)
{
    return ControlKind(row.index());
}
constexpr const char *nameOf(const Control &row)
{
    return std::visit([](const auto &r) { return r.name; }, row);
}

// The columns of a list (List::columns, MultiList::columns) whose columns are
// as wide as their entries.
constexpr int FittedColumns = -1;

// A run of fields one under another in `parent`: row i stands at
// top + i * step, its label (if any) at labelX, the field at fieldX, its unit
// label at unitX, all `height` high. The rows' own parent and rectangles are
// not used.
struct Column {
    const char *parent = nullptr;
    std::span<const Field> rows;
    int top = 0;
    int step = 0;
    int height = 0;
    int fieldX = 0;
    int fieldWidth = 0;
    int labelX = 0;
    int labelWidth = 0;
    int unitX = 0;
    int unitWidth = 0;
    int labelPixels = 0;   // the size of the rows' labels and units (0: the window's), as a field's `pixels`
};

// A text of its own: a help note, a heading, a verdict a handler writes.
struct Note {
    const char *name = nullptr;
    const char *text = nullptr;
    Rect rect{};
    const char *parent = nullptr;
    Colour colour = Colour::Design;  // a handler may change it (Sheet::setColour)
    Align align = Align::Left;
    bool bold = false;               // a handler may change it (Sheet::setBold)
    Colour background = Colour::Design;
    bool shownWithText = false;      // shown only while it has a text
    Face face = Face::Design;        // as a field's
    int pixels = 0;
    bool underline = false;
    Edge edge = Edge::None;
    bool italic = false;
    // ---- Looks beyond the common ones
    const char *hint = nullptr;
    // The control the note labels (its buddy): Alt and the note's accelerator
    // ("&") put the focus on it, and it is the control's name to assistive tools.
    const char *buddy = nullptr;
    // Its text breaks into lines at the width of its rectangle; false: it
    // stands on one line (a value or a heading, wider than its place if need be).
    bool wraps = true;
    // Of its QLabel: one with pixels before its text says {"indent", 4}.
    QtProperty qt[MostQtProperties] = {};
};

// A button beyond the frame's row (a Solve or Calculate button). Its caption
// is on the sheet as a text, so a handler may change its colour and weight as
// a note's (Sheet::setColour, Sheet::setBold).
struct Button {
    const char *name = nullptr;
    const char *caption = nullptr;
    Rect rect{};
    const char *parent = nullptr;
    const char *hint = nullptr;
    Colour colour = Colour::Design;      // of the caption
    // Of the face: the style's face shaded from that colour, or (edge Line) a
    // flat swatch of it, painted by a style sheet.
    Colour background = Colour::Design;
    int pixels = 0;                      // as a field's
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // ---- Looks beyond the common ones
    Focus focus = Focus::Design;
    Edge edge = Edge::None;              // with a background: Line frames a colour swatch
    // Of its QPushButton: one that clicks again and again while held down
    // (arrows stepping a value) says {"autoRepeat", true}.
    QtProperty qt[MostQtProperties] = {};
};

// Inputs that are each in range but do not go together (a dew point above the
// air temperature). Whenever every field named holds a value, `holds` is asked;
// false makes the typed fields among them invalid, so the results that need
// them stay empty, and `message` (naming the fields) is shown when such a field
// is left, on Enter and on the window's compute button.
//   {.fields = {"DewPointEdit", "TempEdit"},
//    .holds = [](const Sheet &s) { return *s["DewPointEdit"] <= *s["TempEdit"]; },
//    .message = "The dew point cannot be above the air temperature."}
struct Check {
    const char *fields[4] = {};
    bool (*holds)(const Sheet &s) = nullptr;
    const char *message = nullptr;
};

// The index a choice, list, radio group or grid opens with: -1 for nothing chosen.
template <class Row>
constexpr int startIndex(const Row &row)
{
    return row.opensEmpty ? -1 : row.index;
}

// Fields computed one from another (a depth and the pressure at it): the sheet
// remembers which of them the user typed last (Sheet::typedLast), and a
// handler never rewrites that one.
struct Linked {
    const char *fields[6] = {};
};

// A compute button that solves for one of its own fields from the others (a
// Solve beside a radio group choosing the value to solve): a field it solves
// for, and the control that chooses it: a radio button, or a check box of a
// run of which one at most is ticked (OneTicked); or none where the compute
// solves for the field when it is the one left empty. Choosing what to solve
// next changes no value, so the results of the last compute stay. A quantity
// shown in two fields (feet and inches) names the second in `with`: the
// compute finds both together, and finds them when both are left empty.
//   {.field = "DivEnter", .choice = "DividendGroupItem0"}
//   {.field = "VOClbpGalEdit", .choice = "VOCCk"}
//   {.field = "HIHFeetEdit", .with = "HIHInchesEdit"}
struct Unknown {
    const char *field = nullptr;
    const char *choice = nullptr;
    const char *with = nullptr;
};

// Check boxes (CheckBox rows) of which one at most is ticked: the one
// quantity a Solve computes. A click leaves the box clicked the only one
// ticked (a click on the ticked box keeps it); a character typed on one of them
// (without Alt) clears them all, so Space, whose own toggle follows, leaves
// that box the only one ticked, and any other character leaves none.
//   {.boxes = {"VOCCk", "SolidsCk", "WpGBPCk"}}
struct OneTicked {
    const char *boxes[6] = {};
};

struct Design {
    std::span<const Box> boxes;
    std::span<const Field> fields;
    std::span<const Column> columns;
    std::span<const Note> notes;
    std::span<const Button> buttons;
    std::span<const Control> controls;
    // Computed values are read back as their fields show them, rounded (the
    // rounded chain some windows' worked examples are given in); otherwise
    // every later step uses the unrounded value.
    bool readsRounded = false;
    std::span<const Check> checks;
    std::span<const Linked> linked;
    std::span<const Unknown> unknowns;
    std::span<const OneTicked> oneTicked;
    // The window's own size of lettering, for every text that has none of its
    // own (the frame's is Arial at 13 pixels).
    int pixels = 0;
    // The colour of the labels of its fields and controls that have none of
    // their own.
    Colour labelColour = Colour::Design;
};

// The value an input opens at and Clear brings back, before its range is
// checked; none: it opens empty (as a result does, and a field a Solve of the
// design finds).
constexpr std::optional<double> openingValue(const Design &d, const Field &f)
{
    if (f.kind != Kind::Input || f.opensEmpty)
        return std::nullopt;
    if (f.start)
        return f.start;
    const std::string_view name = f.name ? f.name : "";
    for (const Unknown &u : d.unknowns)
        if (f.name && ((u.field && name == u.field) || (u.with && name == u.with)))
            return std::nullopt;
    return 0.0;
}

// Calls `f(field, parent, rect, labelRect, unitRect, labelPixels)` for every
// field of the design, the fields with their own rectangles first, then the
// columns' rows.
template <class F>
void forEachField(const Design &d, F &&f)
{
    for (const Field &field : d.fields)
        f(field, field.parent, field.rect, field.labelRect, field.unitRect, 0);
    for (const Column &c : d.columns)
        for (int i = 0; i < int(c.rows.size()); ++i) {
            const int y = c.top + i * c.step;
            f(c.rows[i], c.parent, Rect{c.fieldX, y, c.fieldWidth, c.height}, Rect{c.labelX, y, c.labelWidth, c.height},
              Rect{c.unitX, y, c.unitWidth, c.height}, c.labelPixels);
        }
}

#undef VELMAR_UNLABELLED_ROW
#undef VELMAR_LABELLED_ROW
#undef VELMAR_ROW_LOOKS

} // namespace velmar::design
