#include "core/calculator_frame_kinds.h"

#include "core/calculator_frame.h"
#include "core/design_texts.h"

#include "core/window_fonts.h"

#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QVariant>

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

namespace velmar {

namespace frame {

namespace {

using namespace design;

[[noreturn]] void namedTwice(const char *className, const char *name)
{
    qFatal("%s: the design names \"%s\" twice (or not at all)", className, name ? name : "");
}

QRect toRect(const Rect &r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

// How a control of the table takes the focus, where its row says otherwise
// than its kind.
void setFocusRule(QWidget *control, Focus focus)
{
    if (focus == Focus::Click)
        control->setFocusPolicy(Qt::ClickFocus);
    else if (focus == Focus::None)
        control->setFocusPolicy(Qt::NoFocus);
}

QVariant toVariant(const QtValue &value)
{
    switch (value.type()) {
    case QtValue::Bool:
        return value.toBool();
    case QtValue::Int:
        return value.toInt();
    case QtValue::Text:
        return QString::fromUtf8(value.text());
    case QtValue::None:
        break;
    }
    return {};
}

// The Qt properties a row sets on its control. A name the widget's class does
// not declare is refused: setProperty would keep it as a dynamic property that
// does nothing, and the row's mistake would pass unseen.
void setQtProperties(QWidget *control, std::span<const QtProperty> properties, const char *className)
{
    for (const QtProperty &p : properties) {
        if (!p.name)
            break;
        const char *widgetClass = control->metaObject()->className();
        if (control->metaObject()->indexOfProperty(p.name) < 0)
            qFatal("%s: \"%s\" (a %s) has no Qt property \"%s\"", className, qPrintable(control->objectName()),
                   widgetClass, p.name);
        // No value would set the property to its type's empty one (a false,
        // a zero) unseen.
        if (p.value.type() == QtValue::None || !control->setProperty(p.name, toVariant(p.value)))
            qFatal("%s: the Qt property \"%s\" of \"%s\" (a %s) does not take the value the design gives",
                   className, p.name, qPrintable(control->objectName()), widgetClass);
    }
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &rect,
                  Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setAlignment(alignment);
    return label;
}

// A button as the frame's own and the design's are made: Enter in a field
// presses none of them.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QString &hint)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    // Enter in a field presses nothing; only Esc has a meaning of its own.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// The entry of a kind that is one text of its widget (a button's caption, a
// group's), or one index (the page in front, a slider's place).
template <class Widget, QString (Widget::*Get)() const>
void pullWidgetText(QWidget *w, Sheet &s, const QString &name)
{
    s.setText(name, (static_cast<Widget *>(w)->*Get)());
}
template <class Widget, void (Widget::*Set)(const QString &)>
void pushWidgetText(QWidget *w, const Sheet &s, const QString &name)
{
    (static_cast<Widget *>(w)->*Set)(s.text(name));
}
template <class Widget, int (Widget::*Get)() const>
void pullWidgetIndex(QWidget *w, Sheet &s, const QString &name)
{
    s.setIndex(name, (static_cast<Widget *>(w)->*Get)());
}
template <class Widget, void (Widget::*Set)(int)>
void pushWidgetIndex(QWidget *w, const Sheet &s, const QString &name)
{
    (static_cast<Widget *>(w)->*Set)(s.index(name));
}

// ---- Labels and captions ------------------------------------------------------------------

// A note's caption with an accelerator ("C&lear": "&" before the letter, "&&"
// for an ampersand) shows the letter underlined, as a button's caption does.
// A note with a buddy underlines it itself (and Alt and the letter reach the
// buddy); one without shows it drawn as rich text, which takes no key: the
// letter stays the accelerator of the button the note names. The caption as
// written is kept beside it, for the sheet.
constexpr const char *CaptionProperty = "noteCaption";

QString acceleratorMarkup(const QString &caption)
{
    QString markup;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u'&') {
            markup += QString(caption.at(i)).toHtmlEscaped();
        } else if (++i < caption.size()) {
            const QString letter = QString(caption.at(i)).toHtmlEscaped();
            markup += caption.at(i) == u'&' ? letter : QStringLiteral("<u>") + letter + QStringLiteral("</u>");
        }
    }
    return markup;
}

void showCaption(QLabel *label, const QString &caption)
{
    label->setProperty(CaptionProperty, caption);
    label->setText(acceleratorMarkup(caption));
}

void pullLabel(QWidget *w, Sheet &s, const QString &name)
{
    const QVariant caption = w->property(CaptionProperty);
    s.setText(name, caption.isValid() ? caption.toString() : static_cast<QLabel *>(w)->text());
}

void pushLabel(QWidget *w, const Sheet &s, const QString &name)
{
    auto *label = static_cast<QLabel *>(w);
    if (label->property(CaptionProperty).isValid())
        showCaption(label, s.text(name));
    else
        label->setText(s.text(name));
}

void emptyLabel(Sheet &s, const QString &name)
{
    s.setText(name, QString());
}

// ---- Page controls --------------------------------------------------------------------------

// A page chosen: the focus to its first input, unless it is on the page already.
void bindPages(QWidget *w, FrameHooks &hooks)
{
    auto *pc = static_cast<PageControl *>(w);
    QWidget *window = hooks.window();
    QObject::connect(pc, &PageControl::currentChanged, window, [window, pc] {
        QWidget *page = pc->currentPage();
        if (!page || (window->focusWidget() && page->isAncestorOf(window->focusWidget())))
            return;
        for (QWidget *c = window->nextInFocusChain(); c && c != window; c = c->nextInFocusChain())
            if (page->isAncestorOf(c) && c->isVisibleTo(window) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)
                && !qobject_cast<QAbstractButton *>(c)) {
                c->setFocus(Qt::TabFocusReason);
                break;
            }
    });
}

// ---- Sliders ---------------------------------------------------------------------------------

// A track bar: a tick below each of its steps, and the hand over it (it is
// dragged), also while the window shows another cursor.
QWidget *buildSlider(const Slider &row, QWidget *parent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(row.min, row.max);
    slider->setPageStep(1);
    slider->setValue(row.value);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setCursor(Qt::PointingHandCursor);
    return slider;
}

// ---- Check boxes ------------------------------------------------------------------------------

QWidget *buildCheck(const CheckBox &row, QWidget *parent)
{
    auto *check = new QCheckBox(utf8(row.caption), parent);
    check->setChecked(row.ticked);
    return check;
}

void pullCheck(QWidget *w, Sheet &s, const QString &name)
{
    s.setOn(name, static_cast<QCheckBox *>(w)->isChecked());
}

void pushCheck(QWidget *w, const Sheet &s, const QString &name)
{
    static_cast<QCheckBox *>(w)->setChecked(s.isOn(name));
}

QStringList runBoxes(const OneTicked &run)
{
    QStringList boxes;
    for (const char *box : run.boxes)
        if (box)
            boxes.append(QString::fromLatin1(box));
    return boxes;
}

// The check boxes of the last run of which one at most is ticked that holds
// `box`; empty for a box of no run.
QStringList tickedAlone(const Design &d, const QString &box)
{
    QStringList last;
    for (const OneTicked &run : d.oneTicked)
        if (const QStringList boxes = runBoxes(run); boxes.contains(box))
            last = boxes;
    return last;
}

// A box of a run of which one at most is ticked: a click ticks the box alone
// (before the window's own click handlers run); a character typed on it
// clears them all (checkKeys).
void bindCheck(QWidget *w, FrameHooks &window)
{
    const QString box = w->objectName();
    for (const OneTicked &run : window.design().oneTicked) {
        const QStringList boxes = runBoxes(run);
        if (!boxes.contains(box))
            continue;
        w->installEventFilter(window.window());
        QObject::connect(static_cast<QCheckBox *>(w), &QAbstractButton::clicked, window.window(), [&window, box, boxes] {
            window.run(nullptr, [&](Sheet &s) {
                for (const QString &other : boxes)
                    s.setOn(other, other == box);
            });
        });
    }
}

// A character typed on a box of a run of which one at most is ticked clears
// the run; Space's own toggle then ticks the box alone.
bool checkKeys(QWidget *w, QEvent *event, FrameHooks &window)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *press = static_cast<QKeyEvent *>(event);
    if (press->text().size() != 1 || !press->text().at(0).isPrint() || (press->modifiers() & Qt::AltModifier))
        return false;
    const QStringList boxes = tickedAlone(window.design(), w->objectName());
    if (!boxes.isEmpty())
        window.run(nullptr, [&boxes](Sheet &s) {
            for (const QString &box : boxes)
                s.setOn(box, false);
        });
    return false;
}

// ---- Radio groups ------------------------------------------------------------------------------

QList<QRadioButton *> radiosOf(const QWidget *group)
{
    return group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
}

// Tab stops at the chosen button of a group (the arrows move among them), at
// the first while none is chosen.
void setRadioTabStop(QWidget *group)
{
    const QList<QRadioButton *> radios = radiosOf(group);
    const bool chosen = std::any_of(radios.begin(), radios.end(), [](auto *b) { return b->isChecked(); });
    for (QRadioButton *b : radios)
        b->setFocusPolicy(b->isChecked() || (!chosen && b == radios.first()) ? Qt::StrongFocus : Qt::ClickFocus);
}

// The place of a radio group's button in its group box (design coordinates)
// by the row's layout.
Rect radioRect(const RadioGroup &row, int index)
{
    if (row.layout == Layout::Placed)
        return row.buttons[std::size_t(index)].rect;
    const int n = int(row.buttons.size());
    const int columns = row.layout == Layout::TwoColumns ? 2 : row.layout == Layout::Row ? std::max(1, n) : 1;
    const int rows = std::max(1, (n + columns - 1) / columns);
    // Below the caption, within the frame.
    constexpr int Side = 8;
    constexpr int Top = 18;
    constexpr int Bottom = 4;
    const int cellWidth = std::max(1, (row.rect.width - 2 * Side) / columns);
    const int cellHeight = std::max(1, (row.rect.height - Top - Bottom) / rows);
    const int buttonHeight = std::min(cellHeight, 22);
    const int column = index % columns;
    const int line = index / columns;
    return {Side + column * cellWidth, Top + line * cellHeight + (cellHeight - buttonHeight) / 2, cellWidth - 4,
            buttonHeight};
}

QWidget *buildRadios(const RadioGroup &row, QWidget *parent)
{
    auto *group = new QGroupBox(utf8(row.caption), parent);
    for (std::size_t i = 0; i < row.buttons.size(); ++i) {
        const Item &item = row.buttons[i];
        auto *radio = new QRadioButton(utf8(item.caption), group);
        radio->setObjectName(QString::fromLatin1(item.name));
        const Rect r = radioRect(row, int(i));
        radio->setGeometry(r.x, r.y, r.width, r.height);
        radio->setToolTip(utf8(item.hint));
        radio->setChecked(int(i) == startIndex(row));
    }
    for (QRadioButton *radio : radiosOf(group))
        QObject::connect(radio, &QRadioButton::toggled, group, [group] { setRadioTabStop(group); });
    setRadioTabStop(group);
    return group;
}

void pullRadios(QWidget *w, Sheet &s, const QString &name)
{
    const QList<QRadioButton *> radios = radiosOf(w);
    int chosen = -1;
    for (int i = 0; i < radios.size(); ++i)
        if (radios.at(i)->isChecked())
            chosen = i;
    s.setIndex(name, chosen);
}

void pushRadios(QWidget *w, const Sheet &s, const QString &name)
{
    // Quietly: what the sheet shows is no choice of the user's. A button of a
    // group is unchecked only while it is not exclusive, so that index -1
    // leaves the group with no choice.
    const int index = s.index(name);
    const QStringList captions = s.items(name);
    const QList<QRadioButton *> radios = radiosOf(w);
    for (int i = 0; i < radios.size(); ++i) {
        QRadioButton *radio = radios.at(i);
        const QSignalBlocker quiet(radio);
        // The captions a handler gave (setItems).
        if (i < captions.size() && radio->text() != captions.at(i))
            radio->setText(captions.at(i));
        if (i == index) {
            radio->setChecked(true);
        } else if (radio->isChecked()) {
            const bool exclusive = radio->autoExclusive();
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(exclusive);
        }
    }
    setRadioTabStop(w);
}

void watchRadios(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    for (QRadioButton *radio : radiosOf(w))
        QObject::connect(radio, &QRadioButton::toggled, context, [changed](bool on) {
            if (on)
                changed();
        });
}

// ---- What a control the window made outside its table shows (its report text) -------------

bool shownCheck(const QWidget *w, QString &text)
{
    const auto *check = qobject_cast<const QAbstractButton *>(w);
    if (!check || !check->isCheckable())
        return false;
    text = check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return true;
}

QString pageName(const PageControl *pages)
{
    return pages->currentPage() ? pages->currentPage()->objectName() : QString();
}

// ---- Boxes: titles, panels, group boxes, page controls, pages, rules ------------------------

void buildTitle(const Box &box, Building &b)
{
    const QString name = b.newName(box.name);
    QLabel *title = makeLabel(b.parentFor(box.parent), name, utf8(box.caption), toRect(box.rect), Qt::AlignCenter);
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setFont(arialFont(21, true));
    const KindAdapter &adapter = adapterOf(BoxKind::Title);
    b.bind(title, adapter);
    b.look(title, &adapter, Colour::Design, Colour::Design, {.pixels = box.pixels}, false, true);
}

void buildPanel(const Box &box, Building &b)
{
    const QString name = b.newName(box.name);
    auto *panel = new QFrame(b.parentFor(box.parent));
    panel->setObjectName(name);
    panel->setGeometry(toRect(box.rect));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    b.look(panel, nullptr, Colour::Design, box.background, {});
}

void buildGroup(const Box &box, Building &b)
{
    const QString name = b.newName(box.name);
    auto *group = new QGroupBox(utf8(box.caption), b.parentFor(box.parent));
    group->setObjectName(name);
    group->setGeometry(toRect(box.rect));
    const KindAdapter &adapter = adapterOf(BoxKind::Group);
    b.bind(group, adapter);
    b.look(group, &adapter, box.colour, box.background, {.pixels = box.pixels});
}

void buildPages(const Box &box, Building &b)
{
    const QString name = b.newName(box.name);
    auto *pages = new PageControl(b.parentFor(box.parent), name, toRect(box.rect));
    b.bind(pages, adapterOf(BoxKind::Pages));
    letter(pages->tabBar(), {.pixels = box.pixels});
}

void buildPage(const Box &box, Building &b)
{
    const QString name = b.newName(box.name);
    QWidget *pages = b.parentFor(box.parent);
    auto *control = qobject_cast<PageControl *>(pages);
    if (!control)
        qFatal("%s: the control \"%s\" is not a %s", b.className(), box.parent, "velmar::PageControl");
    control->addPage(name, utf8(box.caption));
}

void buildRule(const Box &box, Building &b)
{
    const QString name = b.newName(box.name);
    auto *line = new QFrame(b.parentFor(box.parent));
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(toRect(box.rect));
}

// ---- Fields, notes and buttons -------------------------------------------------------------

void buildField(const Field &f, const char *parentName, Rect rect, Rect labelRect, Rect unitRect, int labelPixels,
                Building &b)
{
    const QString name = b.newName(f.name);
    QWidget *parent = b.parentFor(parentName);
    const Colour labelColour = f.labelColour != Colour::Design ? f.labelColour : b.labelColour;
    if (f.label)
        b.label(parent, name + QStringLiteral("Label"), f.label, labelRect, &rect, {.pixels = labelPixels},
                labelColour)
            ->setWordWrap(f.wraps);
    auto *edit = new NumericEdit(parent, f.decimals);
    edit->setObjectName(name);
    edit->setGeometry(toRect(rect));
    edit->setToolTip(utf8(f.hint));
    if (f.maxLength > 0)
        edit->setTypingLimit(f.maxLength);
    if (f.kind == Kind::Result) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
    } else {
        b.inputs.append(name);
    }
    if (f.align != Align::Design)
        edit->setAlignment(toAlignment(f.align));
    setFocusRule(edit, f.focus);
    setQtProperties(edit, f.qt, b.className());
    b.bind(edit, NumberKind);
    b.look(edit, &NumberKind, f.colour, f.background, {.face = f.face, .pixels = f.pixels, .bold = f.bold});
    if (f.setting.isSet())
        b.settings.append({f.setting, name});
    if (f.unit)
        b.label(parent, name + QStringLiteral("Unit"), f.unit, unitRect, nullptr, {.pixels = labelPixels},
                labelColour);
}

void buildNote(const Note &note, Building &b)
{
    QLabel *label = makeLabel(b.parentFor(note.parent), b.newName(note.name), utf8(note.text), toRect(note.rect),
                              toAlignment(note.align));
    label->setWordWrap(note.wraps);
    if (note.hint)
        label->setToolTip(utf8(note.hint));
    if (!note.buddy && label->text().contains(u'&')) {
        label->setTextFormat(Qt::RichText);
        showCaption(label, label->text());
    }
    if (note.edge == Edge::Line)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    else if (note.edge != Edge::None)
        label->setFrameStyle(QFrame::Panel | (note.edge == Edge::Sunken ? QFrame::Sunken : QFrame::Raised));
    setQtProperties(label, note.qt, b.className());
    b.bind(label, LabelKind);
    b.look(label, &LabelKind, note.colour, note.background,
           {note.face, note.pixels, note.underline, note.bold, note.italic}, note.shownWithText);
}

void buildButton(const Button &row, Building &b)
{
    QPushButton *button = makeButton(b.parentFor(row.parent), b.newName(row.name), utf8(row.caption), utf8(row.hint));
    button->setGeometry(toRect(row.rect));
    setFocusRule(button, row.focus);
    setQtProperties(button, row.qt, b.className());
    b.bind(button, ButtonKind);
    b.look(button, &ButtonKind, row.colour, row.background,
           {.pixels = row.pixels, .underline = row.underline, .bold = row.bold, .italic = row.italic});
    b.looks.last().edge = row.edge;
}

// A row of the design's controls, each kind's row read as its own.
void buildControl(const Control &row, Building &b)
{
    const KindAdapter &adapter = adapterOf(kindOf(row));
    std::visit(
        [&](const auto &c) {
            const QString name = b.newName(c.name);
            QWidget *parent = b.parentFor(c.parent);
            if constexpr (requires { c.label; })
                if (c.label)
                    b.label(parent, name + QStringLiteral("Label"), c.label, c.labelRect, &c.rect, {}, b.labelColour);
            QWidget *w = adapter.build(row, parent);
            w->setObjectName(name);
            w->setGeometry(toRect(c.rect));
            w->setToolTip(utf8(c.hint));
            setFocusRule(w, c.focus);
            setQtProperties(w, c.qt, b.className());
            b.bind(w, adapter);
            b.look(w, &adapter, c.colour, c.background, {.face = c.face, .pixels = c.pixels, .bold = c.bold});
            b.controlRows.insert(name, &row);
            bool input = true;
            if constexpr (requires { c.readOnly; })
                input = !c.readOnly;
            if (input)
                b.inputs.append(name);
            if constexpr (requires { c.setting; })
                if (c.setting.isSet())
                    b.settings.append({c.setting, name});
        },
        row);
}

} // namespace

// ---- The table of kinds -----------------------------------------------------------------------

const KindAdapter LabelKind{.kind = "label", .pull = pullLabel, .push = pushLabel,
                            .shown = shownAs<QLabel, &QLabel::text>, .empty = emptyLabel};
const KindAdapter ButtonKind{.kind = "button", .pull = pullWidgetText<QAbstractButton, &QAbstractButton::text>,
                             .push = pushWidgetText<QAbstractButton, &QAbstractButton::setText>,
                             .surface = Surface::Face};

const KindAdapter Title{.kind = "title", .buildBox = buildTitle, .pull = pullLabel, .push = pushLabel,
                        .empty = emptyLabel};
const KindAdapter Panel{.kind = "panel", .buildBox = buildPanel};
const KindAdapter Group{.kind = "group box", .buildBox = buildGroup,
                        .pull = pullWidgetText<QGroupBox, &QGroupBox::title>,
                        .push = pushWidgetText<QGroupBox, &QGroupBox::setTitle>};
const KindAdapter Pages{.kind = "page control", .buildBox = buildPages,
                        .pull = pullWidgetIndex<PageControl, &PageControl::currentIndex>,
                        .push = pushWidgetIndex<PageControl, &PageControl::setCurrentIndex>,
                        .watch = watchSignal<PageControl, &PageControl::currentChanged>,
                        .shown = shownAs<PageControl, pageName>, .bind = bindPages};
const KindAdapter Page{.kind = "page", .buildBox = buildPage};
const KindAdapter Rule{.kind = "rule", .buildBox = buildRule};

const KindAdapter Check{.kind = "check box", .build = built<CheckBox, buildCheck>, .pull = pullCheck, .push = pushCheck,
                        .watch = watchSignal<QCheckBox, &QCheckBox::toggled>, .surface = Surface::Button,
                        .shown = shownCheck, .bind = bindCheck, .keys = checkKeys};
const KindAdapter Radios{.kind = "radio group", .build = built<RadioGroup, buildRadios>, .pull = pullRadios,
                         .push = pushRadios, .watch = watchRadios};
const KindAdapter Slider{.kind = "slider", .build = built<design::Slider, buildSlider>,
                         .pull = pullWidgetIndex<QAbstractSlider, &QAbstractSlider::value>,
                         .push = pushWidgetIndex<QAbstractSlider, &QAbstractSlider::setValue>,
                         .watch = watchSignal<QSlider, &QSlider::valueChanged>};

// By the kinds' order in the design (ControlKind, BoxKind).
const KindAdapter &adapterOf(ControlKind kind)
{
    static const KindAdapter *const Kinds[] = {&ChoiceKind, &SpinKind, &Check, &Radios, &ListKind,
                                               &MultiListKind, &LineKind, &TextKind, &Slider, &MomentKind,
                                               &MomentKind, &MomentKind, &GridKind};
    return *Kinds[int(kind)];
}

const KindAdapter &adapterOf(BoxKind kind)
{
    static const KindAdapter *const Kinds[] = {&Title, &Panel, &Group, &Pages, &Page, &Rule};
    return *Kinds[int(kind)];
}

// ---- Building a window's table ----------------------------------------------------------------

Building::Building(QWidget *window, const char *className, Colour labelColour)
    : labelColour(labelColour)
    , m_window(window)
    , m_className(className)
{
    for (const QWidget *w : window->findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            m_before.insert(w->objectName());
}

QWidget *Building::parentFor(const char *name) const
{
    if (!name)
        return m_window;
    const QString n = QString::fromLatin1(name);
    if (const QPointer<QWidget> known = m_parents.value(n);
        known && known->objectName() == n && m_window->isAncestorOf(known))
        return known;
    QWidget *w = m_window->findChild<QWidget *>(n);
    if (!w)
        qFatal("%s: the window has no control named \"%s\"", m_className, name);
    m_parents.insert(n, w);
    return w;
}

QString Building::newName(const char *name)
{
    const QString n = QString::fromLatin1(name);
    // A widget named so by other means while the table is built is found
    // when it is done (buildDesign).
    if (!name || m_before.contains(n) || m_given.contains(n))
        namedTwice(m_className, name);
    m_given.insert(n);
    return n;
}

void Building::bind(QWidget *control, const KindAdapter &adapter)
{
    bound.append({control, &adapter});
}

void Building::look(QWidget *control, const KindAdapter *adapter, Colour colour, Colour background,
                    const Lettering &lettering, bool shownWithText, bool titleColours)
{
    letter(control, lettering);
    looks.append(Look{control, adapter ? adapter->surface : Surface::Plain, colour, background, shownWithText,
                      titleColours, control->palette()});
}

QLabel *Building::label(QWidget *parent, const QString &name, const char *text, const Rect &rect, const Rect *field,
                        const Lettering &lettering, Colour colour)
{
    // A label on the field's line, left of it, stands right-aligned by it.
    const bool before = field && rect.y == field->y && rect.x + rect.width <= field->x;
    QLabel *label = makeLabel(parent, name, utf8(text), toRect(rect),
                              before ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    bind(label, LabelKind);
    look(label, &LabelKind, colour, Colour::Design, lettering);
    return label;
}

void buildDesign(const Design &d, Building &window)
{
    for (const Box &box : d.boxes) {
        adapterOf(box.kind).buildBox(box, window);
        QWidget *made = window.parentFor(box.name);
        if (box.hint)
            made->setToolTip(utf8(box.hint));
        setQtProperties(made, box.qt, window.className());
    }
    forEachField(d, [&window](const Field &f, const char *parent, Rect rect, Rect labelRect, Rect unitRect,
                              int labelPixels) { buildField(f, parent, rect, labelRect, unitRect, labelPixels, window); });
    for (const Note &note : d.notes)
        buildNote(note, window);
    for (const Button &button : d.buttons)
        buildButton(button, window);
    for (const Control &c : d.controls)
        buildControl(c, window);
    // Made last: a note labels a control made after it.
    for (const Note &note : d.notes)
        if (note.buddy)
            static_cast<QLabel *>(window.parentFor(note.name))->setBuddy(window.parentFor(note.buddy));
    // Each name a row gave is the name of one widget alone.
    QSet<QString> seen;
    for (const QWidget *w : window.parentFor(nullptr)->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (!window.gave(name))
            continue;
        if (seen.contains(name))
            namedTwice(window.className(), name.toLatin1().constData());
        seen.insert(name);
    }
}

std::optional<QString> shownOutsideTable(const QWidget *control)
{
    // The kinds a widget may be of, the more particular first (a numeric field
    // is a line of text, a list of several choices a list).
    for (const KindAdapter *adapter :
         {&NumberKind, &LineKind, &ListKind, &LabelKind, &ChoiceKind, &Check, &SpinKind, &Pages,
          &TextKind}) {
        QString text;
        if (adapter->shown(control, text))
            return text;
    }
    return std::nullopt;
}

Qt::Alignment toAlignment(Align a)
{
    // In the order of Align: Left, Right, Centre, TopLeft, BottomCentre, and
    // the design's own (left).
    static constexpr Qt::Alignment Alignments[] = {
        Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,  Qt::AlignCenter,
        Qt::AlignLeft | Qt::AlignTop,     Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignVCenter};
    static_assert(std::size(Alignments) == std::size_t(Align::Design) + 1);
    return Alignments[int(a)];
}

QPushButton *makeFrameButton(QWidget *window, const QString &name, const char *caption, const QString &hint,
                             const velmar::ButtonCaption *own)
{
    QPushButton *b = makeButton(window, name, QString::fromLatin1(own && own->caption ? own->caption : caption), hint);
    if (own)
        setFocusRule(b, own->focus);
    return b;
}

QSet<QString> unknownChoosers(const FrameHooks &window)
{
    const char *className = window.className();
    for (const OneTicked &run : window.design().oneTicked)
        for (const char *box : run.boxes)
            if (box && window.kindOf(QString::fromLatin1(box)) != &Check)
                qFatal("%s: \"%s\" of a run of which one is ticked is no check box", className, box);
    QSet<QString> choosers;
    for (const Unknown &u : window.design().unknowns) {
        for (const char *name : {u.field, u.with})
            if (name && window.kindOf(QString::fromLatin1(name)) != &NumberKind)
                qFatal("%s: the compute solves for \"%s\", which is no field", className, name);
        if (!u.choice)
            continue;
        if (const QStringList run = tickedAlone(window.design(), QString::fromLatin1(u.choice)); !run.isEmpty()) {
            for (const QString &box : run)
                choosers.insert(box);
            continue;
        }
        const auto *button = window.window()->findChild<QRadioButton *>(
            QString::fromLatin1(u.choice));
        const QString group = button && button->parentWidget() ? button->parentWidget()->objectName() : QString();
        if (!button || !window.sheet().contains(group))
            qFatal("%s: \"%s\" is no button of a radio group nor a box of a run of which one is ticked", className,
                   u.choice);
        choosers.insert(group);
    }
    return choosers;
}

} // namespace frame

} // namespace velmar
