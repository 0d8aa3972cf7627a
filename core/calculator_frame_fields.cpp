// The adapters of the rows typed into character by character: numeric fields,
// lines and pages of text (calculator_frame_kinds.h).

#include "core/calculator_frame_kinds.h"
#include "core/field_messages.h"

#include "platform/field_number.h"
#include "platform/numeric_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <optional>
#include <utility>

namespace velmar::frame {

namespace {

using namespace design;

bool isEnter(const QKeyEvent *press)
{
    return press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter;
}

// ---- Numeric fields ---------------------------------------------------------------------

void pullNumber(QWidget *w, Sheet &s, const QString &name)
{
    auto *edit = static_cast<NumericEdit *>(w);
    if (edit->decimals() != s.decimals(name))
        s.setDecimals(name, edit->decimals());
    // A value the window set is kept unrounded; an empty field is empty
    // whoever emptied it (the user, after a text the sheet still holds).
    if (edit->showsSetValue() && !edit->text().isEmpty())
        return;
    const QString typed = edit->text().trimmed();
    // A sign or a separator without a digit yet holds no value; anything else
    // is what the user typed, a number or not ("2,5" is none: it is invalid).
    const char sep = edit->decimalSeparator().toLatin1();
    const bool noDigit = typedShape(typed.toStdString(), sep, groupSeparatorFor(sep)) == TypedShape::Beginning;
    s.type(name, noDigit ? QString() : typed);
}

void pushNumber(QWidget *w, const Sheet &s, const QString &name)
{
    auto *edit = static_cast<NumericEdit *>(w);
    // A handler gave the field other decimals: its value is shown with them below.
    edit->setDecimals(s.decimals(name));
    if (name == s.typingField() || edit->isTextHeld())
        return;
    switch (s.state(name)) {
    case FieldState::Computed:
        edit->setValue(*s[name]);
        break;
    case FieldState::Empty:
        edit->clearValue();
        break;
    case FieldState::Typed:
    case FieldState::Invalid:
        if (edit->text() != s.text(name))
            edit->setText(s.text(name));
        break;
    }
}

QString numberText(const NumericEdit *number)
{
    return number->showsSetValue() ? number->setValueText() : number->text();
}

void emptyNumber(Sheet &s, const QString &name)
{
    s.clear(name);
}

// An input's key releases run its key-up handlers, its rounding on leaving
// runs them too (key 0), and a value out of range is told of when it is left,
// after the focus has moved, so the message box does not stand in its way.
void bindNumber(QWidget *w, FrameHooks &window)
{
    auto *edit = static_cast<NumericEdit *>(w);
    edit->setEmptyAllowed(true);
    if (!window.inputs().contains(edit->objectName()))
        return;
    QWidget *context = window.window();
    edit->installEventFilter(context);
    QObject::connect(edit, &NumericEdit::normalised, context, [&window, edit] { window.keyReleased(edit, 0, false); });
    QObject::connect(edit, &NumericEdit::left, context,
                     [&window, edit] { whenIdle(window, edit, [&window](QWidget *field) { window.left(field); }); });
}

// Enter tells of a value the field cannot take.
bool numberKeys(QWidget *w, QEvent *event, FrameHooks &window)
{
    if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event)) && !window.running()) {
        window.pull();
        window.tellInvalid(w->objectName());
    }
    return false;
}

// ---- Lines and pages of text -------------------------------------------------------------------

// A line's typed-text rule (design::Control::typed) on each change the user
// makes. The line holds the changed text already when it asks, so the text
// before is taken as each event comes to it (a key, its menu, a drop).
class TypedTextRule final : public QValidator {
public:
    TypedTextRule(QLineEdit *line, TypedRule rule)
        : QValidator(line)
        , m_line(line)
        , m_rule(rule)
    {
        line->installEventFilter(this);
    }
    State validate(QString &input, int &caret) const override
    {
        return m_rule(input, caret, m_before) ? Acceptable : Invalid;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            m_before = m_line->text();
        return false;
    }

private:
    QLineEdit *m_line;
    TypedRule m_rule;
    QString m_before;
};

QWidget *buildLine(const design::Line &row, QWidget *parent)
{
    auto *line = new QLineEdit(parent);
    keepOnOneLine(line);
    line->setReadOnly(row.readOnly);
    if (row.readOnly)
        line->setFocusPolicy(Qt::ClickFocus);
    if (row.align != Align::Design)
        line->setAlignment(toAlignment(row.align));
    takeOnlyPattern(line, row.pattern);
    if (row.typed)
        line->setValidator(new TypedTextRule(line, row.typed));
    // No limit cuts or refuses what is typed or pasted: a text longer than
    // the line takes (row.maxLength) is kept, converts nothing, and is told of
    // when the line is left (tellStrayCharacters).
    return line;
}

// The next time the line gets the focus, it takes it as ever (its own and
// the window's watchers see it), and then nothing of its text stands selected.
class UnselectedOnFocus final : public QObject {
public:
    explicit UnselectedOnFocus(QLineEdit *line)
        : QObject(line)
    {
        line->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        static_cast<QLineEdit *>(watched)->deselect();
        deleteLater();
        return true;
    }
};

} // namespace

bool selectLine(QWidget *w, Selection how)
{
    auto *line = static_cast<QLineEdit *>(w);
    if (how == Selection::Whole)
        line->selectAll();
    else if (line->hasFocus())
        line->deselect();
    else
        new UnselectedOnFocus(line);
    return true;
}

namespace {

bool editLine(QWidget *w, QObject *context, const std::function<void()> &edited)
{
    QObject::connect(static_cast<QLineEdit *>(w), &QLineEdit::textEdited, context, edited);
    return true;
}

// The character a line's edit mask shows in a blank position.
QChar maskBlank(const QString &mask)
{
    const qsizetype semicolon = mask.lastIndexOf(QLatin1Char(';'));
    return semicolon >= 0 && semicolon + 1 < mask.size() ? mask.at(semicolon + 1) : QLatin1Char(' ');
}

// A line's text on the sheet: with an edit mask, what it shows, a blank
// position as a space (its own text leaves the blanks out).
QString lineText(const QLineEdit *line, const QString &mask)
{
    if (mask.isEmpty())
        return line->text();
    return line->displayText().replace(maskBlank(mask), QLatin1Char(' '));
}

void setLineText(QLineEdit *line, const QString &mask, const QString &text)
{
    if (mask.isEmpty()) {
        line->setText(text);
        return;
    }
    // Position by position: the line's own setText would close up the blank
    // positions.
    line->setText(QString());
    const QChar blank = maskBlank(mask);
    for (int i = 0; i < int(text.size()) && i < int(line->displayText().size()); ++i)
        if (text.at(i) != QLatin1Char(' ') && line->displayText().at(i) == blank) {
            line->setCursorPosition(i);
            line->insert(text.at(i));
        }
}

void pullLine(QWidget *w, Sheet &s, const QString &name)
{
    const auto *line = static_cast<QLineEdit *>(w);
    s.setText(name, lineText(line, s.mask(name)));
    s.setCaret(name, line->cursorPosition());
}

void pushLine(QWidget *w, const Sheet &s, const QString &name)
{
    auto *line = static_cast<QLineEdit *>(w);
    const QString mask = s.mask(name);
    // The mask a handler gave it; the property keeps it as given (the line's
    // own form leaves out a blank that is a space).
    if (line->property("sheetMask").toString() != mask) {
        line->setInputMask(mask);
        line->setProperty("sheetMask", mask);
    }
    if (name == s.typingField()) {
        if (lineText(line, mask) == s.text(name))
            return;
        // The window rewrote the line being typed in: the caret stays by the
        // characters after it.
        const int fromEnd = int(line->text().size()) - line->cursorPosition();
        setLineText(line, mask, s.text(name));
        line->setCursorPosition(std::max(0, int(line->text().size()) - fromEnd));
        return;
    }
    if (lineText(line, mask) != s.text(name))
        setLineText(line, mask, s.text(name));
    if (line->cursorPosition() != s.caret(name))
        line->setCursorPosition(s.caret(name));
}

// What a line or a page of text takes of typing, as its row says.
struct Typing {
    const char *accepts = nullptr;   // the characters it takes (null: any)
    const char *refusal = nullptr;
    int most = 0;                    // a line that tells of a text longer than this (0: none)
    TypedRule typed = nullptr;
};

std::optional<Typing> typingOf(const FrameHooks &window, const QString &name)
{
    const Control *row = window.row(name);
    if (const auto *line = row ? std::get_if<design::Line>(row) : nullptr)
        return Typing{line->accepts, line->refusal, line->maxIsValue || line->readOnly ? 0 : line->maxLength,
                      line->typed};
    if (const auto *text = row ? std::get_if<design::Text>(row) : nullptr)
        return Typing{text->accepts, text->refusal};
    return std::nullopt;
}

// A key that types a character the row does not take (its `accepts`): it
// goes in with a beep, and is told of when the line is left or on Enter.
bool refusesKey(const Typing &row, const QKeyEvent *press)
{
    const QString typed = press->text();
    return row.accepts && typed.size() == 1 && typed.at(0).isPrint()
           && !(press->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
           && !QString::fromUtf8(row.accepts).contains(typed);
}

// The first character of a text that the row does not take.
QString strayCharacter(const Typing &row, const QString &text)
{
    if (!row.accepts)
        return {};
    const QString accepted = QString::fromUtf8(row.accepts);
    for (const QChar c : text)
        if (!accepted.contains(c) && c != QLatin1Char('\n'))
            return QString(c);
    return {};
}

QWidget *buildText(const design::Text &row, QWidget *parent)
{
    auto *text = new QPlainTextEdit(parent);
    text->setReadOnly(row.readOnly);
    text->setTabChangesFocus(true);
    if (!row.wraps) {
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    if (row.readOnly)
        text->setFocusPolicy(Qt::ClickFocus);
    if (row.maxLength > 0) {
        const int most = row.maxLength;
        QObject::connect(text, &QPlainTextEdit::textChanged, text, [text, most] {
            const QString t = text->toPlainText();
            if (t.size() <= most)
                return;
            QTextCursor caret = text->textCursor();
            const int at = caret.position();
            text->setPlainText(t.left(most));
            caret.setPosition(std::min(at, most));
            text->setTextCursor(caret);
        });
    }
    return text;
}

void pullText(QWidget *w, Sheet &s, const QString &name)
{
    s.setText(name, static_cast<QPlainTextEdit *>(w)->toPlainText());
}

void pushText(QWidget *w, const Sheet &s, const QString &name)
{
    auto *text = static_cast<QPlainTextEdit *>(w);
    if (text->toPlainText() == s.text(name))
        return;
    const int fromEnd = int(text->toPlainText().size()) - text->textCursor().position();
    text->setPlainText(s.text(name));
    if (name != s.typingField())
        return;
    // The page being typed in keeps its caret by the characters after it.
    QTextCursor caret = text->textCursor();
    caret.setPosition(std::max(0, int(text->toPlainText().size()) - fromEnd));
    text->setTextCursor(caret);
}

bool shownText(const QWidget *w, QString &text)
{
    return shownAs<QPlainTextEdit, &QPlainTextEdit::toPlainText>(w, text)
           || shownAs<QTextEdit, &QTextEdit::toPlainText>(w, text);
}

// What a line that takes only some characters keeps: the text whose stray
// characters were told of, and the character typed since that it does not take.
class StrayCharacters final : public QObject {
public:
    explicit StrayCharacters(QObject *line)
        : QObject(line)
    {
    }
    QString told;
    QString typed;
};

// The text a line told of is forgotten when the line holds another.
void forgetToldUnless(QWidget *line, const QString &text)
{
    if (StrayCharacters *kept = keptBy<StrayCharacters>(line); kept && kept->told != text)
        kept->told.clear();
}

// A line that takes only some characters (design::Control::accepts): the
// first character of its text that it does not take, or one typed that the
// window's handler has taken out again, told of once for a text; then a
// text longer than the line takes, told of once too.
void tellStrayCharacters(QWidget *line, FrameHooks &window)
{
    const QString name = line->objectName();
    const std::optional<Typing> row = typingOf(window, name);
    if (!row || !(row->accepts || row->most > 0) || !window.sheet().contains(name))
        return;
    window.pull();
    const QString text = window.sheet().text(name);
    QString stray = strayCharacter(*row, text);
    if (stray.isEmpty() && row->most > 0 && text.size() > row->most) {
        StrayCharacters &kept = keptFor<StrayCharacters>(line);
        kept.typed.clear();
        if (kept.told == text)
            return;   // once for a text
        kept.told = text;
        window.dropMessages(name);
        window.tell(tooLongMessage(window.fieldName(name), row->most));
        return;
    }
    // A character typed that the window's handler has taken out again is
    // told of all the same: no key goes in silence.
    StrayCharacters *kept = keptBy<StrayCharacters>(line);
    const QString typed = kept ? std::exchange(kept->typed, QString()) : QString();
    if (stray.isEmpty()) {
        if (kept)
            kept->told.clear();
        if (typed.isEmpty())
            return;
        stray = typed;
    } else if (kept && kept->told == text && typed.isEmpty()) {
        return;   // once for a text
    }
    keptFor<StrayCharacters>(line).told = text;
    // What the line's handler held for this typing says less: it is dropped.
    window.dropMessages(name);
    window.tell(row->refusal ? QString::fromUtf8(row->refusal)
                             : QStringLiteral("\"%1\" cannot be typed here: %2 takes only %3.")
                                   .arg(stray, window.fieldName(name), QString::fromUtf8(row->accepts)));
}

void bindTyped(QWidget *w, FrameHooks &window)
{
    w->installEventFilter(window.window());
    // A text told of is told again once the line has held another in between
    // (the user mended it; see typedKeys for a text the window wrote).
    if (auto *line = qobject_cast<QLineEdit *>(w))
        QObject::connect(line, &QLineEdit::textEdited, window.window(), [line](const QString &text) {
            forgetToldUnless(line, text);
        });
    // A change the line's typed-text rule refuses is told at once where its
    // row gives a message: the key is gone, nothing is left to tell of later.
    const std::optional<Typing> row = typingOf(window, w->objectName());
    if (auto *line = qobject_cast<QLineEdit *>(w); line && row && row->typed && row->refusal)
        QObject::connect(line, &QLineEdit::inputRejected, window.window(),
                         [&window, message = QString::fromUtf8(row->refusal)] { window.tell(message); });
}

// A character the line does not take goes in with a beep, and is told of
// when the line is left or on Enter.
bool typedKeys(QWidget *w, QEvent *event, FrameHooks &window)
{
    const QString name = w->objectName();
    const std::optional<Typing> row = typingOf(window, name);
    if (!row)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        // The window may have written the line since it was told of.
        if (const auto *line = qobject_cast<const QLineEdit *>(w))
            forgetToldUnless(w, line->text());
        if (refusesKey(*row, press)) {
            QApplication::beep();
            keptFor<StrayCharacters>(w).typed = press->text();
        }
        if (isEnter(press))
            tellStrayCharacters(w, window);
    }
    if (event->type() == QEvent::FocusOut && leftForAnother(event))
        whenIdle(window, w, [&window](QWidget *line) { tellStrayCharacters(line, window); });
    return false;
}

} // namespace

const KindAdapter NumberKind{.kind = "numeric field", .pull = pullNumber, .push = pushNumber,
                             .surface = Surface::Editor, .shown = shownAs<NumericEdit, numberText>, .bind = bindNumber,
                             .keys = numberKeys, .empty = emptyNumber, .select = selectLine};
const KindAdapter LineKind{.kind = "line of text", .build = built<design::Line, buildLine>, .pull = pullLine,
                           .push = pushLine, .surface = Surface::Editor, .shown = shownAs<QLineEdit, &QLineEdit::text>,
                           .bind = bindTyped, .keys = typedKeys, .edit = editLine, .select = selectLine};
const KindAdapter TextKind{.kind = "text", .build = built<design::Text, buildText>, .pull = pullText, .push = pushText,
                           .surface = Surface::Editor, .shown = shownText, .bind = bindTyped, .keys = typedKeys};

void takeOnlyPattern(QWidget *control, const char *pattern)
{
    if (!pattern)
        return;
    auto *validator = new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), control);
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->setValidator(validator);
    else if (auto *box = qobject_cast<QComboBox *>(control))
        box->setValidator(validator);
}

bool leftForAnother(const QEvent *focusOut)
{
    const auto reason = static_cast<const QFocusEvent *>(focusOut)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void whenIdle(FrameHooks &window, QWidget *control, const std::function<void(QWidget *)> &step)
{
    QTimer::singleShot(0, window.window(), [&window, control = QPointer<QWidget>(control), step] {
        if (control && window.idle())
            step(control);
    });
}

void holdText(QWidget *control, bool held)
{
    if (auto *number = qobject_cast<NumericEdit *>(control))
        number->holdText(held);
}

void keepingInvalidFields(Sheet &s, const FrameHooks &window, const std::function<void()> &work)
{
    // An input field holding a text it cannot take, a line holding more than
    // it takes: both still to be told of.
    QHash<QString, QString> kept;
    for (const QString &name : s.names())
        if (const KindAdapter *kind = window.kindOf(name);
            (kind == &NumberKind && window.inputs().contains(name) && s.state(name) == FieldState::Invalid)
            || (kind == &LineKind && s.isTooLong(name)))
            kept.insert(name, s.text(name));
    work();
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        if (s.text(it.key()) != it.value() && window.kindOf(it.key()) == &NumberKind)
            s.type(it.key(), it.value());
        else if (s.text(it.key()) != it.value())
            s.setText(it.key(), it.value());
}

} // namespace velmar::frame
