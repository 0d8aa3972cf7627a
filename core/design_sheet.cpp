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

MomentParts partsOf(ControlKind kind)
{
    return kind == ControlKind::Date ? MomentParts::Date
           : kind == ControlKind::Time ? MomentParts::Time
                                       : MomentParts::DateTime;
}

void enterChoice(Sheet &s, const Control &row)
{
    const QStringList items = itemsOf(row);
    const QString name = utf8(row.name);
    s.addChoice(name, items, startIndex(row) < items.size() ? startIndex(row) : -1);
    if (row.reportsChosen)
        s.setReportsChosen(name);
}

void enterWholeNumber(Sheet &s, const Control &row)
{
    s.addSpin(utf8(row.name), row.start, row.min, row.max);
}

void enterCheck(Sheet &s, const Control &row)
{
    s.addCheck(utf8(row.name), row.start != 0);
}

void enterRadios(Sheet &s, const Control &row)
{
    QStringList captions;
    QStringList names;
    for (const Item &item : row.buttons) {
        captions.append(utf8(item.caption));
        names.append(QString::fromLatin1(item.name));
    }
    s.addRadios(utf8(row.name), captions, names, startIndex(row) < captions.size() ? startIndex(row) : -1);
}

void enterMultiList(Sheet &s, const Control &row)
{
    const QStringList items = itemsOf(row);
    s.addSelection(utf8(row.name), items,
                   startIndex(row) >= 0 && startIndex(row) < items.size() ? QList<int>{row.start} : QList<int>{});
}

void enterText(Sheet &s, const Control &row)
{
    const QString name = utf8(row.name);
    s.addText(name);
    s.setRewritable(name, row.windowRewrites);
    if (row.kind == ControlKind::Line && row.max > 0)
        s.setTypingLimit(name, row.max);
}

void enterMoment(Sheet &s, const Control &row, const QDateTime &start)
{
    s.addMoment(utf8(row.name), partsOf(row.kind), start.date(), toTheSecond(start.time()));
}


// The entry of a control row, as the window opens (dates and times at `now`).
void enterControl(Sheet &s, const Control &row, const QDateTime &now)
{
    switch (row.kind) {
    case ControlKind::Choice:
        enterChoice(s, row);
        return;
    case ControlKind::Spin:
    case ControlKind::Slider:
        enterWholeNumber(s, row);
        return;
    case ControlKind::Check:
        enterCheck(s, row);
        return;
    case ControlKind::Radios:
        enterRadios(s, row);
        return;
    case ControlKind::List:
        enterChoice(s, row);
        return;
    case ControlKind::MultiList:
        enterMultiList(s, row);
        return;
    case ControlKind::Line:
    case ControlKind::Text:
        enterText(s, row);
        return;
    case ControlKind::Date:
    case ControlKind::Time:
    case ControlKind::DateTime:
        enterMoment(s, row, now);
        return;
    case ControlKind::Grid:
        s.addGrid(utf8(row.name), row.columns, row.max);
        s.setIndex(utf8(row.name), startIndex(row));
        return;
    }
}

} // namespace

Sheet designSheet(const design::Design &d, const QDateTime &now)
{
    using namespace design;
    auto name = [](const char *n) { return QString::fromLatin1(n); };
    Sheet sheet;
    sheet.setReadsRounded(d.readsRounded);
    for (const Box &box : d.boxes) {
        if (box.kind == BoxKind::Title || box.kind == BoxKind::Group) {
            sheet.addText(name(box.name), QString::fromUtf8(box.caption));
        } else if (box.kind == BoxKind::Pages) {
            QStringList pages;
            for (const Box &page : d.boxes)
                if (page.kind == BoxKind::Page && page.parent && QLatin1String(page.parent) == QLatin1String(box.name))
                    pages.append(name(page.name));
            sheet.addChoice(name(box.name), pages, 0);
        }
    }
    forEachField(d, [&](const Field &f, auto &&...) {
        const QString field = name(f.name);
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
        sheet.addText(name(note.name), QString::fromUtf8(note.text));
    for (const Button &b : d.buttons) {
        sheet.addText(name(b.name), QString::fromUtf8(b.caption));
        if (b.hint)
            sheet.addHint(name(b.name), QString::fromUtf8(b.hint));
    }
    for (const Control &c : d.controls) {
        enterControl(sheet, c, now);
        if (c.hint)
            sheet.addHint(name(c.name), QString::fromUtf8(c.hint));
        if (c.label)
            sheet.addText(name(c.name) + QStringLiteral("Label"), QString::fromUtf8(c.label));
    }
    auto namesOf = [&name](const auto &fields) {
        QStringList names;
        for (const char *f : fields)
            if (f)
                names.append(name(f));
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

QStringList itemsOf(const Control &row)
{
    QStringList items;
    for (const char *item : row.items)
        items.append(utf8(item));
    return items;
}

} // namespace velmar::design
