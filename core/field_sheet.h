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
// Other controls: a label or note (its text), a choice (a drop-down list, a radio
// group, a list box or the pages of a page control: the index chosen, -1 for
// none, and its items), a check box (on or off) and a spin box (a whole number).
//
// A handler reads what it needs and writes its results:
//   void boardFeetKeyUp(Sheet &s)
//   {
//       s.set("NumFeetEdit", s["WInchesEdit"] / 12 * s["TInchesEdit"] * s["LFeetEdit"] * s["PiecesEdit"]);
//   }
// The window copies its controls into the sheet before a handler runs and shows
// what the handler wrote after it. A write to the field being typed in is
// dropped: the user's text is never rewritten under the caret.
//
// Logic tests make a sheet of the fields they need and type into it:
//   Sheet s{{"WInchesEdit", 3}, {"TInchesEdit", 3}, {"LFeetEdit", 2}, {"PiecesEdit", 0}, {"NumFeetEdit", 2}};
//   s.type("WInchesEdit", 6); ...
//   boardFeetKeyUp(s);
//   EXPECT_EQ(s.text("NumFeetEdit"), "10.42");

#include "core/calculator_design.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cmath>
#include <initializer_list>
#include <limits>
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
    bool isLimited() const { return std::isfinite(min) && std::isfinite(max); }
};

enum class FieldState { Empty, Typed, Computed, Invalid };

// Why a field is invalid.
enum class Invalidity { None, NotANumber, OutOfRange };

class Sheet {
public:
    Sheet() = default;
    // Numeric fields by hand: name and decimals.
    Sheet(std::initializer_list<std::pair<const char *, int>> numbers);

    // ---- Building (the frame builds it from the window's design) ---------------------
    // A numeric field, empty, showing `decimals` decimals.
    void addNumber(const QString &name, int decimals, FieldRange range = {});
    void addText(const QString &name, const QString &text = QString());
    void addChoice(const QString &name, const QStringList &items, int index = 0);
    void addCheck(const QString &name, bool on = false);
    void addSpin(const QString &name, int value, int min, int max);
    bool contains(const QString &name) const { return m_index.contains(name); }
    // The names in the order they were added.
    QStringList names() const;

    // ---- Reading -----------------------------------------------------------------
    // The value of a numeric field: empty when the field is empty or invalid.
    Number operator[](const QString &name) const;
    Number operator[](const char *name) const { return (*this)[QString::fromLatin1(name)]; }
    FieldState state(const QString &name) const { return entry(name).state; }
    Invalidity invalidity(const QString &name) const { return entry(name).invalidity; }
    bool isEmpty(const QString &name) const { return entry(name).state == FieldState::Empty; }
    bool isTyped(const QString &name) const { return entry(name).state == FieldState::Typed; }
    int decimals(const QString &name) const { return entry(name).decimals; }
    FieldRange range(const QString &name) const { return entry(name).range; }
    // What the control shows: a number with the field's decimals and the user's
    // decimal separator (empty for an empty field, the typed text for a typed or
    // invalid one), a label's text, a choice's chosen item, "1"/"0" for a check
    // box, a spin box's number.
    QString text(const QString &name) const;
    // A choice's index (-1: none) or a spin box's value.
    int index(const QString &name) const { return entry(name).index; }
    bool isOn(const QString &name) const { return entry(name).index != 0; }
    QStringList items(const QString &name) const { return entry(name).items; }

    // ---- Writing (what a handler computes) -----------------------------------------
    // A computed value; an empty Number empties the field. Dropped for the field
    // being typed in.
    void set(const QString &name, Number value);
    void set(const char *name, Number value) { set(QString::fromLatin1(name), value); }
    // Empties fields (or labels).
    void clear(const QString &name);
    void clear(std::initializer_list<const char *> names);
    void setText(const QString &name, const QString &text);
    void setIndex(const QString &name, int index);
    void setOn(const QString &name, bool on) { setIndex(name, on ? 1 : 0); }
    void setItems(const QString &name, const QStringList &items, int index = -1);

    // ---- Typing -------------------------------------------------------------------
    // The user typed `text` into a numeric field (read with the user's decimal
    // separator or "."): Typed, Empty, or Invalid when it is no number or lies
    // outside the range.
    void type(const QString &name, const QString &text);
    void type(const QString &name, long double value);
    // The field being typed in: writes to it are dropped until typing(QString()).
    void typing(const QString &name) { m_typing = name; }
    QString typingField() const { return m_typing; }

    // Computed values are read back as the field shows them, rounded to its
    // decimals (the rounded chain of some printed examples), instead of unrounded.
    void setReadsRounded(bool on) { m_readsRounded = on; }
    // The decimal separator of number texts (the user's by default).
    void setSeparator(QChar separator) { m_separator = separator; }
    QChar separator() const { return m_separator; }

    // ---- The window's side ----------------------------------------------------------
    // The entries written since the last call, in the order they were added.
    QStringList takeWritten();
    // Marks every entry written (to show the whole sheet).
    void markAllWritten();
    // Every entry's text by name (for reports).
    QHash<QString, QString> texts() const;
    // The text of `value` in a field of `decimals` decimals with `separator`.
    static QString numberText(long double value, int decimals, QChar separator);
    // Reads a typed number with `separator` or "."; false when the text holds none.
    static bool readNumber(const QString &text, QChar separator, long double &value);

private:
    enum class Kind { Number, Text, Choice, Check, Spin };
    struct Entry {
        Kind kind = Kind::Number;
        QString name;
        int decimals = 2;
        FieldRange range;
        FieldState state = FieldState::Empty;
        Invalidity invalidity = Invalidity::None;
        long double value = 0;
        QString text;          // typed text, a label's text
        int index = 0;         // choice, check, spin
        int min = 0, max = 0;  // spin
        QStringList items;
        bool written = false;
    };
    Entry &add(Kind kind, const QString &name);
    const Entry &entry(const QString &name) const;
    Entry &entry(const QString &name);
    bool dropped(const Entry &e) const { return e.name == m_typing; }

    std::vector<Entry> m_entries;
    QHash<QString, int> m_index;
    QString m_typing;
    QChar m_separator;
    bool m_readsRounded = false;
};

// The sheet of a window's design, as the window opens: every numeric field
// (inputs at their start value, results empty), note, choice, radio group, list,
// check box, spin box and page control of the table. Logic tests start from it:
//   Sheet s = designSheet(roadMaterialsDesign());
Sheet designSheet(const design::Design &design);
// The range of a design row: an input's, none for a result.
FieldRange rangeOf(const design::Field &field);

} // namespace velmar
