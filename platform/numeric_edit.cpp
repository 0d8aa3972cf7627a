#include "platform/numeric_edit.h"

#include "platform/field_number.h"
#include "platform/number_format.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QLocale>
#include <QStyle>
#include <QSignalBlocker>
#include <QStyleOptionFrame>

#include <cmath>
#include <functional>
#include <utility>

namespace velmar {

NumericEdit::NumericEdit(QWidget *parent, int decimals)
    : QLineEdit(parent)
    , m_separator(QLocale().decimalPoint().at(0))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDecimals(decimals);
    // It opens showing zero, fitted to its room once it has one: at its first
    // resize or change of lettering. Fitted now, to the size every new widget
    // has, it would be fitted again as soon as it is laid out.
    m_computed = 0;
    m_computedKnown = true;
    m_fullText = formatValue(0, m_decimals, m_separator);
    setText(m_fullText);
    m_computedText = text();
    // What the user edits is no longer the value the window set, even when it
    // comes back to the same text (a field emptied by the window, typed into
    // and emptied again holds what was typed last: nothing).
    connect(this, &QLineEdit::textEdited, this, [this] { m_computedText = QString(); });
    keepOnOneLine(this);
}

void keepOnOneLine(QLineEdit *line)
{
    QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString &text) {
        const QString one = pastedOnOneLine(text);
        if (one == text)
            return;
        const int fromEnd = int(text.size()) - line->cursorPosition();
        line->setText(one);
        line->setCursorPosition(std::clamp(int(one.size()) - fromEnd, 0, int(one.size())));
    });
}

void NumericEdit::setDecimals(int decimals)
{
    m_decimals = std::clamp(decimals, 0, 10);
}

void NumericEdit::setDecimalSeparator(QChar sep)
{
    long double v = 0;
    const bool had = tryValue(v);
    m_separator = sep;
    if (had)
        setValue(v);
}

QString NumericEdit::formatValue(long double v, int decimals, QChar sep)
{
    return fieldValueText(v, decimals, sep.toLatin1());
}

bool NumericEdit::parseValue(const QString &text, QChar sep, long double &v)
{
    const std::optional<long double> number = typedNumber(text, sep.toLatin1());
    if (number)
        v = *number;
    return number.has_value();
}

bool NumericEdit::isNumberBeginning(const QString &text, QChar sep)
{
    return isTypedNumberBeginning(text, sep.toLatin1(), groupSeparatorFor(sep.toLatin1()));
}

QChar NumericEdit::groupSeparator() const
{
    return QLatin1Char(groupSeparatorFor(m_separator.toLatin1()));
}

bool NumericEdit::tryValue(long double &v) const
{
    if (showsSetValue() && m_computedKnown && text() != m_fullText) {
        // A value shown in a shorter form is read as it was set, not as the
        // shortened text.
        v = m_computed;
        return true;
    }
    return parseValue(text(), m_separator, v);
}

bool NumericEdit::holdsNumber() const
{
    long double v = 0;
    return tryValue(v);
}

long double NumericEdit::value() const
{
    long double v = 0;
    if (!tryValue(v))
        throw NumericConversionError(text());
    return v;
}

void NumericEdit::setValue(long double v)
{
    if (m_held)
        return;
    if (!std::isfinite(v)) {
        clearValue();
        return;
    }
    m_computed = v;
    m_computedKnown = true;
    m_fullText = formatValue(v, m_decimals, m_separator);
    showFitted();
}

void NumericEdit::clearValue()
{
    if (m_held)
        return;
    m_computed = 0;
    m_computedKnown = false;
    m_fullText = QLatin1String("");
    setText(m_fullText);
    m_computedText = text();
}

int NumericEdit::textWidthAvailable() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // QLineEdit keeps two pixels clear at each side of its text.
    return contents.width() - margins.left() - margins.right() - 4;
}

namespace {

// The value in the longest of its shorter forms that `fits`: fewer decimals,
// then fewer significant digits.
QString shortestFitting(long double v, int decimals, QChar sep, const std::function<bool(const QString &)> &fits)
{
    const QString full = NumericEdit::formatValue(v, decimals, sep);
    if (fits(full))
        return full;
    // Fewer decimals first, as long as the figure keeps a significant digit
    // (0.00004 with no decimals would read as 0)...
    for (int d = std::min(decimals, 10) - 1; d >= 0; --d) {
        const QString shorter = NumericEdit::formatValue(v, d, sep);
        long double back = 0;
        if (NumericEdit::parseValue(shorter, sep, back) && (back != 0 || v == 0) && fits(shorter))
            return shorter;
        if (back == 0 && v != 0)
            break;
    }
    // ... then fewer significant digits, in exponent form where that is shorter.
    QString shortest = full;
    for (int p = 15; p >= 1; --p) {
        const QString g = QString::fromStdString(formatGeneral(v, p, sep.toLatin1()));
        if (fits(g))
            return g;
        shortest = g;
    }
    return shortest;
}

} // namespace

void NumericEdit::showFitted()
{
    if (!m_computedKnown)
        return;
    // As wide as the field shows; in a field the user types into, no more
    // characters than it takes typed, where some form of the value fits them.
    const int room = width() > 0 ? textWidthAvailable() : -1;
    // The same value in the same room, lettering and limits gives the same
    // text: a field that still shows it is not fitted again (a window's
    // opening sizes, letters and fills each field several times over).
    const Fitting fitting{m_computed, m_decimals, m_separator, room, font(), logicalDpiX(), isReadOnly(), m_typingLimit};
    if (m_fitted && *m_fitted == fitting && text() == m_fittedText && m_computedText == m_fittedText)
        return;
    const QFontMetrics metrics = fontMetrics();
    const auto fitsWidth = [&](const QString &text) { return room < 0 || metrics.horizontalAdvance(text) <= room; };
    QString shown = shortestFitting(m_computed, m_decimals, m_separator, [&](const QString &text) {
        return fitsWidth(text) && (isReadOnly() || text.size() <= m_typingLimit);
    });
    if (!fitsWidth(shown) || (!isReadOnly() && shown.size() > m_typingLimit))
        shown = shortestFitting(m_computed, m_decimals, m_separator, fitsWidth);
    setText(shown);
    m_computedText = text();
    m_fitted = fitting;
    m_fittedText = m_computedText;
}

namespace {

int fittingDeferrals = 0;
QList<QPointer<NumericEdit>> &fieldsToRefit()
{
    static QList<QPointer<NumericEdit>> fields;
    return fields;
}

} // namespace

NumericEdit::FittingDeferred::FittingDeferred()
{
    ++fittingDeferrals;
}

NumericEdit::FittingDeferred::~FittingDeferred()
{
    if (--fittingDeferrals > 0)
        return;
    const QList<QPointer<NumericEdit>> fields = std::exchange(fieldsToRefit(), {});
    for (NumericEdit *field : fields) {
        if (!field)
            continue;
        field->m_refitPending = false;
        field->refit();
    }
}

void NumericEdit::refit()
{
    if (fittingDeferrals > 0) {
        if (!m_refitPending) {
            m_refitPending = true;
            fieldsToRefit().append(this);
        }
        return;
    }
    if (showsSetValue() && !m_held)
        showFitted();
}

void NumericEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    refit();
}

void NumericEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        refit();
}

QString NumericEdit::zeroText() const
{
    return formatValue(0, m_decimals, m_separator);
}

bool NumericEdit::showsZero() const
{
    long double v = 1;
    return parseValue(text(), m_separator, v) && v == 0;
}

int NumericEdit::typedDecimals() const
{
    const QString t = text();
    const int sep = int(t.indexOf(m_separator));
    if (sep < 0)
        return 0;
    int n = 0;
    for (int i = sep + 1; i < t.size() && t.at(i).isDigit(); ++i)
        ++n;
    return n;
}

void NumericEdit::insertTyped(const QString &s)
{
    // Whatever is typed goes in: a text that is no number (a letter, a "$", a
    // misplaced sign) or one longer than the typing limit stays as typed, and
    // the window tells of it when the field is left. A beep marks the moment
    // the text stops being (the beginning of) a number.
    const bool wasNumber = isNumberBeginning(text(), m_separator) && text().size() <= m_typingLimit;
    insert(s);
    if (wasNumber && !readsAsTyped())
        QApplication::beep();
}

bool NumericEdit::readsAsTyped() const
{
    return isNumberBeginning(text(), m_separator) && text().size() <= m_typingLimit;
}

bool NumericEdit::isTooLong() const
{
    return text().size() > m_typingLimit && !showsSetValue();
}

void NumericEdit::typeCharacter(QChar c)
{
    const QString t = text();
    const int caret = cursorPosition();
    if (c.isDigit() && !hasSelectedText() && caret == t.size()
        && (t == QLatin1String("0") || t == QLatin1String("-0"))) {
        // A lone zero before the caret is replaced by the digit typed after it.
        setText(t.chopped(1) + c);
        return;
    }
    if (c == m_separator) {
        // A separator at the start of the number gets its leading zero.
        QString before = t;
        const int at = hasSelectedText() ? selectionStart() : caret;
        if (hasSelectedText())
            before.remove(selectionStart(), selectedText().size());
        const QString head = before.left(at);
        insertTyped(head.isEmpty() || head == QLatin1String("-") ? QStringLiteral("0") + m_separator
                                                                  : QString(m_separator));
        return;
    }
    insertTyped(QString(c));
}

void NumericEdit::keyPressEvent(QKeyEvent *event)
{
    const QString textBefore = text();
    editByKey(event);
    if (text() != textBefore)
        m_computedText = QString();   // typed over: no longer the value set
}

void NumericEdit::editByKey(QKeyEvent *event)
{
    const QString typed = event->text();
    if (isReadOnly() || typed.size() != 1 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)
        || !typed.at(0).isPrint()) {
        // Editing, navigation and clipboard keys. What they leave stays, as
        // typed text does (a pasted word is told of when the field is left); a
        // field that may not be empty shows 0 when every character is deleted.
        const QString before = text();
        QLineEdit::keyPressEvent(event);
        if (isReadOnly() || text() == before)
            return;
        if (text().trimmed().isEmpty() && !m_emptyAllowed) {
            setText(QStringLiteral("0"));
            selectAll();
        }
        return;
    }
    typeCharacter(typed.at(0));
}

void NumericEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A click places the caret after the focus came: mousePressEvent selects then.
    if (!isReadOnly() && event->reason() != Qt::MouseFocusReason && showsZero())
        selectAll();
}

void NumericEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // A click into a field that shows only its zero value selects it, whether or
    // not the field had the focus already: there is nothing in it to edit.
    if (!isReadOnly() && event->button() == Qt::LeftButton && showsZero())
        selectAll();
}

void NumericEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Leaving the window for a moment (another window, a message box, a menu)
    // changes nothing; leaving the field does.
    if (isReadOnly() || event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    const QString before = text();
    long double v = 0;
    if (!parseValue(before, m_separator, v)) {
        // A sign or a separator without a digit yet holds nothing; a number
        // with an unfinished group of digits ("2,5") stays as typed, no number.
        const char sep = m_separator.toLatin1();
        const bool noDigit =
            typedShape(before.trimmed().toStdString(), sep, groupSeparatorFor(sep)) == TypedShape::Beginning;
        if (m_emptyAllowed && noDigit)
            setText(QString());
        else if (!m_emptyAllowed && noDigit)
            setValue(0);
    } else if (before.size() <= m_typingLimit
               && (typedDecimals() > m_decimals || before.contains(QLatin1Char('e'), Qt::CaseInsensitive)
                   || before.endsWith(m_separator))) {
        // (A text longer than the field takes stays as typed, to be told of.)
        setValue(v);
    }
    if (text() != before)
        emit normalised();
    emit left();
}

// ---- NumericSpinBox -------------------------------------------------------------

NumericSpinBox::NumericSpinBox(QWidget *parent)
    : QSpinBox(parent)
    , m_separator(QLocale().decimalPoint().at(0))
{
    keepOnOneLine(lineEdit());
    // A text pasted with the menu or dropped that holds no new number counts
    // as one typed (the keys tell of theirs in keyPressEvent).
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        int v = 0;
        if (!m_inKeyPress && (!readsWholeNumber(v) || v == value()))
            emit typedWithoutValue();
    });
}

QString NumericSpinBox::typedText() const
{
    return lineEdit()->text().trimmed();
}

std::optional<long long> NumericSpinBox::wholeNumber(const QString &text, QChar sep)
{
    const std::optional<long double> v = typedNumber(text, sep.toLatin1());
    if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e15L)
        return std::nullopt;
    return static_cast<long long>(*v);
}

bool NumericSpinBox::readsWholeNumber(int &value) const
{
    const std::optional<long long> n = wholeNumber(typedText(), m_separator);
    if (!n || *n < minimum() || *n > maximum())
        return false;
    value = int(*n);
    return true;
}

QValidator::State NumericSpinBox::validate(QString &input, int &) const
{
    // Nothing typed is refused: what is no whole number in range stays
    // "intermediate", as typed.
    const std::optional<long long> n = wholeNumber(input.trimmed(), m_separator);
    return n && *n >= minimum() && *n <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

int NumericSpinBox::valueFromText(const QString &text) const
{
    const std::optional<long long> n = wholeNumber(text.trimmed(), m_separator);
    return n ? int(std::clamp<long long>(*n, minimum(), maximum())) : value();
}

void NumericSpinBox::fixup(QString &) const
{
    // The typed text is never completed or replaced.
}

void NumericSpinBox::focusOutEvent(QFocusEvent *event)
{
    // The spin box would put its last value back in place of a text it cannot
    // take: the text stays as typed, to be told of.
    const QString typed = lineEdit()->text();
    int v = 0;
    const bool takes = readsWholeNumber(v);
    QSpinBox::focusOutEvent(event);
    if (!takes && lineEdit()->text() != typed) {
        const QSignalBlocker quiet(this);
        lineEdit()->setText(typed);
    }
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit committed();
}

void NumericSpinBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        // Undo and Redo take back and bring back what was typed, as in a field.
        const QString before = lineEdit()->text();
        const int valueBefore = value();
        m_inKeyPress = true;
        if (event->matches(QKeySequence::Undo))
            lineEdit()->undo();
        else
            lineEdit()->redo();
        m_inKeyPress = false;
        if (lineEdit()->text() != before && value() == valueBefore)
            emit typedWithoutValue();
        event->accept();
        return;
    }
    int v = 0;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !readsWholeNumber(v)) {
        // The spin box would put its last number back and count it again:
        // the text stays, and the window tells of it (Enter goes on to the
        // window, as it does from a box holding a number).
        event->ignore();
        emit committed();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString before = lineEdit()->text();
    const int valueBefore = value();
    m_inKeyPress = true;
    QSpinBox::keyPressEvent(event);
    m_inKeyPress = false;
    if (enter)
        emit committed();
    else if (lineEdit()->text() != before && value() == valueBefore)
        emit typedWithoutValue();
}

void NumericSpinBox::stepBy(int steps)
{
    // An arrow steps from the last whole number held, and shows the number.
    int v = 0;
    if (!readsWholeNumber(v))
        lineEdit()->setText(textFromValue(value()));
    QSpinBox::stepBy(steps);
}

} // namespace velmar
