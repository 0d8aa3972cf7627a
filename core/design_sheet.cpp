#include "core/field_sheet.h"
#include "core/design_texts.h"

#include <QDateTime>

namespace velmar {

namespace {

using namespace design;

QTime toTheSecond(const QTime &t)
{
    return QTime(t.hour(), t.minute(), t.second());
}

// The entry of each kind of control row, as the window opens (dates and
// times at `now`). An index out of range chooses none.
template <class Row>
    requires std::is_same_v<Row, Choice> || std::is_same_v<Row, List>
void enter(Sheet &s, const Row &row, const QDateTime &)
{
    s.addChoice(utf8(row.name), itemsOf(row.items), startIndex(row));
    if constexpr (std::is_same_v<Row, Choice>)
        if (row.reportsChosen)
            s.setReportsChosen(utf8(row.name));
}

template <int K>
void enter(Sheet &s, const WholeNumber<K> &row, const QDateTime &)
{
    s.addSpin(utf8(row.name), row.value, row.min, row.max);
}

void enter(Sheet &s, const CheckBox &row, const QDateTime &)
{
    s.addCheck(utf8(row.name), row.ticked);
}

void enter(Sheet &s, const RadioGroup &row, const QDateTime &)
{
    QStringList captions;
    QStringList names;
    for (const Item &item : row.buttons) {
        captions.append(utf8(item.caption));
        names.append(QString::fromLatin1(item.name));
    }
    s.addRadios(utf8(row.name), captions, names, startIndex(row));
}

void enter(Sheet &s, const MultiList &row, const QDateTime &)
{
    s.addSelection(utf8(row.name), itemsOf(row.items), {startIndex(row)});
}

// A line's most characters are its typing limit (Sheet::isTooLong).
template <class Row>
    requires std::is_same_v<Row, Line> || std::is_same_v<Row, Text>
void enter(Sheet &s, const Row &row, const QDateTime &)
{
    const QString name = utf8(row.name);
    s.addText(name);
    s.setRewritable(name, row.windowRewrites);
    if constexpr (std::is_same_v<Row, Line>)
        if (row.maxLength > 0)
            s.setTypingLimit(name, row.maxLength);
}

// Date is Moment<0>, DateTime Moment<2>: their places among the parts.
static_assert(MomentParts(0) == MomentParts::Date && MomentParts(2) == MomentParts::DateTime);
template <int K>
void enter(Sheet &s, const Moment<K> &row, const QDateTime &now)
{
    s.addMoment(utf8(row.name), MomentParts(K), now.date(), toTheSecond(now.time()));
}

void enter(Sheet &s, const Time &row, const QDateTime &now)
{
    s.addMoment(utf8(row.name), MomentParts::Time, now.date(), toTheSecond(now.time()));
}

void enter(Sheet &s, const Grid &row, const QDateTime &)
{
    s.addGrid(utf8(row.name), row.columns, row.rows);
    s.setIndex(utf8(row.name), startIndex(row));
}

} // namespace

Sheet designSheet(const design::Design &d, const QDateTime &now)
{
    using namespace design;
    Sheet sheet;
    sheet.setReadsRounded(d.readsRounded);
    for (const Box &box : d.boxes) {
        if (box.kind == BoxKind::Title || box.kind == BoxKind::Group) {
            sheet.addText(utf8(box.name), QString::fromUtf8(box.caption));
        } else if (box.kind == BoxKind::Pages) {
            QStringList pages;
            for (const Box &page : d.boxes)
                if (page.kind == BoxKind::Page && page.parent && QLatin1String(page.parent) == QLatin1String(box.name))
                    pages.append(utf8(page.name));
            sheet.addChoice(utf8(box.name), pages, 0);
        }
    }
    forEachField(d, [&](const Field &f, auto &&...) {
        const QString field = utf8(f.name);
        const FieldRange range = rangeOf(f);
        sheet.addNumber(field, f.decimals, range);
        if (f.hint)
            sheet.addHint(field, QString::fromUtf8(f.hint));
        if (f.kind == Kind::Input)
            sheet.setTypingLimit(field, f.maxLength);
        if (const std::optional<double> start = openingValue(d, f); start && range.contains(*start))
            sheet.set(field, *start);
        if (f.label)
            sheet.addText(field + QStringLiteral("Label"), QString::fromUtf8(f.label));
        if (f.unit)
            sheet.addText(field + QStringLiteral("Unit"), QString::fromUtf8(f.unit));
    });
    for (const Note &note : d.notes)
        sheet.addText(utf8(note.name), QString::fromUtf8(note.text));
    for (const Button &b : d.buttons) {
        sheet.addText(utf8(b.name), QString::fromUtf8(b.caption));
        if (b.hint)
            sheet.addHint(utf8(b.name), QString::fromUtf8(b.hint));
    }
    for (const Control &c : d.controls)
        std::visit(
            [&](const auto &row) {
                enter(sheet, row, now);
                if (row.hint)
                    sheet.addHint(utf8(row.name), QString::fromUtf8(row.hint));
                if constexpr (requires { row.label; })
                    if (row.label)
                        sheet.addText(utf8(row.name) + QStringLiteral("Label"), QString::fromUtf8(row.label));
            },
            c);
    auto namesOf = [](const auto &fields) {
        QStringList names;
        for (const char *f : fields)
            if (f)
                names.append(utf8(f));
        return names;
    };
    for (const Check &check : d.checks)
        sheet.addFieldCheck(namesOf(check.fields), check.holds, QString::fromUtf8(check.message));
    for (const Linked &run : d.linked)
        sheet.addLinked(namesOf(run.fields));
    sheet.takeWritten();
    return sheet;
}

} // namespace velmar

namespace velmar::design {

QString utf8(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

QStringList itemsOf(std::span<const char *const> row)
{
    QStringList items;
    for (const char *item : row)
        items.append(utf8(item));
    return items;
}

} // namespace velmar::design
