#include "core/calculator_frame.h"

#include "core/global.h"
#include "core/launcher.h"
#include "core/reports.h"
#include "core/window_fonts.h"
#include "core/window_geometry.h"

#include "platform/elastic_form.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"
#include "platform/print_service.h"
#include "platform/services.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace velmar {

namespace {

// Order of the button row, left to right.
constexpr FrameButton ButtonOrder[] = {FrameButton::Clear, FrameButton::Print, FrameButton::Copy,
                                       FrameButton::Home,  FrameButton::Cancel, FrameButton::Help};

int indexOf(FrameButton which)
{
    return int(which);
}

// Appends lines (lead-in included) to convert.txt in the working folder, created
// when absent; the error box of the failing case otherwise.
void appendLinesToConvertTxt(QWidget *parent, const QStringList &lines)
{
    QFile file(convertTxtPath());
    const bool existed = file.exists();
    if (!file.open(existed ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly)) {
        messages().error(parent, existed ? CannotOpenConvertTxt : CannotCreateConvertTxt);
        return;
    }
    const QByteArray bytes = joinReportLines(lines).toUtf8();
    if (file.write(bytes) != bytes.size())
        showApplicationError(parent, QStringLiteral("I/O error %1").arg(int(file.error())));
}

QFont printFont(const QString &family)
{
    QFont font(family);
    font.setPointSize(10);
    return font;
}

bool takesTyping(const QWidget *w)
{
    return w && w->testAttribute(Qt::WA_InputMethodEnabled);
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

CalculatorFrame::CalculatorFrame(QWidget *owner, FrameSpec frameSpec)
    : QDialog(owner)
    , m_spec(std::move(frameSpec))
    , m_module(findModule(QString::fromLatin1(m_spec.className)))
{
    Q_ASSERT_X(m_module, "CalculatorFrame", "the window's class is not in the module table");
    if (!m_module)
        qFatal("CalculatorFrame: %s is not in the module table", m_spec.className);
    setObjectName(QString::fromLatin1(m_module->formName));
    setWindowTitle(m_spec.caption);

    // Design size: the window's default size of its geometry row.
    const GeometryPrefix *row = moduleGeometry(*m_module);
    m_designSize = row ? QSize(row->width, row->height) : QSize(500, 300);
    resize(m_designSize);

    setFont(arialFont(13));

    // Placement keys are read now, at creation, before the opener places the window.
    if (m_module->geometryPrefix)
        m_geometry = new GeometryKeeper(this, QString::fromLatin1(m_module->geometryPrefix));

    // The button row along the bottom.
    m_buttons[indexOf(FrameButton::Help)] = makeButton(m_spec.helpButton, QStringLiteral("&Help"), m_spec.helpHint);
    m_buttons[indexOf(FrameButton::Cancel)] =
        makeButton(m_spec.cancelButton, QStringLiteral("C&ancel"), QStringLiteral("Exit this window"));
    m_buttons[indexOf(FrameButton::Home)] =
        makeButton(m_spec.homeButton, QStringLiteral("Ho&me"), QStringLiteral("Return to home"));
    m_buttons[indexOf(FrameButton::Copy)] = makeButton(m_spec.copyButton, QStringLiteral("&Copy"), m_spec.copyHint);
    m_buttons[indexOf(FrameButton::Print)] = makeButton(m_spec.printButton, QStringLiteral("&Print"), m_spec.printHint);
    if (!m_spec.clearButton.isEmpty())
        m_buttons[indexOf(FrameButton::Clear)] =
            makeButton(m_spec.clearButton, QStringLiteral("C&lear"), m_spec.clearHint);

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

    // The pop-up menu with its one item.
    m_popup = new QMenu(this);
    m_popup->setObjectName(m_spec.popupMenu);
    m_exit = m_popup->addAction(m_spec.exitCaption);
    m_exit->setObjectName(m_spec.exitItem);
    connect(m_exit, &QAction::triggered, this, &CalculatorFrame::exitClicked);

    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &CalculatorFrame::helpForFocus);
}

CalculatorFrame::~CalculatorFrame() = default;

QPushButton *CalculatorFrame::makeButton(const QString &name, const QString &caption, const QString &hint)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setToolTip(hint);
    // Enter in a field presses nothing; only Esc has a meaning of its own.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QString CalculatorFrame::geometryPrefix() const
{
    return m_module->geometryPrefix ? QString::fromLatin1(m_module->geometryPrefix) : QString();
}

QPushButton *CalculatorFrame::button(FrameButton which) const
{
    return m_buttons[indexOf(which)];
}

QLabel *CalculatorFrame::addTitlePanel(QWidget *parent, const QString &name, const QString &caption,
                                       const QRect &rect)
{
    auto *panel = new QLabel(caption, parent);
    panel->setObjectName(name);
    panel->setGeometry(rect);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFont(arialFont(21, true));
    colourAsTitlePanel(panel);
    return panel;
}

QWidget *CalculatorFrame::addFramePanel(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(rect);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    colourAsFramePanel(panel);
    return panel;
}

void CalculatorFrame::colourAsTitlePanel(QWidget *panel)
{
    m_titlePanels.append(panel);
}

void CalculatorFrame::colourAsFramePanel(QWidget *panel)
{
    m_framePanels.append(panel);
}

QGroupBox *CalculatorFrame::addGroupBox(QWidget *parent, const QString &name, const QString &caption,
                                        const QRect &rect)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    return box;
}

QLabel *CalculatorFrame::addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &rect,
                                  Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setAlignment(alignment);
    return label;
}

NumericEdit *CalculatorFrame::addNumericField(QWidget *parent, const QString &name, const QRect &rect,
                                              int decimals, const QString &hint, FieldKind kind, int maxLength)
{
    auto *field = new NumericEdit(parent, decimals);
    field->setObjectName(name);
    field->setGeometry(rect);
    field->setToolTip(hint);
    if (maxLength > 0)
        field->setMaxLength(maxLength);
    if (kind == FieldKind::Result) {
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::ClickFocus);
    }
    return field;
}

void CalculatorFrame::onKeyUp(QWidget *control, std::function<void(int key)> handler)
{
    m_keyUpHandlers.insert(control, std::move(handler));
    control->installEventFilter(this);
}

void CalculatorFrame::setTabSequence(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *w : controls) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void CalculatorFrame::finishDesign()
{
    if (m_elastic)
        return;
    resize(m_designSize);
    m_elastic = new ElasticForm(this);
}

// ---- Running ---------------------------------------------------------------------------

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
    const CalculatorReport r = report();
    const QStringList lines = r.clipboard();
    if (m_spec.clipboard == ClipboardForm::ChemicalRichText)
        services().clipboard->setRichText(reportLinesToHtml(lines, m_spec.reportFont),
                                          chemicalToUnicode(joinReportLines(lines)));
    else
        services().clipboard->setText(joinReportLines(lines));
    appendLinesToConvertTxt(this, r.convertTxtEntry());
}

void CalculatorFrame::printClicked()
{
    // The report is taken before the print dialog opens.
    const CalculatorReport r = report();
    PrintJob job;
    job.title = windowTitle();
    job.font = printFont(m_spec.reportFont);
    job.lines = r.textFile();   // what a ".txt" print file receives
    const QStringList printerLines = r.printer();
    if (printerLines != job.lines) {
        const QFont font = job.font;
        job.paint = [printerLines, font](QPainter &painter, const QRect &page) {
            painter.setPen(Qt::black);
            paintTextLines(painter, page, printerLines, font, [&painter] {
                auto *paged = dynamic_cast<QPagedPaintDevice *>(painter.device());
                return paged && paged->newPage();
            });
        };
    }
    printReport(this, job);
}

void CalculatorFrame::clearClicked()
{
    clear();
}

void CalculatorFrame::clear()
{
    for (NumericEdit *field : findChildren<NumericEdit *>())
        field->setValue(0);
}

void CalculatorFrame::applyColours()
{
    setWidgetColour(this, ListBackground, true);
    for (QWidget *panel : std::as_const(m_titlePanels)) {
        setWidgetColour(panel, ListColor, true);
        setWidgetColour(panel, TitleText, false);
    }
    for (QWidget *panel : std::as_const(m_framePanels))
        setWidgetColour(panel, ListColor, true);
}

// ---- Events ------------------------------------------------------------------------------

void CalculatorFrame::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;   // the window system showing it again (restore), not a new display
    if (!m_elastic)
        qWarning("CalculatorFrame %s: finishDesign() was not called", m_spec.className);
    if (m_spec.centreOnShow) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->geometry();
            move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
        }
    }
    applyColours();
    shown();
}

void CalculatorFrame::paintEvent(QPaintEvent *event)
{
    if (m_spec.paintBackground) {
        const QColor colour = colorFromSetting(*m_spec.paintBackground);
        if (palette().color(QPalette::Window) != colour)
            setWidgetColour(this, *m_spec.paintBackground, true);
    }
    QDialog::paintEvent(event);
}

bool CalculatorFrame::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QDialog::event(event);
        activated();
        return handled;
    }
    return QDialog::event(event);
}

void CalculatorFrame::keyPressEvent(QKeyEvent *event)
{
    if (!m_spec.altOnlyAccelerators && pressAcceleratorWithoutAlt(event))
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
        const auto it = m_keyUpHandlers.constFind(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (it != m_keyUpHandlers.cend() && !key->isAutoRepeat()) {
            const int code = key->key();
            const auto handler = it.value();
            guarded([&] { handler(code); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velmar
