#include "core/field_sheet.h"

#include "platform/field_number.h"
#include "platform/number_format.h"

#include <QLocale>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace velmar {

Sheet::Entry &Sheet::add(Kind kind, QAnyStringView view)
{
    const QString name = view.toString();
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

void Sheet::addNumber(QAnyStringView name, int decimals, FieldRange range)
{
    Entry &e = add(Kind::Number, name);
    e.decimals = decimals;
    e.range = range;
}

void Sheet::addText(QAnyStringView name, const QString &text)
{
    add(Kind::Text, name).text = text;
}

void Sheet::addChoice(QAnyStringView name, const QStringList &items, int index)
{
    Entry &e = add(Kind::Choice, name);
    e.items = items;
    e.index = index >= 0 && index < items.size() ? index : -1;
}

void Sheet::addCheck(QAnyStringView name, bool on)
{
    add(Kind::Check, name).index = on ? 1 : 0;
}

void Sheet::addSpin(QAnyStringView name, int value, int min, int max)
{
    Entry &e = add(Kind::Spin, name);
    e.index = std::clamp(value, min, max);
    e.range = {static_cast<long double>(min), static_cast<long double>(max)};
}

void Sheet::addRadios(QAnyStringView name, const QStringList &captions, const QStringList &buttonNames, int index)
{
    addChoice(name, captions, index);
    entry(name).itemNames = buttonNames;
}

void Sheet::addSelection(QAnyStringView name, const QStringList &items, const QList<int> &chosen)
{
    Entry &e = add(Kind::Selection, name);
    e.items = items;
    setChosen(name, chosen);
    e.written = false;
}

void Sheet::addGrid(QAnyStringView name, int columns, int rows)
{
    Entry &e = add(Kind::Grid, name);
    e.columns = std::max(columns, 1);
    e.items = QStringList(qsizetype(std::max(rows, 0)) * e.columns, QString());
    e.index = rows > 0 ? 0 : -1;
}

QString Sheet::cell(QAnyStringView name, int row, int column) const
{
    const Entry &e = entry(name, {Kind::Grid}, "grid");
    const qsizetype at = qsizetype(row) * e.columns + column;
    return row >= 0 && column >= 0 && column < e.columns && at < e.items.size() ? e.items.at(at) : QString();
}

void Sheet::setCell(QAnyStringView name, int row, int column, const QString &text)
{
    Entry &e = entry(name, {Kind::Grid}, "grid");
    const qsizetype at = qsizetype(row) * e.columns + column;
    if (row < 0 || column < 0 || column >= e.columns || at >= e.items.size())
        qFatal("Sheet: the grid \"%s\" has no cell %d, %d", qPrintable(e.name), row, column);
    e.items[at] = text;
    e.written = true;
}

void Sheet::addMoment(QAnyStringView name, MomentParts parts, const QDate &date, const QTime &time)
{
    Entry &e = add(Kind::Moment, name);
    e.parts = parts;
    if (parts != MomentParts::Time)
        e.date = date;
    if (parts != MomentParts::Date)
        e.time = time;
}

void Sheet::addFieldCheck(const QStringList &fields, bool (*holds)(const Sheet &), const QString &message)
{
    for (const QString &field : fields)
        entry(field, {Kind::Number}, "numeric field");
    m_checks.push_back({fields, holds, message});
    applyChecks();
}

void Sheet::addLinked(const QStringList &fields)
{
    const int run = int(m_typedLast.size());
    for (const QString &field : fields)
        entry(field, {Kind::Number}, "numeric field").linked = run;
    m_typedLast.emplace_back();
}

QStringList Sheet::names() const
{
    QStringList all;
    for (const Entry &e : m_entries)
        all.append(e.name);
    return all;
}

const Sheet::Entry &Sheet::entry(QAnyStringView name, std::initializer_list<Kind> kinds, const char *what) const
{
    const auto it = m_index.constFind(name.toString());
    if (it == m_index.cend())
        qFatal("Sheet: there is no field \"%s\"", qPrintable(name.toString()));
    const Entry &e = m_entries[std::size_t(*it)];
    if (kinds.size() > 0 && std::find(kinds.begin(), kinds.end(), e.kind) == kinds.end())
        qFatal("Sheet: \"%s\" is not a %s", qPrintable(name.toString()), what);
    return e;
}

Sheet::Entry &Sheet::entry(QAnyStringView name, std::initializer_list<Kind> kinds, const char *what)
{
    return const_cast<Entry &>(std::as_const(*this).entry(name, kinds, what));
}

bool Sheet::dropped(const Entry &e) const
{
    if (e.name == m_typing && !e.rewritable)
        return true;
    return e.linked >= 0 && m_typedLast[std::size_t(e.linked)] == e.name;
}

Number Sheet::operator[](QAnyStringView name) const
{
    const Entry &e = entry(name);
    switch (e.state) {
    case FieldState::Typed:
        return e.value;
    case FieldState::Computed: {
        if (!m_readsRounded)
            return e.value;
        // The value of the text the field shows (its decimals, or the
        // significant digits of a value that would show as zero).
        long double shown = 0;
        if (readNumber(numberText(e.value, e.decimals, QLatin1Char('.')), QLatin1Char('.'), shown))
            return shown;
        return e.value;
    }
    case FieldState::Empty:
    case FieldState::Invalid:
        break;
    }
    return {};
}

int Sheet::index(QAnyStringView name) const
{
    const Entry &e = entry(name);
    if (e.kind == Kind::Selection)
        return e.chosen.isEmpty() ? -1 : e.chosen.first();
    return e.index;
}

QString Sheet::conflictMessage(QAnyStringView name) const
{
    const Entry &e = entry(name);
    return e.conflict >= 0 ? m_checks[std::size_t(e.conflict)].message : QString();
}

QStringList Sheet::conflictFields(QAnyStringView name) const
{
    const Entry &e = entry(name);
    return e.conflict >= 0 ? m_checks[std::size_t(e.conflict)].fields : QStringList();
}

QString Sheet::typedLast(QAnyStringView name) const
{
    const Entry &e = entry(name);
    return e.linked >= 0 ? m_typedLast[std::size_t(e.linked)] : QString();
}

void Sheet::forgetTyping()
{
    for (QString &name : m_typedLast)
        name.clear();
}

QString Sheet::numberText(long double value, int decimals, QChar separator)
{
    return fieldValueText(value, decimals, separator.toLatin1());
}

bool Sheet::readNumber(const QString &text, QChar separator, long double &value)
{
    const std::optional<long double> v = typedNumber(text, separator.toLatin1());
    if (v)
        value = *v;
    return v.has_value();
}

QString Sheet::momentText(const Entry &e) const
{
    const QLocale locale;
    QString dateFormat = locale.dateFormat(QLocale::LongFormat);
    // The long time form without the zone name.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat).remove(QLatin1Char('t')).trimmed();
    switch (e.parts) {
    case MomentParts::Date:
        return e.date.isValid() ? locale.toString(e.date, dateFormat) : QString();
    case MomentParts::Time:
        return e.time.isValid() ? locale.toString(e.time, timeFormat) : QString();
    case MomentParts::DateTime:
        if (!e.date.isValid() || !e.time.isValid())
            return {};
        return locale.toString(QDateTime(e.date, e.time), dateFormat + QStringLiteral("  ") + timeFormat);
    }
    return {};
}

QString Sheet::text(QAnyStringView name) const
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
        return e.text.isNull() ? chosenText(name) : e.text;
    case Kind::Check:
        return e.index ? QStringLiteral("1") : QStringLiteral("0");
    case Kind::Spin:
        return e.state == FieldState::Invalid ? e.text : QString::number(e.index);
    case Kind::Selection: {
        QStringList chosen;
        for (int i : e.chosen)
            chosen.append(e.items.at(i));
        return chosen.join(QStringLiteral(", "));
    }
    case Kind::Moment:
        return momentText(e);
    case Kind::Grid:
        return e.index < 0 ? QString() : e.items.mid(qsizetype(e.index) * e.columns, e.columns).join(QLatin1Char('\t'));
    }
    return {};
}

QString Sheet::chosenText(QAnyStringView name) const
{
    const Entry &e = entry(name, {Kind::Choice}, "choice");
    return e.index >= 0 && e.index < e.items.size() ? e.items.at(e.index) : QString();
}

void Sheet::set(QAnyStringView name, Number value)
{
    Entry &e = entry(name, {Kind::Number}, "numeric field");
    if (!dropped(e))
        compute(e, value);
}

void Sheet::compute(Entry &e, Number value)
{
    e.state = value ? FieldState::Computed : FieldState::Empty;
    e.invalidity = Invalidity::None;
    e.conflict = -1;
    e.value = value.valueOr(0);
    e.text.clear();
    e.written = true;
    applyChecks();
}

void Sheet::setShown(QAnyStringView name, const QString &text)
{
    Entry &e = entry(name, {Kind::Number}, "numeric field");
    if (dropped(e))
        return;
    readTyped(e, text);
    e.written = true;
    applyChecks();
}

void Sheet::clear(QAnyStringView name)
{
    Entry &e = entry(name);
    switch (e.kind) {
    case Kind::Number:
        set(name, Number());
        break;
    case Kind::Selection:
        setChosen(name, {});
        break;
    case Kind::Moment:
        e.date = QDate();
        e.time = QTime();
        e.written = true;
        break;
    case Kind::Grid:
        e.items.fill(QString());
        e.written = true;
        break;
    case Kind::Text:
    case Kind::Choice:
    case Kind::Check:
    case Kind::Spin:
        setText(name, QString());
        break;
    }
}

void Sheet::clear(std::initializer_list<const char *> names)
{
    for (const char *name : names)
        clear(QString::fromLatin1(name));
}

void Sheet::setText(QAnyStringView name, const QString &text)
{
    Entry &e = entry(name, {Kind::Text}, "label");
    if (e.name == m_typing && !e.rewritable)
        return;
    if (e.text != text)
        e.caret = -1;   // a new text shows with the caret at its end
    e.text = text;
    e.written = true;
}

void Sheet::setCaret(QAnyStringView name, int position)
{
    Entry &e = entry(name, {Kind::Text, Kind::Selection}, "line of text or list of several choices");
    if (e.kind == Kind::Selection)
        e.caret = position >= 0 && position < e.items.size() ? position : -1;
    else if (e.name == m_typing && !e.rewritable)
        return;
    else
        e.caret = std::clamp(position, 0, int(e.text.size()));
    e.written = true;
}

void Sheet::setMask(QAnyStringView name, const QString &mask)
{
    Entry &e = entry(name, {Kind::Text}, "line of text");
    e.mask = mask;
    e.written = true;
}

int Sheet::caret(QAnyStringView name) const
{
    const Entry &e = entry(name);
    if (e.kind == Kind::Selection)
        return e.caret;
    return e.caret < 0 ? int(e.text.size()) : e.caret;
}

void Sheet::setIndex(QAnyStringView name, int index)
{
    Entry &e = entry(name);
    switch (e.kind) {
    case Kind::Choice:
        e.index = index >= 0 && index < e.items.size() ? index : -1;
        e.text = QString();
        break;
    case Kind::Check:
        e.index = index ? 1 : 0;
        break;
    case Kind::Spin:
        if (dropped(e))   // a number being typed into it stands
            return;
        e.index = std::clamp(index, int(e.range.min), int(e.range.max));
        e.state = FieldState::Empty;
        e.invalidity = Invalidity::None;
        e.text.clear();
        break;
    case Kind::Selection:
        setChosen(name, {index});
        return;
    case Kind::Grid:
        e.index = index >= 0 && index < e.items.size() / e.columns ? index : -1;
        break;
    case Kind::Number:
    case Kind::Text:
    case Kind::Moment:
        qFatal("Sheet: \"%s\" has no index", qPrintable(name.toString()));
    }
    e.written = true;
}

void Sheet::setItems(QAnyStringView name, const QStringList &items, int index)
{
    Entry &e = entry(name, {Kind::Choice, Kind::Selection}, "choice");
    if (e.kind == Kind::Selection && e.items != items)
        e.caret = -1;
    e.items = items;
    setIndex(name, index);
}

void Sheet::setEditText(QAnyStringView name, const QString &text)
{
    Entry &e = entry(name, {Kind::Choice}, "choice");
    const int item = int(e.items.indexOf(text));
    if (item >= 0) {
        e.index = item;
        e.text = QString();
    } else {
        e.text = text.isNull() ? QStringLiteral("") : text;
    }
    e.written = true;
}

void Sheet::setDecimals(QAnyStringView name, int decimals)
{
    Entry &e = entry(name, {Kind::Number}, "numeric field");
    e.decimals = std::clamp(decimals, 0, 10);
    e.written = true;
}

void Sheet::setLimits(QAnyStringView name, int min, int max)
{
    Entry &e = entry(name, {Kind::Spin}, "spin box");
    max = std::max(min, max);
    e.range = {static_cast<long double>(min), static_cast<long double>(max)};
    if (!dropped(e))
        e.index = std::clamp(e.index, min, max);
    e.written = true;
}

void Sheet::setChosen(QAnyStringView name, const QList<int> &indexes)
{
    Entry &e = entry(name, {Kind::Selection}, "list of several choices");
    e.chosen.clear();
    for (int i : indexes)
        if (i >= 0 && i < e.items.size() && !e.chosen.contains(i))
            e.chosen.append(i);
    std::sort(e.chosen.begin(), e.chosen.end());
    e.written = true;
}

void Sheet::setDate(QAnyStringView name, const QDate &date)
{
    Entry &e = entry(name, {Kind::Moment}, "date");
    if (e.parts == MomentParts::Time)
        qFatal("Sheet: \"%s\" holds no date", qPrintable(name.toString()));
    e.date = date;
    e.written = true;
}

void Sheet::setTime(QAnyStringView name, const QTime &time)
{
    Entry &e = entry(name, {Kind::Moment}, "time");
    if (e.parts == MomentParts::Date)
        qFatal("Sheet: \"%s\" holds no time", qPrintable(name.toString()));
    e.time = time;
    e.written = true;
}

void Sheet::setColour(QAnyStringView name, design::Colour colour)
{
    Entry &e = entry(name);
    e.colour = colour;
    e.written = true;
}

void Sheet::setBold(QAnyStringView name, bool bold)
{
    Entry &e = entry(name);
    e.bold = bold;
    e.written = true;
}

void Sheet::setHint(QAnyStringView name, const QString &hint)
{
    Entry &e = entry(name);
    e.hint = hint;
    e.hintChanged = true;
    e.written = true;
}

Invalidity Sheet::judged(const QString &text, const FieldRange &range, bool whole, long double &v) const
{
    if (!readNumber(text, m_separator, v))
        return Invalidity::NotANumber;
    if (whole && v != std::floor(v))
        return Invalidity::NotWhole;
    return range.contains(v) ? Invalidity::None : Invalidity::OutOfRange;
}

void Sheet::readTyped(Entry &e, const QString &text, bool byUser)
{
    e.text = text;
    e.conflict = -1;
    long double v = 0;
    if (text.trimmed().isEmpty()) {
        e.state = FieldState::Empty;
        e.invalidity = Invalidity::None;
        e.text.clear();
        return;
    }
    const bool tooLong = byUser && e.typingLimit > 0 && text.size() > e.typingLimit;
    e.invalidity = tooLong ? Invalidity::TooLong : judged(text, e.range, false, v);
    e.state = e.invalidity == Invalidity::None ? FieldState::Typed : FieldState::Invalid;
    if (e.invalidity == Invalidity::None || e.invalidity == Invalidity::OutOfRange)
        e.value = v;
}

void Sheet::type(QAnyStringView name, const QString &text)
{
    Entry &e = entry(name, {Kind::Number}, "numeric field");
    // A linked field whose text the user changed is the one typed last.
    if (e.linked >= 0 && text != this->text(name))
        m_typedLast[std::size_t(e.linked)] = name.toString();
    readTyped(e, text, true);
    applyChecks();
}

void Sheet::typeWholeNumber(QAnyStringView name, const QString &text)
{
    Entry &e = entry(name, {Kind::Spin}, "spin box");
    long double v = 0;
    // A box emptied: its range says what it takes.
    e.invalidity = text.trimmed().isEmpty() ? Invalidity::OutOfRange : judged(text, e.range, true, v);
    const bool whole = e.invalidity == Invalidity::None;
    e.state = whole ? FieldState::Empty : FieldState::Invalid;
    e.text = whole ? QString() : text;
    if (whole)
        e.index = int(v);
}

void Sheet::setTypingLimit(QAnyStringView name, int characters)
{
    Entry &e = entry(name, {Kind::Number, Kind::Text}, "numeric field or line");
    e.typingLimit = std::max(0, characters);
}

bool Sheet::isTooLong(QAnyStringView name) const
{
    const Entry &e = entry(name);
    if (e.kind == Kind::Number)
        return e.invalidity == Invalidity::TooLong;
    return e.typingLimit > 0 && e.text.size() > e.typingLimit;
}

void Sheet::type(QAnyStringView name, long double value)
{
    // The text a user would type for it; the value itself is taken exactly.
    // (Its digits are no characters the user typed: no typing limit.)
    type(name, QString::fromStdString(formatGeneral(value, 18, m_separator.toLatin1())));
    Entry &e = entry(name);
    if (e.invalidity == Invalidity::TooLong)
        readTyped(e, e.text);
    if (e.state == FieldState::Typed || e.invalidity == Invalidity::OutOfRange)
        e.value = value;
    applyChecks();
}

void Sheet::applyChecks()
{
    if (m_checks.empty())
        return;
    // Every field is judged afresh: a conflict holds only while its check fails.
    for (Entry &e : m_entries)
        if (e.invalidity == Invalidity::Conflict) {
            e.state = FieldState::Typed;
            e.invalidity = Invalidity::None;
            e.conflict = -1;
        }
    for (std::size_t i = 0; i < m_checks.size(); ++i) {
        const FieldCheck &check = m_checks[i];
        const bool known = std::all_of(check.fields.begin(), check.fields.end(),
                                       [this](const QString &f) { return (*this)[f].known(); });
        if (!known || !check.holds || check.holds(*this))
            continue;
        for (const QString &f : check.fields) {
            Entry &e = entry(f);
            if (e.state == FieldState::Typed) {
                e.state = FieldState::Invalid;
                e.invalidity = Invalidity::Conflict;
                e.conflict = int(i);
            }
        }
    }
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

FieldTexts Sheet::reportTexts() const
{
    FieldTexts t;
    for (const Entry &e : m_entries) {
        t.set(e.name, e.reportsChosen ? chosenText(e.name) : text(e.name));
        for (int i = 0; i < e.itemNames.size(); ++i)
            t.set(e.itemNames.at(i), i == e.index ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return t;
}

namespace {

const QString DateKeyFormat = QStringLiteral("yyyy-MM-dd");
const QString TimeKeyFormat = QStringLiteral("HH:mm:ss");

} // namespace

QString Sheet::settingText(QAnyStringView name) const
{
    const Entry &e = entry(name);
    switch (e.kind) {
    case Kind::Number:
        switch (e.state) {
        case FieldState::Computed:
            return numberText(e.value, e.decimals, QLatin1Char('.'));
        case FieldState::Typed:
            return QString::fromStdString(formatGeneral(e.value, 18, '.'));
        case FieldState::Empty:
        case FieldState::Invalid:
            return {};
        }
        break;
    case Kind::Text:
        return e.text;
    case Kind::Choice:
    case Kind::Check:
    case Kind::Spin:   // the last number the box took
        return QString::number(e.index);
    case Kind::Selection: {
        QStringList indexes;
        for (int i : e.chosen)
            indexes.append(QString::number(i));
        return indexes.join(QLatin1Char(','));
    }
    case Kind::Moment:
        switch (e.parts) {
        case MomentParts::Date:
            return e.date.toString(DateKeyFormat);
        case MomentParts::Time:
            return e.time.toString(TimeKeyFormat);
        case MomentParts::DateTime:
            return e.date.toString(DateKeyFormat) + QLatin1Char(' ') + e.time.toString(TimeKeyFormat);
        }
        break;
    case Kind::Grid:
        break;
    }
    return {};
}

bool Sheet::takeSetting(QAnyStringView name, const QString &stored)
{
    Entry &e = entry(name);
    switch (e.kind) {
    case Kind::Number: {
        // Written with "."; an older file may hold the user's separator.
        std::optional<long double> v = typedNumber(stored, '.');
        if (!v)
            v = typedNumber(stored, m_separator.toLatin1());
        if (!v || !e.range.contains(*v))
            return false;
        compute(e, *v);
        return true;
    }
    case Kind::Text:
        e.text = stored;
        e.written = true;
        return true;
    case Kind::Choice:
    case Kind::Check:
    case Kind::Spin: {
        bool ok = false;
        const int index = stored.toInt(&ok);
        const bool fits = e.kind == Kind::Choice ? index >= 0 && index < e.items.size()
                          : e.kind == Kind::Spin ? e.range.contains(index)
                                                 : index == 0 || index == 1;
        if (!ok || !fits)
            return false;
        setIndex(name, index);
        return true;
    }
    case Kind::Selection: {
        QList<int> indexes;
        for (const QString &part : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int i = part.trimmed().toInt(&ok);
            if (!ok || i < 0 || i >= e.items.size())
                return false;
            indexes.append(i);
        }
        setChosen(name, indexes);
        return true;
    }
    case Kind::Moment: {
        const QStringList parts = stored.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QDate date = e.parts == MomentParts::Time || parts.isEmpty() ? QDate()
                                                                          : QDate::fromString(parts.first(), DateKeyFormat);
        const QTime time = e.parts == MomentParts::Date || parts.isEmpty() ? QTime()
                                                                          : QTime::fromString(parts.last(), TimeKeyFormat);
        if ((e.parts != MomentParts::Time && !date.isValid()) || (e.parts != MomentParts::Date && !time.isValid()))
            return false;
        e.date = date;
        e.time = time;
        e.written = true;
        return true;
    }
    case Kind::Grid:
        break;
    }
    return false;
}

FieldRange rangeOf(const design::Field &field)
{
    if (field.kind != design::Kind::Input)
        return {};
    return FieldRange{field.min, field.max};
}

void Sheet::typeSearch(QAnyStringView name, const QString &typed)
{
    entry(name, {Kind::Choice}, "list").search = typed;
}

void Sheet::forgetSearch(QAnyStringView name)
{
    Entry &e = entry(name, {Kind::Choice}, "list");
    e.search.clear();
    e.written = true;
}

} // namespace velmar
