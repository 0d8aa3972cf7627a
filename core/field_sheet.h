#pragma once
// The sheet a calculator's logic works on: every control of the window by its
// component name, as plain data (no widgets).
//
// A numeric field has a state, a value and the text it shows:
//   Empty      nothing in it; it has no value.
//   Typed      the user typed a number into it; the value is the number typed.
//   Computed   the window wrote it; the value is the unrounded one written (read
//              back rounded to the field's decimals where the window follows the
//              rounded chain of its printed examples, see readsRounded).
//   Invalid    it holds a text that is no number, or a number outside the field's
//              range; it has no value.
// A field without a value gives an empty Number, and every result computed from
// it is empty too (Number's arithmetic): a result that needs a field nobody
// filled, or one holding nonsense, stays empty.
//
// Which entries each kind of control has, and how a handler reads and writes
// them: docs/calculator-window.md, section 1 ("Logic"). The window copies its
// controls into the sheet before a handler runs and shows what the handler
// wrote after it. A write to the field being typed in is dropped: the user's
// text is never rewritten under the caret. Logic tests make a sheet of the
// fields they need (core/field_sheet_testing.h) or of a window's design
// (designSheet) and type into it.

#include "core/calculator_design.h"
#include "core/report.h"

#include <QAnyStringView>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace velmar {

// A number, or none: the value of a field that may be empty. Arithmetic with an
// empty Number gives an empty Number, as does a result that is not finite (a
// division by zero, an overflow), so an undefined result is never shown as a
// figure. There are no comparisons: test known() and compare the value.
class Number {
public:
    constexpr Number() = default;
    Number(long double v)   // NOLINT: a value is a Number
        : m_known(std::isfinite(v))
        , m_value(m_known ? v : 0)
    {
    }

    bool known() const { return m_known; }
    explicit operator bool() const { return m_known; }
    // The value; 0 for an empty Number (test known() first).
    long double operator*() const { return m_value; }
    long double valueOr(long double fallback) const { return m_known ? m_value : fallback; }

    friend Number operator+(Number a, Number b) { return a && b ? Number(a.m_value + b.m_value) : Number(); }
    friend Number operator-(Number a, Number b) { return a && b ? Number(a.m_value - b.m_value) : Number(); }
    friend Number operator*(Number a, Number b) { return a && b ? Number(a.m_value * b.m_value) : Number(); }
    // Division by zero gives an empty Number.
    friend Number operator/(Number a, Number b)
    {
        return a && b && b.m_value != 0 ? Number(a.m_value / b.m_value) : Number();
    }
    Number operator-() const { return m_known ? Number(-m_value) : Number(); }
    Number &operator+=(Number b) { return *this = *this + b; }
    Number &operator-=(Number b) { return *this = *this - b; }
    Number &operator*=(Number b) { return *this = *this * b; }
    Number &operator/=(Number b) { return *this = *this / b; }

private:
    bool m_known = false;
    long double m_value = 0;
};

// f applied to the values of Numbers (or plain numbers); empty when any of them
// is empty or when f's result is not finite.
//   s.set("EUBSEnter", apply(europeanFromUS, s["USBSEnter"]));
template <class F, class... Args>
Number apply(F &&f, const Args &...args)
{
    if ((!Number(args).known() || ...))
        return {};
    return Number(static_cast<long double>(f(*Number(args)...)));
}

// The values a numeric field accepts, both ends included.
struct FieldRange {
    long double min = -std::numeric_limits<long double>::infinity();
    long double max = std::numeric_limits<long double>::infinity();

    bool contains(long double v) const { return v >= min && v <= max; }
};

enum class FieldState { Empty, Typed, Computed, Invalid };

// Why a field is invalid.
enum class Invalidity {
    None,
    NotANumber,
    OutOfRange,
    Conflict,   // in range, but not with another field (a check of the design)
    TooLong,    // more characters typed than the field takes
    NotWhole,   // a spin box's number with a fraction ("2.5", "1e-5"), in its range or not
};

// What a date-and-time entry holds.
enum class MomentParts { Date, Time, DateTime };

class Sheet {
public:
    // ---- Building (the frame builds it from the window's design) ---------------------
    // A numeric field, empty, showing `decimals` decimals.
    void addNumber(QAnyStringView name, int decimals, FieldRange range = {});
    void addText(QAnyStringView name, const QString &text = QString());
    void addChoice(QAnyStringView name, const QStringList &items, int index = 0);
    void addCheck(QAnyStringView name, bool on = false);
    void addSpin(QAnyStringView name, int value, int min, int max);
    // A radio group: its items, and the component names of its buttons (each
    // reported as "1" or "0").
    void addRadios(QAnyStringView name, const QStringList &captions, const QStringList &buttonNames, int index);
    // A list in which several items may be chosen.
    void addSelection(QAnyStringView name, const QStringList &items, const QList<int> &chosen = {});
    // A date, a time or both, shown in the user's long form.
    void addMoment(QAnyStringView name, MomentParts parts, const QDate &date, const QTime &time);
    // The hint the design gives an entry (not a change: the window shows it already).
    void addHint(QAnyStringView name, const QString &hint) { entry(name).hint = hint; }
    // A check between fields (design::Check): the fields, the rule, the message.
    void addFieldCheck(const QStringList &fields, bool (*holds)(const Sheet &), const QString &message);
    // Linked fields (design::Linked).
    void addLinked(const QStringList &fields);
    bool contains(QAnyStringView name) const { return m_index.contains(name.toString()); }
    // The names in the order they were added.
    QStringList names() const;

    // ---- Reading -----------------------------------------------------------------
    // The value of a numeric field: empty when the field is empty or invalid.
    Number operator[](QAnyStringView name) const;
    FieldState state(QAnyStringView name) const { return entry(name).state; }
    Invalidity invalidity(QAnyStringView name) const { return entry(name).invalidity; }
    bool isEmpty(QAnyStringView name) const { return entry(name).state == FieldState::Empty; }
    bool isTyped(QAnyStringView name) const { return entry(name).state == FieldState::Typed; }
    int decimals(QAnyStringView name) const { return entry(name).decimals; }
    // The most characters the user may type into the field or line (0: no limit).
    int typingLimit(QAnyStringView name) const { return entry(name).typingLimit; }
    // Whether the field or line holds more characters than that: such a text
    // is kept as typed, and nothing is computed from it.
    bool isTooLong(QAnyStringView name) const;
    FieldRange range(QAnyStringView name) const { return entry(name).range; }
    // What the control shows: a number with the field's decimals and the user's
    // decimal separator (empty for an empty field, the typed text for a typed or
    // invalid one), a label's text, a choice's chosen item, "1"/"0" for a check
    // box, a spin box's number.
    QString text(QAnyStringView name) const;
    // Where the caret stands in a line of text (0: before its first character);
    // in a list of several choices, the entry its cursor (the focus mark) is
    // on (-1: none).
    int caret(QAnyStringView name) const;
    // A choice's item chosen, whatever text is typed over an editable one.
    QString chosenText(QAnyStringView name) const;
    // A choice's index (-1: none), a spin box's or slider's value, the first
    // index chosen in a list of several (-1: none), a grid's current row (-1: none).
    int index(QAnyStringView name) const;
    bool isOn(QAnyStringView name) const { return entry(name).index != 0; }
    QStringList items(QAnyStringView name) const { return entry(name).items; }
    // The indexes chosen in a list of several, in order.
    QList<int> chosen(QAnyStringView name) const { return entry(name).chosen; }
    // A date entry's date, a time entry's time (null when it holds none).
    QDate date(QAnyStringView name) const { return entry(name).date; }
    QTime time(QAnyStringView name) const { return entry(name).time; }
    // The colour a handler gave the entry (Colour::Design: the design's).
    design::Colour colour(QAnyStringView name) const { return entry(name).colour; }
    // Whether a handler made the entry's text bold or regular (none: the design's weight).
    std::optional<bool> bold(QAnyStringView name) const { return entry(name).bold; }
    // The entry's hint (the control's tooltip): the design's, or the one a
    // handler gave it.
    QString hint(QAnyStringView name) const { return entry(name).hint; }
    // Whether a handler gave the entry a hint of its own (the window shows it).
    bool hintChanged(QAnyStringView name) const { return entry(name).hintChanged; }
    // The message of the check an invalid field breaks (Invalidity::Conflict).
    QString conflictMessage(QAnyStringView name) const;
    // The fields named with `name` by the check it breaks (empty when none).
    QStringList conflictFields(QAnyStringView name) const;
    // Of the linked fields `name` belongs to, the one the user typed last
    // (empty when none was typed, or `name` is linked to nothing).
    QString typedLast(QAnyStringView name) const;

    // ---- Writing (what a handler computes) -----------------------------------------
    // A computed value; an empty Number empties the field. Dropped for the field
    // being typed in.
    void set(QAnyStringView name, Number value);
    // A result written in a form of the window's own (a number of significant
    // digits rather than the field's decimals): the field shows `text` and holds
    // the value it reads, as if typed; not a number, or outside the field's
    // range, it is invalid. Dropped for the field being typed in.
    void setShown(QAnyStringView name, const QString &text);
    // Empties fields (or labels).
    void clear(QAnyStringView name);
    void clear(std::initializer_list<const char *> names);
    void setText(QAnyStringView name, const QString &text);
    // The caret of a line of text put before character `position` (a text
    // written without it shows with the caret at its end). Dropped for the
    // line being typed in. In a list of several choices, the cursor put on
    // entry `position`, which it does not choose (new entries: on none).
    void setCaret(QAnyStringView name, int position);
    void setIndex(QAnyStringView name, int index);
    void setOn(QAnyStringView name, bool on) { setIndex(name, on ? 1 : 0); }
    void setItems(QAnyStringView name, const QStringList &items, int index = -1);
    // The text an editable choice shows where it is no item of its list (a text
    // typed, or one the window put there); a choice of an item shows the item.
    void setEditText(QAnyStringView name, const QString &text);
    // The report takes the choice's item chosen rather than a text typed over it.
    void setReportsChosen(QAnyStringView name) { entry(name, {Kind::Choice}, "choice").reportsChosen = true; }
    // The most characters a user types into a numeric field or a line (0: no
    // limit); a typed number longer is invalid (a value a handler writes is
    // not), a line's longer text isTooLong.
    void setTypingLimit(QAnyStringView name, int characters);
    // The decimals a numeric field shows (0 to 10).
    void setDecimals(QAnyStringView name, int decimals);
    // The least and greatest whole numbers a spin box takes (its range): its
    // value is kept within them, a number typed outside them is invalid. A
    // number being typed into it stands.
    void setLimits(QAnyStringView name, int min, int max);
    void setChosen(QAnyStringView name, const QList<int> &indexes);
    void setDate(QAnyStringView name, const QDate &date);
    void setTime(QAnyStringView name, const QTime &time);
    // The colour of the entry's text (Colour::Design: back to the design's).
    void setColour(QAnyStringView name, design::Colour colour);
    // The weight of the entry's text: bold, or regular (a verdict that turns bold).
    void setBold(QAnyStringView name, bool bold);
    // The entry's hint, where it tells of what the window now computes (a
    // field whose unit follows a choice).
    void setHint(QAnyStringView name, const QString &hint);

    // ---- Typing -------------------------------------------------------------------
    // The user typed `text` into a numeric field (read with the user's decimal
    // separator or "."): Typed, Empty, or Invalid when it is no number, lies
    // outside the range or has more characters than the typing limit.
    void type(QAnyStringView name, const QString &text);
    void type(QAnyStringView name, long double value);
    // The user typed `text` into a spin box: its whole number, read by the one
    // reader; a text that is no number, a number with a fraction (NotWhole) or
    // one outside the box's range leaves it Invalid (its value the last one it
    // held, its text what was typed) until a valid one is typed or set.
    void typeWholeNumber(QAnyStringView name, const QString &text);
    // The field being typed in: writes to it are dropped until typing(QString()).
    void typing(QAnyStringView name) { m_typing = name.toString(); }
    QString typingField() const { return m_typing; }
    // A line of text the window may rewrite while it is typed in (design::Line::windowRewrites).
    void setRewritable(QAnyStringView name, bool on) { entry(name).rewritable = on; }
    // Forgets which linked fields were typed (Clear).
    void forgetTyping();

    // Computed values are read back as the field shows them, rounded to its
    // decimals (the rounded chain of some printed examples), instead of unrounded.
    void setReadsRounded(bool on) { m_readsRounded = on; }
    // The decimal separator of number texts (the user's by default); the other
    // one of "," and "." groups digits in threes (platform/field_number.h).
    void setSeparator(QChar separator) { m_separator = separator; }
    QChar separator() const { return m_separator; }

    // ---- The window's side ----------------------------------------------------------
    // The entries written since the last call, in the order they were added.
    QStringList takeWritten();
    // Whether the entry was written since the last takeWritten().
    bool wasWritten(QAnyStringView name) const { return entry(name).written; }
    // Marks every entry written (to show the whole sheet).
    void markAllWritten();
    // The texts a report takes, by component name: every entry's text, and a
    // radio group's buttons each "1" or "0".
    FieldTexts reportTexts() const;
    // What a settings key keeps of an entry (numbers with "."), and taking it
    // back; false (and the entry unchanged) for a stored text the entry cannot
    // hold.
    QString settingText(QAnyStringView name) const;
    bool takeSetting(QAnyStringView name, const QString &stored);
    // The text of `value` in a field of `decimals` decimals with `separator`
    // (a value that would show as zero shows its significant digits).
    static QString numberText(long double value, int decimals, QChar separator);
    // Reads a typed number with the decimal `separator` (the other one of ","
    // and "." grouping digits in threes); false when the text holds none.
    static bool readNumber(const QString &text, QChar separator, long double &value);

    // ---- Lists ----------------------------------------------------------------------
    // The letters typed into a type-ahead list to find an entry; empty once
    // it forgot them (a click, Esc, a key that moves in the list; a letter
    // typed after a pause starts a new search).
    QString search(QAnyStringView name) const { return entry(name).search; }
    // The user typed `typed` into a type-ahead list (the window's side).
    void typeSearch(QAnyStringView name, const QString &typed);
    // The list forgets its search: the next letter typed starts a new one.
    void forgetSearch(QAnyStringView name);

    // ---- Lines of text with an edit mask ------------------------------------------------
    // A line's edit mask, in the line's own terms ("99/99/0000;_": 0 a digit to
    // be typed, 9 one that may be left blank, the character after ';' shown in
    // a blank position); empty: none. The line's text is then what it shows,
    // every position in its place, a blank one as a space (" 7/12/2024").
    void setMask(QAnyStringView name, const QString &mask);
    QString mask(QAnyStringView name) const { return entry(name).mask; }

    // ---- Grids of text cells -----------------------------------------------------------
    // A grid of `rows` rows of `columns` cells, all empty, its current row
    // (index, setIndex) the first. Its text is its current row's cells
    // separated by tabs; it keeps no setting.
    void addGrid(QAnyStringView name, int columns, int rows);
    // A cell's text (empty for a cell outside the grid).
    QString cell(QAnyStringView name, int row, int column) const;
    // Writes a cell's text; a cell outside the grid stops the program.
    void setCell(QAnyStringView name, int row, int column, const QString &text);

private:
    enum class Kind { Number, Text, Choice, Check, Spin, Selection, Moment, Grid };
    struct Entry {
        Kind kind = Kind::Number;
        QString name;
        int decimals = 2;
        int typingLimit = 0;
        FieldRange range;      // a numeric field's, a spin box's (whole numbers)
        FieldState state = FieldState::Empty;
        Invalidity invalidity = Invalidity::None;
        long double value = 0;
        QString text;          // typed text, a label's text
        int caret = -1;        // a line's caret (-1: at the end of its text), a selection's cursor
        QString search;        // a type-ahead list's
        QString mask;          // a line's edit mask
        int index = 0;         // choice, check, spin
        QStringList items;
        QStringList itemNames; // a radio group's buttons
        QList<int> chosen;     // selection
        int columns = 1;       // a grid's; its cells are `items`, row by row
        QDate date;            // moment
        QTime time;
        MomentParts parts = MomentParts::Date;
        design::Colour colour = design::Colour::Design;
        std::optional<bool> bold;
        QString hint;
        bool hintChanged = false;
        int linked = -1;       // its run of linked fields
        int conflict = -1;     // the check it breaks
        bool rewritable = false;
        bool reportsChosen = false;   // choice
        bool written = false;
    };
    struct FieldCheck {
        QStringList fields;
        bool (*holds)(const Sheet &) = nullptr;
        QString message;
    };
    Entry &add(Kind kind, QAnyStringView name);
    // The entry of that name, of one of `kinds` (none: any kind; `what` names them).
    const Entry &entry(QAnyStringView name, std::initializer_list<Kind> kinds = {}, const char *what = nullptr) const;
    Entry &entry(QAnyStringView name, std::initializer_list<Kind> kinds = {}, const char *what = nullptr);
    bool dropped(const Entry &e) const;
    // A computed value written (an empty Number empties the field).
    void compute(Entry &e, Number value);
    // Why `text` is no number in `range` (`whole`: no whole number), None
    // when it is one: `v`.
    Invalidity judged(const QString &text, const FieldRange &range, bool whole, long double &v) const;
    void readTyped(Entry &e, const QString &text, bool byUser = false);
    void applyChecks();
    QString momentText(const Entry &e) const;

    std::vector<Entry> m_entries;
    QHash<QString, int> m_index;
    QString m_typing;
    QChar m_separator;
    bool m_readsRounded = false;
    std::vector<FieldCheck> m_checks;
    std::vector<QString> m_typedLast;   // by run of linked fields
};

// The sheet of a window's design, as the window opens: every numeric field
// (inputs at their start value, results empty) with its labels, note, title,
// group caption, page control and control of the table, its checks and linked
// fields; dates and times at `now`. Logic tests start from it:
//   Sheet s = designSheet(roadMaterialsDesign());
Sheet designSheet(const design::Design &design, const QDateTime &now = QDateTime::currentDateTime());
// The range of a design row: an input's, none for a result.
FieldRange rangeOf(const design::Field &field);

} // namespace velmar
