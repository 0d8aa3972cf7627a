#include "calculators/geometry/solver_window.h"

#include "calculators/geometry/figure_pictures.h"
#include "calculators/geometry/page_rows.h"
#include "calculators/geometry/surface_solver.h"
#include "calculators/geometry/volume_solver.h"
#include "core/module_table.h"
#include "core/window_geometry.h"
#include "platform/elastic_form.h"
#include "platform/field_number.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/page_control.h"
#include "platform/tab_rows.h"
#include "popup_calculator/calculator_link.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>

#include <algorithm>

namespace velmar::geometry {

namespace {

constexpr int TabHeight = 24;
constexpr int PictureSide = 150;
constexpr int Margin = 8;
constexpr int RowTop = 10;
constexpr int RowStep = 30;
constexpr int RowHeight = 24;
constexpr int FieldWidth = 140;
constexpr int ButtonWidth = 72;
constexpr int ButtonHeight = 26;

QFont arial(int pixels, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QString pageStem(const PageLayout &page)
{
    QString stem = QString::fromLatin1(page.name);
    stem.chop(int(qstrlen("TabSheet")));
    return stem;
}

struct ButtonLayout {
    const char *role;
    const char *caption;
    const char *hint;
};
constexpr ButtonLayout Buttons[] = {
    {"Clear", "C&lear", "Clear all data"},
    {"Solve", "Sol&ve", "Solve for unknown"},
    {"Close", "&Close", "Back to calculator"},
    {"Help", "&Help", "Get help"},
};

} // namespace

TypedLengthLimit::TypedLengthLimit(int limit, QObject *parent)
    : QValidator(parent)
    , m_limit(limit)
{
}

QValidator::State TypedLengthLimit::validate(QString &, int &) const
{
    // A longer text is kept as typed or pasted, and told of (tooLongText).
    return Acceptable;
}

FigurePicture::FigurePicture(QWidget *parent, const QString &figure)
    : QWidget(parent)
    , m_figure(figure)
{
}

void FigurePicture::setFigure(const QString &figure)
{
    m_figure = figure;
    update();
}

void FigurePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintFigure(painter, m_figure, QRectF(rect()));
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

SolverWindow::SolverWindow(QWidget *owner, const SolverWindowLayout &layout)
    : QDialog(owner)
    , m_layout(layout)
{
    setWindowTitle(QString::fromUtf8(layout.caption));
    resize(layout.designWidth, layout.designHeight);
    setFont(arial(13, false));
    m_notebook = new PageControl(this, QString::fromLatin1(layout.pageControl),
                                 QRect(0, 0, layout.designWidth, layout.designHeight), TabHeight);
    // The tabs stand on as many rows as the width needs, every caption whole,
    // in place of the page control's one scrolling row, which stays hidden and
    // keeps the current page. The rows take the keyboard focus where the tab
    // bar had it: Left and Right turn the pages.
    m_tabRows = new TabRows(m_notebook->tabBar(), m_notebook);
    m_tabRows->setObjectName(QString::fromLatin1(layout.pageControl) + QStringLiteral("TabRows"));
    m_tabRows->setFocusPolicy(Qt::TabFocus);
    setTabOrder(m_notebook->tabBar(), m_tabRows);
    m_pages.resize(layout.pages.size());
    for (int i = 0; i < int(layout.pages.size()); ++i)
        m_pages[i].sheet = m_notebook->addPage(QString::fromLatin1(layout.pages[i].name),
                                               QString::fromUtf8(layout.pages[i].tab));
    // As many tabs to a row as share the rows the design width needs evenly,
    // so that no row holds a lone tab stretched across the window.
    m_tabRows->setGeometry(0, 0, layout.designWidth, TabHeight);
    m_tabRows->updateTabs();
    const int designRows = std::max(1, m_tabRows->rowCount());
    m_tabRows->setTabsPerRow((m_notebook->count() + designRows - 1) / designRows);
    // The pages are laid out for the space the rows leave at the design size.
    placePages();
    m_pageHeight = m_notebook->page(0)->height();
    for (int i = 0; i < int(layout.pages.size()); ++i)
        buildPage(i);
    m_notebook->setCurrentIndex(0);
}

void SolverWindow::placePages()
{
    placePagesUnderRows(m_notebook, m_tabRows);
}

QRect SolverWindow::labelRect(int row) const
{
    const int left = Margin + PictureSide + 8;
    const int fieldLeft = m_layout.designWidth - FieldWidth - 2 * Margin;
    return QRect(left, RowTop + row * RowStep, fieldLeft - left - 6, RowHeight);
}

QRect SolverWindow::fieldRect(int row) const
{
    return QRect(m_layout.designWidth - FieldWidth - 2 * Margin, RowTop + row * RowStep, FieldWidth, RowHeight);
}

void SolverWindow::buildPage(int index)
{
    const PageLayout &layout = m_layout.pages[index];
    PageControls &c = m_pages[index];
    const int pageHeight = m_pageHeight;

    c.picture = new FigurePicture(c.sheet, QString::fromLatin1(layout.figure));
    c.picture->setObjectName(pageStem(layout) + QStringLiteral("Image"));
    c.picture->setGeometry(Margin, Margin, PictureSide, PictureSide);

    c.explanation = new QLabel(explanationText(layout.explanation), c.sheet);
    c.explanation->setObjectName(pageStem(layout) + QStringLiteral("Memo"));
    c.explanation->setGeometry(Margin, Margin + PictureSide + 6, PictureSide, pageHeight - PictureSide - 2 * Margin - 6);
    c.explanation->setFont(arial(13, true));
    c.explanation->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.explanation->setWordWrap(true);
    c.explanation->setStyleSheet(QStringLiteral("color: navy;"));
    c.explanation->setFocusPolicy(Qt::NoFocus);

    int row = -1;
    for (const FieldLayout &f : layout.fields) {
        row = f.row >= 0 ? f.row : row + 1;
        auto *label = new QLabel(QString::fromUtf8(f.label), c.sheet);
        label->setObjectName(QString::fromLatin1(f.name) + QStringLiteral("Label"));
        label->setFont(arial(13, true));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(labelRect(row));
        auto *edit = new QLineEdit(c.sheet);
        edit->setObjectName(QString::fromLatin1(f.name));
        // The limit holds for typing only: results may be longer.
        edit->setValidator(new TypedLengthLimit(f.maxLength, edit));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFont(arial(13, true));
        edit->setStyleSheet(QStringLiteral("QLineEdit { color: lime; background: black; }"));
        edit->setGeometry(fieldRect(row));
        label->setBuddy(edit);
        const int field = int(c.fields.size());
        connect(edit, &QLineEdit::textEdited, this, [this, index, field] { fieldEdited(index, field); });
        connect(edit, &QLineEdit::returnPressed, this, [this, index] { solvePage(index); });
        edit->installEventFilter(this);
        c.labels.push_back(label);
        c.fields.push_back(edit);
    }

    const int buttonsLeft = Margin + PictureSide + 8;
    for (int b = 0; b < 4; ++b) {
        auto *button = new QPushButton(QString::fromLatin1(Buttons[b].caption), c.sheet);
        button->setObjectName(pageStem(layout) + QString::fromLatin1(Buttons[b].role) + QStringLiteral("Btn"));
        button->setToolTip(QString::fromLatin1(Buttons[b].hint));
        button->setGeometry(buttonsLeft + b * (ButtonWidth + 6), pageHeight - ButtonHeight - Margin, ButtonWidth,
                            ButtonHeight);
        button->setAutoDefault(false);
        if (m_layout.boldButtons)
            button->setFont(arial(13, true));
        c.buttons << button;
    }
    connect(c.buttons[0], &QPushButton::clicked, this, [this] { ClearEmAll(); });
    connect(c.buttons[1], &QPushButton::clicked, this, [this, index] { solvePage(index); });
    connect(c.buttons[2], &QPushButton::clicked, this, [this] { close(); });
    QPushButton *help = c.buttons[3];
    connect(help, &QPushButton::clicked, this, [this, help] {
        showCalculatorButtonHelp(help, m_layout.helpSection);
    });

    // Tab order: the fields (in the page's order), then the buttons; some pages
    // put their buttons first.
    QList<QWidget *> order;
    std::vector<int> fieldOrder = layout.tabOrder;
    if (fieldOrder.empty())
        for (std::size_t i = 0; i < c.fields.size(); ++i)
            fieldOrder.push_back(int(i));
    for (int f : fieldOrder)
        order << c.fields[f];
    for (int b = 0; b < c.buttons.size(); ++b) {
        if (layout.buttonsFirst)
            order.insert(b, c.buttons[b]);
        else
            order << c.buttons[b];
    }
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SolverWindow::finishLayout()
{
    m_elastic = new ElasticForm(this);
    // Each page scales its own controls with the room the rows leave it, so
    // nothing on a page is cut off whatever number of rows the width needs.
    for (int i = 0; i < m_notebook->count(); ++i) {
        m_elastic->exclude(m_notebook->page(i));
        new ElasticForm(m_notebook->page(i));
    }
    connect(m_elastic, &ElasticForm::afterResize, this, &SolverWindow::placePages);
    if (const ModuleEntry *row = findModule(QString::fromLatin1(m_layout.className)); row && row->geometryPrefix)
        m_geometry = new GeometryKeeper(this, QString::fromLatin1(row->geometryPrefix));
}

QLineEdit *SolverWindow::field(const char *name) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}

QPushButton *SolverWindow::pageButton(int page, const char *role) const
{
    for (int b = 0; b < 4; ++b)
        if (qstrcmp(Buttons[b].role, role) == 0)
            return m_pages.at(page).buttons.at(b);
    return nullptr;
}

int SolverWindow::option(int) const
{
    return 0;
}

void SolverWindow::ClearEmAll()
{
    for (int p = 0; p < int(m_pages.size()); ++p)
        clearPage(p);
}

void SolverWindow::clearPage(int page)
{
    PageControls &c = m_pages.at(page);
    for (QLineEdit *f : c.fields) {
        f->clear();
        m_told.remove(f);
        m_fitted.remove(f);
    }
    c.results.clear();
}

void SolverWindow::fieldEdited(int page, int field)
{
    PageControls &c = m_pages.at(page);
    QLineEdit *edit = c.fields.at(field);
    m_told.remove(edit);
    m_fitted.remove(edit);
    if (edit->text().isEmpty()) {
        // An emptied field is the unknown of the next Solve: the figures the
        // last one found still describe one figure with the others, and stay.
        c.results.erase(std::remove(c.results.begin(), c.results.end(), field), c.results.end());
        return;
    }
    for (int written : c.results)
        if (written != field) {
            c.fields.at(written)->clear();
            m_fitted.remove(c.fields.at(written));
        }
    c.results.clear();
}

bool SolverWindow::tellInvalid(QLineEdit *edit, const QString &message)
{
    if (message.isEmpty() || m_told.contains(edit))
        return false;
    m_told.insert(edit);
    messages().warning(this, message, windowTitle());
    return true;
}

void SolverWindow::fieldLeft(int page, int field)
{
    const PageControls &c = m_pages.at(page);
    QLineEdit *edit = c.fields.at(field);
    const QString tooLong = tooLongText(page, field);
    tellInvalid(edit, !tooLong.isEmpty() ? tooLong
                                         : invalidFieldMessage(m_layout.pages[page].fields[field], fieldText(edit),
                                                               userDecimalSeparator()));
}

QString SolverWindow::tooLongText(int page, int field) const
{
    // A result the window wrote may be longer than what is typed; what the
    // user typed or pasted past the field's length is kept, solved from never.
    const QLineEdit *edit = m_pages.at(page).fields.at(field);
    const FieldLayout &row = m_layout.pages[page].fields[field];
    const auto fitted = m_fitted.constFind(edit);
    const bool written = fitted != m_fitted.cend() && fitted->shown == edit->text();
    if (written || row.maxLength <= 0 || edit->text().size() <= row.maxLength)
        return {};
    return tooLongMessage(fieldWhat(row), row.maxLength);
}

QString SolverWindow::fieldText(const QLineEdit *edit) const
{
    const auto fitted = m_fitted.constFind(edit);
    if (fitted != m_fitted.cend() && fitted->shown == edit->text())
        return fitted->whole;
    return edit->text().section(QLatin1Char('\n'), 0, 0);
}

void SolverWindow::showResult(QLineEdit *edit, const QString &text)
{
    m_fitted.insert(edit, {text, text});
    fitResult(edit);
}

void SolverWindow::fitResult(QLineEdit *edit)
{
    const auto fitted = m_fitted.find(edit);
    if (fitted == m_fitted.end())
        return;
    const QString whole = fitted->whole;
    const QFontMetrics metrics = edit->fontMetrics();
    // What the line shows of its text: its width less the frame and the
    // margins it keeps clear at each side; and no more characters than the
    // user may type into it.
    const int room = edit->width() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 8;
    const auto *limit = qobject_cast<const TypedLengthLimit *>(edit->validator());
    const auto fits = [&](const QString &text) {
        return metrics.horizontalAdvance(text) <= room && (!limit || text.size() <= limit->limit());
    };
    QString shown = whole;
    // A text of the rule's own making may have "." whatever the user's separator.
    char separator = userDecimalSeparator();
    std::optional<Real> value = typedNumber(whole, separator);
    if (!value && separator != '.') {
        separator = '.';
        value = typedNumber(whole, separator);
    }
    if (value && !fits(whole)) {
        // Fewer significant digits, the exponent with as few digits as it needs.
        for (int digits = 14; digits >= 1; --digits) {
            shown = generalText(*value, digits, 0, separator);
            if (fits(shown))
                break;
        }
    }
    fitted->shown = shown;
    m_writing = true;
    edit->setText(shown);
    edit->setCursorPosition(0);
    m_writing = false;
}

bool SolverWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Resize || event->type() == QEvent::FontChange) && !m_writing) {
        auto *edit = static_cast<QLineEdit *>(watched);
        const auto fitted = m_fitted.constFind(edit);
        if (fitted != m_fitted.cend() && fitted->shown == edit->text())
            fitResult(edit);
    }
    if (event->type() == QEvent::FocusOut && !m_closing) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving the window for a moment (a message box, a menu) is no leaving
        // of the field; a click on a button lets the button do its work (Solve
        // tells the field itself, Clear and Close make the text go).
        const bool toButton =
            reason == Qt::MouseFocusReason && qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !toButton) {
            for (int p = 0; p < int(m_pages.size()); ++p)
                for (int f = 0; f < int(m_pages[p].fields.size()); ++f)
                    if (m_pages[p].fields[f] == watched)
                        fieldLeft(p, f);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SolverWindow::done(int result)
{
    m_closing = true;
    QDialog::done(result);
}

void SolverWindow::showError(int page)
{
    messages().error(this, refusalText(m_layout.errorPrefix, m_layout.pages[page]));
    // Only the refused page loses its texts; what was typed on the others stays.
    clearPage(page);
}

void SolverWindow::solvePage(int page)
{
    const PageLayout &layout = m_layout.pages[page];
    PageControls &c = m_pages.at(page);
    for (int i = 0; i < int(c.fields.size()); ++i)
        if (const QString tooLong = tooLongText(page, i); !tooLong.isEmpty()) {
            m_told.remove(c.fields.at(i));
            tellInvalid(c.fields.at(i), tooLong);
            return;
        }
    QStringList texts;
    for (QLineEdit *f : c.fields)
        texts << fieldText(f);
    const int opt = option(page);
    const SolveResult result = geometry::solvePage(layout, texts, opt, userDecimalSeparator());
    switch (result.outcome) {
    case Outcome::NoRule:
        // Too little is known to find anything: the page's own hint says what it needs.
        messages().information(this, c.explanation->text(), windowTitle());
        return;
    case Outcome::Invalid:
        // Told on Solve even when leaving the field told it already: the
        // user asked for a result and gets none.
        m_told.remove(c.fields.at(result.field));
        tellInvalid(c.fields.at(result.field), result.message.text);
        return;
    case Outcome::Undefined:
    case Outcome::Message:
        messages().show(this, {result.message.icon == MessageIcon::Error ? MessageKind::Error : MessageKind::Information,
                               result.message.title, result.message.text, QMessageBox::Ok});
        return;
    case Outcome::Refused:
        showError(page);
        return;
    case Outcome::Solved:
        break;
    }
    c.results.clear();
    for (const auto &[f, text] : result.writes) {
        showResult(c.fields[f], text);
        texts[f] = text;
        c.results.push_back(f);
    }
    for (const QStringList &call : tapeCalls(layout, texts, opt))
        SendLinesToTape(call.value(0), call.value(1), call.value(2), call.value(3), call.value(4));
}

TVolumeForm::TVolumeForm(QWidget *owner)
    : SolverWindow(owner, volumeWindowLayout())
{
    finishLayout();
}

TSurfaceAreaForm::TSurfaceAreaForm(QWidget *owner)
    : SolverWindow(owner, surfaceWindowLayout())
{
    finishLayout();
}

} // namespace velmar::geometry
