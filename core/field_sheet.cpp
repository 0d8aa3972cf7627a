#include "core/field_sheet.h"

#include "platform/number_format.h"

#include <QtGlobal>

namespace velmar {

Sheet::Sheet(std::initializer_list<std::pair<const char *, int>> numbers)
{
    for (const auto &[name, decimals] : numbers)
        addNumber(QString::fromLatin1(name), decimals);
}

Sheet::Entry &Sheet::add(Kind kind, const QString &name)
{
    if (m_separator.isNull())
        m_separator = QLatin1Char(userDecimalSeparator());
    if (m_index.contains(name))
        qFatal("Sheet: the field \"%s\" is there twice", qPrintable(name));
    m_index.insert(name, int(m_entries.size()));
    Entry &e = m_entries.emplace_back();
    e.kind = kind;
    e.name = name;
    return e;
}

void Sheet::addNumber(const QString &name, int decimals, FieldRange range)
{
    Entry &e = add(Kind::Number, name);
    e.decimals = decimals;
    e.range = range;
}

void Sheet::addText(const QString &name, const QString &text)
{
    add(Kind::Text, name).text = text;
}

void Sheet::addChoice(const QString &name, const QStringList &items, int index)
{
    Entry &e = add(Kind::Choice, name);
    e.items = items;
    e.index = index;
}

void Sheet::addCheck(const QString &name, bool on)
{
    add(Kind::Check, name).index = on ? 1 : 0;
}

void Sheet::addSpin(const QString &name, int value, int min, int max)
{
    Entry &e = add(Kind::Spin, name);
    e.min = min;
    e.max = max;
    e.index = std::clamp(value, min, max);
}

QStringList Sheet::names() const
{
    QStringList all;
    for (const Entry &e : m_entries)
        all.append(e.name);
    return all;
}

const Sheet::Entry &Sheet::entry(const QString &name) const
{
    const auto it = m_index.constFind(name);
    if (it == m_index.cend())
        qFatal("Sheet: there is no field \"%s\"", qPrintable(name));
    return m_entries[std::size_t(*it)];
}

Sheet::Entry &Sheet::entry(const QString &name)
{
    return const_cast<Entry &>(std::as_const(*this).entry(name));
}

Number Sheet::operator[](const QString &name) const
{
    const Entry &e = entry(name);
    switch (e.state) {
    case FieldState::Typed:
        return e.value;
    case FieldState::Computed:
        return m_readsRounded ? Number(shownValue(e.value, e.decimals)) : Number(e.value);
    case FieldState::Empty:
    case FieldState::Invalid:
        break;
    }
    return {};
}

QString Sheet::numberText(long double value, int decimals, QChar separator)
{
    if (!std::isfinite(value))
        return {};
    return QString::fromStdString(formatFieldValue(value, std::clamp(decimals, 0, 10), separator.toLatin1()));
}

bool Sheet::readNumber(const QString &text, QChar separator, long double &value)
{
    const std::string t = text.trimmed().toStdString();
    long double v = 0;
    if (parseNumber(t, separator.toLatin1(), v) != ParseStatus::Ok
        && (separator == QLatin1Char('.') || parseNumber(t, '.', v) != ParseStatus::Ok))
        return false;
    if (!std::isfinite(v))
        return false;
    value = v;
    return true;
}

QString Sheet::text(const QString &name) const
{
    const Entry &e = entry(name);
    switch (e.kind) {
    case Kind::Number:
        switch (e.state) {
        case FieldState::Computed:
            return numberText(e.value, e.decimals, m_separator);
        case FieldState::Empty:
            return {};
        case FieldState::Typed:
        case FieldState::Invalid:
            return e.text;
        }
        break;
    case Kind::Text:
        return e.text;
    case Kind::Choice:
        return e.index >= 0 && e.index < e.items.size() ? e.items.at(e.index) : QString();
    case Kind::Check:
        return e.index ? QStringLiteral("1") : QStringLiteral("0");
    case Kind::Spin:
        return QString::number(e.index);
    }
    return {};
}

void Sheet::set(const QString &name, Number value)
{
    Entry &e = entry(name);
    if (e.kind != Kind::Number)
        qFatal("Sheet: \"%s\" is not a numeric field", qPrintable(name));
    if (dropped(e))
        return;
    e.state = value ? FieldState::Computed : FieldState::Empty;
    e.invalidity = Invalidity::None;
    e.value = value.valueOr(0);
    e.text.clear();
    e.written = true;
}

void Sheet::clear(const QString &name)
{
    Entry &e = entry(name);
    if (e.kind == Kind::Number)
        set(name, Number());
    else
        setText(name, QString());
}

void Sheet::clear(std::initializer_list<const char *> names)
{
    for (const char *name : names)
        clear(QString::fromLatin1(name));
}

void Sheet::setText(const QString &name, const QString &text)
{
    Entry &e = entry(name);
    if (e.kind != Kind::Text)
        qFatal("Sheet: \"%s\" is not a label", qPrintable(name));
    e.text = text;
    e.written = true;
}

void Sheet::setIndex(const QString &name, int index)
{
    Entry &e = entry(name);
    switch (e.kind) {
    case Kind::Choice:
        e.index = index >= 0 && index < e.items.size() ? index : -1;
        break;
    case Kind::Check:
        e.index = index ? 1 : 0;
        break;
    case Kind::Spin:
        e.index = std::clamp(index, e.min, e.max);
        break;
    case Kind::Number:
    case Kind::Text:
        qFatal("Sheet: \"%s\" has no index", qPrintable(name));
    }
    e.written = true;
}

void Sheet::setItems(const QString &name, const QStringList &items, int index)
{
    Entry &e = entry(name);
    if (e.kind != Kind::Choice)
        qFatal("Sheet: \"%s\" is not a choice", qPrintable(name));
    e.items = items;
    e.index = index >= 0 && index < items.size() ? index : -1;
    e.written = true;
}

void Sheet::type(const QString &name, const QString &text)
{
    Entry &e = entry(name);
    if (e.kind != Kind::Number)
        qFatal("Sheet: \"%s\" is not a numeric field", qPrintable(name));
    e.text = text;
    e.invalidity = Invalidity::None;
    long double v = 0;
    if (text.trimmed().isEmpty()) {
        e.state = FieldState::Empty;
        e.text.clear();
    } else if (!readNumber(text, m_separator, v)) {
        e.state = FieldState::Invalid;
        e.invalidity = Invalidity::NotANumber;
    } else if (!e.range.contains(v)) {
        e.state = FieldState::Invalid;
        e.invalidity = Invalidity::OutOfRange;
        e.value = v;
    } else {
        e.state = FieldState::Typed;
        e.value = v;
    }
}

void Sheet::type(const QString &name, long double value)
{
    // The text a user would type for it; the value itself is taken exactly.
    type(name, QString::fromStdString(formatGeneral(value, 18, m_separator.toLatin1())));
    Entry &e = entry(name);
    if (e.state == FieldState::Typed || e.invalidity == Invalidity::OutOfRange)
        e.value = value;
}

QStringList Sheet::takeWritten()
{
    QStringList written;
    for (Entry &e : m_entries)
        if (std::exchange(e.written, false))
            written.append(e.name);
    return written;
}

void Sheet::markAllWritten()
{
    for (Entry &e : m_entries)
        e.written = true;
}

QHash<QString, QString> Sheet::texts() const
{
    QHash<QString, QString> all;
    for (const Entry &e : m_entries)
        all.insert(e.name, text(e.name));
    return all;
}

FieldRange rangeOf(const design::Field &field)
{
    if (field.kind != design::Kind::Input)
        return {};
    return FieldRange{field.min, field.max};
}

Sheet designSheet(const design::Design &d)
{
    using namespace design;
    Sheet sheet;
    sheet.setReadsRounded(d.readsRounded);
    forEachField(d, [&](const Field &f, auto &&...) {
        const QString name = QString::fromLatin1(f.name);
        const FieldRange range = rangeOf(f);
        sheet.addNumber(name, f.decimals, range);
        if (f.kind == Kind::Input && range.contains(f.start))
            sheet.set(name, f.start);
    });
    for (const Note &note : d.notes)
        sheet.addText(QString::fromLatin1(note.name), QString::fromUtf8(note.text));
    for (const Box &box : d.boxes)
        if (box.kind == BoxKind::Pages) {
            QStringList pages;
            for (const Box &page : d.boxes)
                if (page.kind == BoxKind::Page && page.parent && QLatin1String(page.parent) == QLatin1String(box.name))
                    pages.append(QString::fromLatin1(page.name));
            sheet.addChoice(QString::fromLatin1(box.name), pages, 0);
        }
    for (const Control &c : d.controls) {
        const QString name = QString::fromLatin1(c.name);
        QStringList items;
        for (const char *item : c.items)
            items.append(QString::fromUtf8(item));
        for (const Item &button : c.buttons)
            items.append(QString::fromUtf8(button.caption));
        switch (c.kind) {
        case ControlKind::Choice:
        case ControlKind::List:
        case ControlKind::Radios:
            sheet.addChoice(name, items, c.start < items.size() ? c.start : -1);
            break;
        case ControlKind::Check:
            sheet.addCheck(name, c.start != 0);
            break;
        case ControlKind::Spin:
            sheet.addSpin(name, c.start, c.min, c.max);
            break;
        case ControlKind::Line:
            sheet.addText(name);
            break;
        }
    }
    sheet.takeWritten();
    return sheet;
}

} // namespace velmar
