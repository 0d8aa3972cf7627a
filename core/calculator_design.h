#pragma once
// The design table of a calculator window: what controls it has, where they
// stand (design coordinates of the window's client area at its default size,
// scaled with the window by ElasticForm) and how each field behaves. The
// calculator frame (calculator_frame.h) builds the controls from it.
//
// A table is a few constexpr arrays, one per kind of entry, written with
// designated initialisers so every row reads as what it says;
// docs/calculator-window.md ("The design table") shows one and lists what
// each entry makes. Names are component names and become the controls'
// objectNames. Entries are made in table order (boxes first, then fields,
// columns, notes, buttons, the other controls last), so a parent comes before
// what it holds.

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
// setting of core/central_settings.h the window names:
// Colour::setting(&MatDenBack)). What is shown, and when a setting is read:
// docs/calculator-window.md, its paragraph "Looks".
struct Colour {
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

    constexpr Colour(Named name = Design)   // NOLINT: a named colour is a Colour
        : named(name)
    {
    }
    // A colour setting of the window's own, by the address of its value.
    static constexpr Colour setting(const int *value)
    {
        Colour c;
        c.settingValue = value;
        return c;
    }
    // A colour of the window's own that no setting changes, by its red, green
    // and blue (0 to 255): the colours of a table of the logic's.
    static constexpr Colour rgb(int red, int green, int blue)
    {
        Colour c;
        c.number = (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
        return c;
    }

    friend constexpr bool operator==(const Colour &, const Colour &) = default;

    Named named = Design;
    const int *settingValue = nullptr;   // the setting's value, null for a named colour
    int number = -1;                     // the colour number (0x00BBGGRR) of an rgb() colour, -1 for any other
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

// A property of a control's Qt widget by Qt's own name (a row's `.qt`), set
// once the frame has built the control (so over anything the frame set): what
// one window asks of a widget that the table has no word for
// (docs/calculator-window.md, "Qt's own properties"). What the frame shows
// from the sheet (a text, a value, a tooltip) and the looks it keeps (colours,
// lettering) are the table's to say, not a property's. The value is none, a
// truth, a whole number or a text (UTF-8; a text also names an enumeration's
// key), in the order of Type.
struct QtValue : std::variant<std::monostate, bool, int, const char *> {
    using variant::variant;
    enum Type { None, Bool, Int, Text };

    constexpr Type type() const { return Type(index()); }
    constexpr bool toBool() const { return std::get<Bool>(*this); }
    constexpr int toInt() const { return std::get<Int>(*this); }
    constexpr const char *text() const { return std::get<Text>(*this); }
};
static_assert(QtValue(true).type() == QtValue::Bool && QtValue(15).type() == QtValue::Int
              && QtValue("NoFocus").type() == QtValue::Text && QtValue().type() == QtValue::None);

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
    // A group: the text colour and size of its caption and of what it holds
    // that has none of its own (docs/calculator-window.md, "Looks", "Type"); a
    // title: the size of its caption; a page control: of its tabs.
    Colour colour = Colour::Design;
    Colour background = Colour::Design;   // a panel's (panel(): ListColor) or group's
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

// The members a field and every row of a control have, around its kind's
// own: first its name, parent and place (and the label before or above it,
// but for a check box and a radio group, which have a caption), then its
// looks and the Qt properties of its widget. `what` is its name in messages
// (default: its label, else its name); `colour` and `bold` are of its text,
// and a handler may change them (Sheet::setColour, Sheet::setBold); `face`
// is of its text, with its size `pixels` at the design size, scaled with the
// window (0: the window's).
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
    Focus focus = Focus::Design;                                                                                  \
    QtProperty qt[MostQtProperties] = {};

// One numeric field with its labels. A label left of the field on the same
// line is right-aligned (its colon stands by the field); other labels are
// left-aligned. What its range and start do: docs/calculator-window.md
// ("Every input field carries its range", "An input starts at").
struct Field {
    VELMAR_LABELLED_ROW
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
    const char *rangeMessage = nullptr;   // the window's own message for a value out of range
    Setting setting{};               // keeps the field's value
    VELMAR_ROW_LOOKS                 // its Qt properties: of the field (a QLineEdit)
    Colour labelColour = Colour::Design;   // of its label and unit (Design: the design's labelColour)
    Align align = Align::Design;     // of its text
    bool wraps = false;              // its label breaks into lines at its width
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
// Plain code on texts, so the logic's tests try it without a window.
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

// The other controls, a row of its own kind each (Control). A row has only
// the members its kind reads, so a member of another kind does not compile;
// the members they share mean what a field's do. They are made last, in table
// order, each by its kind's adapter of the frame (calculator_frame_kinds.h).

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
};

// A whole number from `min` to `max`: with arrows (SpinBox, a QSpinBox) or on
// a horizontal slider (Slider, a track bar). A spin box whose number counts
// only once it is typed in full (the box left, Enter) or stepped, not at each
// digit, says .qt = {{"keyboardTracking", false}}: for a window whose handler
// starts over on a value it cannot take, which must not break into the number
// being typed.
template <int K>
struct WholeNumber {
    VELMAR_LABELLED_ROW
    int min = 0;
    int max = 0;
    int value = 0;                   // when the window opens and after Clear
    const char *hint = nullptr;
    Setting setting{};               // keeps the number
    VELMAR_ROW_LOOKS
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
};

// A list box of `items`: one chosen (List), or several (MultiList; `index`
// the one chosen first). Its entries' height and columns and its search by
// typed letters: docs/calculator-window.md, its paragraph "Place and focus".
struct List {
    VELMAR_LABELLED_ROW
    std::span<const char *const> items;
    int index = 0;                   // the entry chosen when the window opens and after Clear
    bool opensEmpty = false;         // none chosen then, whatever `index` says
    const char *hint = nullptr;
    Setting setting{};               // keeps the index chosen
    bool typeAhead = false;          // typed letters find the entry (IncrementalListBox)
    VELMAR_ROW_LOOKS
    int itemHeight = 0;              // at the design size, with its lettering (0: its text's own)
    int columns = 0;                 // filled top to bottom (0: one, scrolled downwards; FittedColumns)
    bool quiet = false;              // a typed letter that finds no entry is dropped without a beep
    bool escapeClears = false;       // Esc chooses no entry and stays in the list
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
};

// A line of plain text (Line, a QLineEdit) or several lines (Text, a
// QPlainTextEdit). What a line tells of a key it does not take or of a text
// too long, and what its rules do: docs/calculator-window.md, its paragraph
// "No field drops or swallows a key".
struct Line {
    VELMAR_LABELLED_ROW
    int maxLength = 0;               // the most characters (0: no limit)
    bool maxIsValue = false;         // `maxLength` only bounds the number it holds, judged by its value
    const char *hint = nullptr;
    Setting setting{};               // keeps the text
    bool readOnly = false;           // shows a result, not typed into
    const char *accepts = nullptr;   // the characters it takes (null: any)
    const char *refusal = nullptr;   // what it tells of a key or change it does not take
    const char *pattern = nullptr;   // a regular expression its whole text matches (null: any)
    bool windowRewrites = false;     // the window's handler may rewrite it while it is typed in
    VELMAR_ROW_LOOKS
    Align align = Align::Design;     // of its text (Design: left)
    TypedRule typed = nullptr;       // the rule of what the user types (null: any text)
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
};
using Date = Moment<0>;
using DateTime = Moment<2>;
struct Time {
    VELMAR_LABELLED_ROW
    const char *hint = nullptr;
    Setting setting{};               // keeps "HH:mm:ss"
    VELMAR_ROW_LOOKS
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
// air temperature): docs/calculator-window.md, "Checks between fields".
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

// Fields computed one from another (a depth and the pressure at it):
// docs/calculator-window.md, "Linked fields".
struct Linked {
    const char *fields[6] = {};
};

// A field a compute button solves for from the others, the radio button or
// check box that chooses it (none: it is solved for when it is the one left
// empty), and the second field of a quantity shown in two (feet and inches):
// docs/calculator-window.md, "Compute buttons".
struct Unknown {
    const char *field = nullptr;
    const char *choice = nullptr;
    const char *with = nullptr;
};

// Check boxes (CheckBox rows) of which one at most is ticked, the one
// quantity a Solve computes: docs/calculator-window.md, "One ticked of several
// boxes".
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
