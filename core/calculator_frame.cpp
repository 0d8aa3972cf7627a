#include "core/calculator_frame.h"

#include "core/global.h"
#include "core/launcher.h"
#include "core/window_fonts.h"
#include "core/window_geometry.h"

#include "platform/elastic_form.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"
#include "platform/page_control.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>

namespace velmar {

namespace {

// Order of the button row, left to right.
constexpr FrameButton ButtonOrder[] = {FrameButton::Clear, FrameButton::Print, FrameButton::Copy,
                                       FrameButton::Home,  FrameButton::Cancel, FrameButton::Help};

int indexOf(FrameButton which)
{
    return int(which);
}

QRect toRect(const design::Rect &r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

Qt::Alignment toAlignment(design::Align a)
{
    switch (a) {
    case design::Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case design::Align::Centre:
        return Qt::AlignCenter;
    case design::Align::TopLeft:
        return Qt::AlignLeft | Qt::AlignTop;
    case design::Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

bool takesTyping(const QWidget *w)
{
    return w && w->testAttribute(Qt::WA_InputMethodEnabled);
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

// Restores a field's text hold however the handler ends.
class TextHold {
public:
    explicit TextHold(NumericEdit *edit)
        : m_edit(edit)
    {
        if (m_edit)
            m_edit->holdText(true);
    }
    ~TextHold()
    {
        if (m_edit)
            m_edit->holdText(false);
    }
    TextHold(const TextHold &) = delete;
    TextHold &operator=(const TextHold &) = delete;

private:
    NumericEdit *m_edit;
};

// The index of the page `w` stands on (0 when it is on none), for the Tab order.
int pageIndexOf(const QWidget *w)
{
    int index = 0;
    return PageControl::pageControlOf(w, &index) ? index : 0;
}

} // namespace

void showApplicationError(QWidget *parent, const QString &message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    messages().error(parent, text, QStringLiteral("Velmar"));
}

void setWidgetColour(QWidget *widget, int colourSetting, bool background)
{
    QPalette palette = widget->palette();
    palette.setColor(background ? QPalette::Window : QPalette::WindowText, colorFromSetting(colourSetting));
    widget->setPalette(palette);
    if (background)
        widget->setAutoFillBackground(true);
}

// ---- Construction -------------------------------------------------------------------

CalculatorFrame::CalculatorFrame(QWidget *owner, const FrameOptions &options)
    : QDialog(owner)
    , m_options(options)
    , m_module(findModule(QString::fromLatin1(m_options.className)))
{
    if (!m_module)
        qFatal("CalculatorFrame: %s is not in the module table", m_options.className);
    setObjectName(QString::fromLatin1(m_module->formName));
    setWindowTitle(m_options.caption);

    // Design size: the window's default size of its geometry row.
    const GeometryPrefix *row = moduleGeometry(*m_module);
    m_designSize = row ? QSize(row->width, row->height) : QSize(500, 300);
    resize(m_designSize);
    setFont(arialFont(13));

    // Placement keys are read now, at creation, before the opener places the window.
    if (m_module->geometryPrefix)
        m_geometry = new GeometryKeeper(this, QString::fromLatin1(m_module->geometryPrefix));

    buildDesign();
    buildButtonRow();
    setDesignTabOrder();

    // The pop-up menu with its one item.
    m_popup = new QMenu(this);
    m_popup->setObjectName(m_options.popupMenu);
    m_exit = m_popup->addAction(m_options.exitCaption);
    m_exit->setObjectName(m_options.exitItem);
    connect(m_exit, &QAction::triggered, this, &CalculatorFrame::exitClicked);

    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &CalculatorFrame::helpForFocus);

    // The opener places the window through its ElasticForm; the design it scales
    // is taken when the window is first shown (event()).
    m_elastic = new ElasticForm(this);
}

CalculatorFrame::~CalculatorFrame()
{
    // The fields lose the focus while they are deleted: nothing may run then.
    m_closing = true;
    for (NumericEdit *edit : findChildren<NumericEdit *>())
        edit->disconnect(this);
    m_keyUpHandlers.clear();
}

QWidget *CalculatorFrame::parentFor(const char *name) const
{
    return name ? control(name) : const_cast<CalculatorFrame *>(this);
}

void CalculatorFrame::buildDesign()
{
    using namespace design;
    const Design &d = m_options.design;
    auto checkNew = [this](const char *name) {
        if (!name || findChild<QWidget *>(QString::fromLatin1(name)))
            qFatal("%s: the design names \"%s\" twice (or not at all)", m_options.className, name ? name : "");
        return QString::fromLatin1(name);
    };

    for (const Box &box : d.boxes) {
        const QString name = checkNew(box.name);
        const QString caption = QString::fromUtf8(box.caption);
        switch (box.kind) {
        case BoxKind::Title: {
            QLabel *title = makeLabel(parentFor(box.parent), name, caption, toRect(box.rect), Qt::AlignCenter);
            title->setFrameStyle(QFrame::Panel | QFrame::Raised);
            title->setFont(arialFont(21, true));
            m_titlePanels.append(title);
            break;
        }
        case BoxKind::Panel: {
            auto *panel = new QFrame(parentFor(box.parent));
            panel->setObjectName(name);
            panel->setGeometry(toRect(box.rect));
            panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            m_listColourPanels.append(panel);
            break;
        }
        case BoxKind::Group: {
            auto *group = new QGroupBox(caption, parentFor(box.parent));
            group->setObjectName(name);
            group->setGeometry(toRect(box.rect));
            if (box.fill == Fill::ListColour)
                m_listColourPanels.append(group);
            break;
        }
        case BoxKind::Pages:
            new PageControl(parentFor(box.parent), name, toRect(box.rect));
            break;
        case BoxKind::Page:
            pageControl(box.parent)->addPage(name, caption);
            break;
        }
    }

    forEachField(d, [&](const Field &f, const char *parentName, Rect rect, Rect labelRect, Rect unitRect) {
        const QString name = checkNew(f.name);
        QWidget *parent = parentFor(parentName);
        if (f.label) {
            // A label on the field's line, left of it, stands right-aligned by it.
            const bool before = labelRect.y == rect.y && labelRect.x + labelRect.width <= rect.x;
            m_fieldLabels.append(makeLabel(parent, name + QStringLiteral("Label"), QString::fromUtf8(f.label),
                                           toRect(labelRect),
                                           before ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
        }
        auto *edit = new NumericEdit(parent, f.decimals);
        edit->setObjectName(name);
        edit->setGeometry(toRect(rect));
        edit->setToolTip(QString::fromUtf8(f.hint ? f.hint : ""));
        edit->setMaxValue(f.maxValue);
        edit->setReadsComputedValue(m_options.readBack == ReadBack::AsComputed);
        if (f.maxLength > 0)
            edit->setTypingLimit(f.maxLength);
        if (f.kind == Kind::Result) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::ClickFocus);
        }
        if (f.unit)
            m_fieldLabels.append(makeLabel(parent, name + QStringLiteral("Unit"), QString::fromUtf8(f.unit),
                                           toRect(unitRect), Qt::AlignLeft | Qt::AlignVCenter));
    });

    for (const Note &note : d.notes) {
        QLabel *label = makeLabel(parentFor(note.parent), checkNew(note.name), QString::fromUtf8(note.text),
                                  toRect(note.rect), toAlignment(note.align));
        label->setWordWrap(true);
        m_notes.append({label, note.colour});
    }

    for (const Button &b : d.buttons) {
        QPushButton *button = makeButton(parentFor(b.parent), checkNew(b.name), QString::fromUtf8(b.caption),
                                         QString::fromUtf8(b.hint ? b.hint : ""));
        button->setGeometry(toRect(b.rect));
    }
}

void CalculatorFrame::buildButtonRow()
{
    m_buttons[indexOf(FrameButton::Help)] = makeButton(this, m_options.helpButton, QStringLiteral("&Help"), m_options.helpHint);
    m_buttons[indexOf(FrameButton::Cancel)] =
        makeButton(this, m_options.cancelButton, QStringLiteral("C&ancel"), QStringLiteral("Exit this window"));
    m_buttons[indexOf(FrameButton::Home)] =
        makeButton(this, m_options.homeButton, QStringLiteral("Ho&me"), QStringLiteral("Return to home"));
    m_buttons[indexOf(FrameButton::Copy)] = makeButton(this, m_options.copyButton, QStringLiteral("&Copy"), m_options.copyHint);
    m_buttons[indexOf(FrameButton::Print)] =
        makeButton(this, m_options.printButton, QStringLiteral("&Print"), m_options.printHint);
    if (!m_options.clearButton.isEmpty())
        m_buttons[indexOf(FrameButton::Clear)] =
            makeButton(this, m_options.clearButton, QStringLiteral("C&lear"), m_options.clearHint);

    QList<QPushButton *> rowButtons;
    for (FrameButton b : ButtonOrder)
        if (QPushButton *pb = button(b))
            rowButtons.append(pb);
    const int n = int(rowButtons.size());
    const int gap = (m_designSize.width() - n * ButtonWidth) / (n + 1);
    const int top = m_designSize.height() - ButtonHeight - ButtonBottomMargin;
    for (int i = 0; i < n; ++i)
        rowButtons[i]->setGeometry(gap + i * (ButtonWidth + gap), top, ButtonWidth, ButtonHeight);

    connect(button(FrameButton::Help), &QPushButton::clicked, this, &CalculatorFrame::helpClicked);
    connect(button(FrameButton::Cancel), &QPushButton::clicked, this, &CalculatorFrame::cancelClicked);
    connect(button(FrameButton::Home), &QPushButton::clicked, this, &CalculatorFrame::homeClicked);
    connect(button(FrameButton::Copy), &QPushButton::clicked, this, &CalculatorFrame::copyClicked);
    connect(button(FrameButton::Print), &QPushButton::clicked, this, &CalculatorFrame::printClicked);
    if (QPushButton *clearButton = button(FrameButton::Clear))
        connect(clearButton, &QPushButton::clicked, this, &CalculatorFrame::clearClicked);
}

QPushButton *CalculatorFrame::makeButton(QWidget *parent, const QString &name, const QString &caption,
                                         const QString &hint)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    // Enter in a field presses nothing; only Esc has a meaning of its own.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void CalculatorFrame::setDesignTabOrder()
{
    // The design's controls in reading order, page by page, then the button row.
    QList<QWidget *> order;
    for (QWidget *w : findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()
            && std::find(std::begin(m_buttons), std::end(m_buttons), w) == std::end(m_buttons))
            order.append(w);
    std::stable_sort(order.begin(), order.end(), [this](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(this, QPoint(0, 0));
        const QPoint pb = b->mapTo(this, QPoint(0, 0));
        return std::tuple(pageIndexOf(a), pa.y(), pa.x()) < std::tuple(pageIndexOf(b), pb.y(), pb.x());
    });
    for (FrameButton b : ButtonOrder)
        if (QPushButton *pb = button(b))
            order.append(pb);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

QString CalculatorFrame::geometryPrefix() const
{
    return m_module->geometryPrefix ? QString::fromLatin1(m_module->geometryPrefix) : QString();
}

QPushButton *CalculatorFrame::button(FrameButton which) const
{
    return m_buttons[indexOf(which)];
}

// ---- Controls by name ------------------------------------------------------------------

QWidget *CalculatorFrame::control(const char *name) const
{
    QWidget *w = findChild<QWidget *>(QString::fromLatin1(name));
    if (!w)
        qFatal("%s: the window has no control named \"%s\"", m_options.className, name);
    return w;
}

void CalculatorFrame::wrongType(const char *name, const char *type) const
{
    qFatal("%s: the control \"%s\" is not a %s", m_options.className, name, type);
}

NumericEdit *CalculatorFrame::field(const char *name) const
{
    return control<NumericEdit>(name);
}

PageControl *CalculatorFrame::pageControl(const char *name) const
{
    return control<PageControl>(name);
}

// ---- Handlers ----------------------------------------------------------------------------

void CalculatorFrame::onKeyRelease(const char *name, std::function<void(int key)> handler)
{
    QWidget *w = control(name);
    const bool first = !m_keyUpHandlers.contains(w);
    m_keyUpHandlers.insert(w, std::move(handler));   // a second one replaces the first
    if (!first)
        return;
    w->installEventFilter(this);
    if (auto *edit = qobject_cast<NumericEdit *>(w))
        connect(edit, &NumericEdit::normalised, this, [this, edit] { runKeyHandler(edit, 0); });
}

void CalculatorFrame::onKeyUp(const char *name, std::function<void()> handler)
{
    onKeyRelease(name, [handler = std::move(handler)](int) { handler(); });
}

void CalculatorFrame::onKeyUp(std::initializer_list<const char *> names, const std::function<void()> &handler)
{
    for (const char *name : names)
        onKeyUp(name, handler);
}

void CalculatorFrame::onClick(const char *name, std::function<void()> handler)
{
    connect(control<QAbstractButton>(name), &QAbstractButton::clicked, this,
            [this, handler = std::move(handler)] { guarded(handler); });
}

void CalculatorFrame::onClear(std::function<void()> handler)
{
    m_clearHandlers.append(std::move(handler));
}

void CalculatorFrame::replaceClear(std::function<void()> handler)
{
    m_ownClear = std::move(handler);
}

void CalculatorFrame::runKeyHandler(QWidget *control, int key)
{
    if (m_closing)
        return;
    const auto it = m_keyUpHandlers.constFind(control);
    if (it == m_keyUpHandlers.cend())
        return;
    if (m_options.keyUp == KeyUpRule::IgnoreTabAndShift
        && (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift))
        return;
    auto *edit = qobject_cast<NumericEdit *>(control);
    // A number still being typed ("-", "1e") computes nothing yet.
    if (edit && !edit->holdsNumber() && NumericEdit::isNumberBeginning(edit->text().trimmed(), edit->decimalSeparator()))
        return;
    const auto handler = it.value();
    TextHold hold(edit);
    guarded([&] { handler(key); });
}

// ---- Running ---------------------------------------------------------------------------

FieldTexts CalculatorFrame::shownTexts() const
{
    FieldTexts t;
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            t.set(name, edit->text());
        else if (auto *label = qobject_cast<QLabel *>(w))
            t.set(name, label->text());
        else if (auto *box = qobject_cast<QComboBox *>(w))
            t.set(name, box->currentText());
        else if (auto *check = qobject_cast<QAbstractButton *>(w); check && check->isCheckable())
            t.set(name, check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto *pages = qobject_cast<PageControl *>(w))
            t.set(name, pages->currentPage() ? pages->currentPage()->objectName() : QString());
        else if (auto *text = qobject_cast<QPlainTextEdit *>(w))
            t.set(name, text->toPlainText());
        else if (auto *rich = qobject_cast<QTextEdit *>(w))
            t.set(name, rich->toPlainText());
    }
    return t;
}

Report CalculatorFrame::report() const
{
    if (!m_options.report)
        qFatal("%s: the window has no report function", m_options.className);
    return m_options.report(shownTexts());
}

bool CalculatorFrame::guarded(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const NumericConversionError &e) {
        showApplicationError(this, e.message());
    }
    return false;
}

void CalculatorFrame::helpClicked()
{
    services().help->showContext(this, HelpFile, helpContext());
}

void CalculatorFrame::helpForFocus()
{
    int context = helpContext();
    for (QWidget *w = focusWidget(); w && w != this; w = w->parentWidget()) {
        const QVariant v = w->property("helpContext");
        if (v.isValid()) {
            context = v.toInt();
            break;
        }
    }
    if (context > 0)
        services().help->showContext(this, HelpFile, context);
}

void CalculatorFrame::cancelClicked()
{
    reject();
}

void CalculatorFrame::homeClicked()
{
    goHome(this, m_module->menu);
}

void CalculatorFrame::exitClicked()
{
    exitProgram(this, m_module->exitVariant, [this] {
        if (m_geometry)
            m_geometry->save();
    });
}

void CalculatorFrame::copyClicked()
{
    // The report is taken before anything else can change the fields.
    copyReport(this, report(), CopyOptions{.clipboard = m_options.clipboard, .fontFamily = m_options.reportFont});
}

void CalculatorFrame::printClicked()
{
    // The report is taken before the print dialog opens.
    printReport(this, report(), QFont(m_options.reportFont), windowTitle());
}

void CalculatorFrame::clearClicked()
{
    if (m_ownClear) {
        guarded(m_ownClear);
        return;
    }
    for (NumericEdit *field : findChildren<NumericEdit *>())
        if (!m_options.keptOnClear.contains(field->objectName()))
            field->setValue(0);
    for (const auto &handler : std::as_const(m_clearHandlers))
        guarded(handler);
}

void CalculatorFrame::applyColours()
{
    setWidgetColour(this, ListBackground, true);
    for (QWidget *panel : std::as_const(m_titlePanels)) {
        setWidgetColour(panel, ListColor, true);
        setWidgetColour(panel, TitleText, false);
    }
    for (QWidget *panel : std::as_const(m_listColourPanels))
        setWidgetColour(panel, ListColor, true);
    if (m_options.labels == LabelColour::ConversionText)
        for (QWidget *label : std::as_const(m_fieldLabels))
            setWidgetColour(label, ConversionText, false);
    for (const auto &[note, colour] : std::as_const(m_notes)) {
        if (colour == design::Colour::Blue) {
            QPalette p = note->palette();
            p.setColor(QPalette::WindowText, Qt::blue);
            note->setPalette(p);
        } else if (colour == design::Colour::ConversionText) {
            setWidgetColour(note, ConversionText, false);
        }
    }
}

void CalculatorFrame::setFirstFocus()
{
    QWidget *first = nullptr;
    if (m_options.firstFocus) {
        first = control(m_options.firstFocus);
    } else {
        // The first control of the Tab order.
        for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->isWindow()) {
                first = w;
                break;
            }
    }
    if (!first)
        return;
    PageControl::showPageOf(first);
    first->setFocus(Qt::OtherFocusReason);
}

// ---- Events ------------------------------------------------------------------------------

void CalculatorFrame::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;   // the window system showing it again (restore), not a new display
    m_shownOnce = true;
    if (m_options.centreOnShow) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->geometry();
            move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
        }
    }
    applyColours();
    if (m_options.focusWhen == FocusWhen::Show)
        setFirstFocus();
}

void CalculatorFrame::paintEvent(QPaintEvent *event)
{
    if (m_options.paintBackground) {
        const QColor colour = colorFromSetting(*m_options.paintBackground);
        if (palette().color(QPalette::Window) != colour)
            setWidgetColour(this, *m_options.paintBackground, true);
    }
    QDialog::paintEvent(event);
}

bool CalculatorFrame::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && !m_shownOnce) {
        // Before the first display every control stands at its design place,
        // those the window added in code after the table too.
        const bool handled = QDialog::event(event);
        m_elastic->captureDesign(m_designSize);
        return handled;
    }
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QDialog::event(event);
        if (m_options.focusWhen == FocusWhen::EveryActivation)
            setFirstFocus();
        return handled;
    }
    return QDialog::event(event);
}

void CalculatorFrame::keyPressEvent(QKeyEvent *event)
{
    if (!m_options.altOnlyAccelerators && pressAcceleratorWithoutAlt(event))
        return;
    QDialog::keyPressEvent(event);
}

bool CalculatorFrame::pressAcceleratorWithoutAlt(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;   // Alt+letter goes its usual way
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.at(0).isLetterOrNumber() || takesTyping(focusWidget()))
        return false;
    const QString mnemonic = QLatin1Char('&') + typed.toLower();
    for (QAbstractButton *b : findChildren<QAbstractButton *>()) {
        if (b->isVisible() && b->isEnabled() && b->text().toLower().contains(mnemonic)) {
            b->click();
            return true;
        }
    }
    return false;
}

void CalculatorFrame::contextMenuEvent(QContextMenuEvent *event)
{
    m_popup->popup(event->globalPos());
}

bool CalculatorFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat()) {
            m_keypadKey = key->modifiers().testFlag(Qt::KeypadModifier);
            runKeyHandler(static_cast<QWidget *>(watched), key->key());
            m_keypadKey = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velmar
