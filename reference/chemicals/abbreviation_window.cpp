#include "reference/chemicals/abbreviation_window.h"

#include "reference/chemicals/abbreviations.h"
#include "reference/chemicals/chemical_text.h"
#include "platform/incremental_list.h"

#include "core/global.h"
#include "platform/elastic_form.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace velmar::chemicals {

namespace {

using namespace design;


bool openInBrowser(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

SiteOpener siteOpener = openInBrowser;

constexpr Box Boxes[] = {
    title("AbbTitle", "Abbreviations/Acronyms", {8, 6, 624, 34}),
};

constexpr Button Buttons[] = {
    {.name = "WebSiteBtn", .caption = "Acronym Finder", .rect = {220, 286, 200, 26},
     .hint = "Look up an acronym at www.acronymfinder.com"},
};

const FrameOptions AbbreviationFrame{
    .className = "TAbbreviation",
    .caption = QStringLiteral("Abbreviations and Acronyms"),
    .helpButton = QStringLiteral("AbbHelpBtn"),
    .cancelButton = QStringLiteral("AbbCancelBtn"),
    .homeButton = QStringLiteral("AbbHomeBtn"),
    .copyButton = QStringLiteral("AbbCopyBtn"),
    .printButton = QStringLiteral("AbbPrintBtn"),
    .popupMenu = QStringLiteral("AbbPopupMenu"),
    .exitCaption = QStringLiteral("E&xit"),
    .design = {.boxes = Boxes, .buttons = Buttons},
    .report = abbreviationReport,
    .firstFocus = "NameList",
    .focusWhen = FocusWhen::EveryActivation,
    .clipboard = ClipboardForm::ChemicalRichText,
    .reportFont = ChemicalFace,
};


void listColours(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colorFromSetting(ListColor));
    p.setColor(QPalette::Window, colorFromSetting(ListColor));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

void setSiteOpener(SiteOpener opener)
{
    siteOpener = opener ? opener : openInBrowser;
}

TAbbreviation::TAbbreviation(QWidget *owner)
    : CalculatorFrame(owner, AbbreviationFrame)
{
    AbbrDisplay = new QLabel(this);
    AbbrDisplay->setObjectName(QStringLiteral("AbbrDisplay"));
    AbbrDisplay->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    AbbrDisplay->setFont(chemicalFont(15, true));
    AbbrDisplay->setGeometry(8, 46, 624, 28);
    listColours(AbbrDisplay);

    auto makeList = [this](const char *name, const char *hint, const QStringList &entries, const QRect &rect) {
        auto *list = new IncrementalListBox(this);
        list->setObjectName(QString::fromLatin1(name));
        list->setToolTip(QString::fromLatin1(hint));
        list->setFont(chemicalFont(13, false));
        list->setEntries(entries);
        list->setScrollHint(QAbstractItemView::PositionAtTop);
        list->setEscapeClearsSelection(false);   // Esc is the window's Cancel
        list->setGeometry(rect);
        // Rows stay beside their partners: no horizontal scroll bar takes a row's height
        // from one list only (a long term shows whole in the display).
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        listColours(list);
        return list;
    };
    NameList = makeList("NameList", "Select a term to show abbreviation", abbreviationTerms(), QRect(8, 80, 408, 200));
    AbbrList = makeList("AbbrList", "Select an abbreviation to show term", abbreviationTexts(), QRect(424, 80, 208, 200));
    QWidget::setTabOrder(NameList, AbbrList);

    auto *web = control<QPushButton>("WebSiteBtn");
    QFont webFont = web->font();
    webFont.setItalic(true);
    webFont.setUnderline(true);
    web->setFont(webFont);
    web->setStyleSheet(QStringLiteral("QPushButton { background-color: green; color: lime; }"));
    onClick("WebSiteBtn", [] { siteOpener(AcronymSite); });

    // Each selection, by click, key or type-ahead, brings the other list and the
    // display into line.
    connect(NameList, &QListWidget::currentRowChanged, this, [this] { NameListClick(); });
    connect(AbbrList, &QListWidget::currentRowChanged, this, [this] { AbbrListClick(); });
    // Row i of one list stands beside row i of the other.
    connect(NameList->verticalScrollBar(), &QScrollBar::valueChanged, AbbrList->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(AbbrList->verticalScrollBar(), &QScrollBar::valueChanged, NameList->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(elasticForm(), &ElasticForm::afterResize, this, [this] { centreDisplay(); });

    NameList->setCurrentRow(0);
    showPair(0);
}

void TAbbreviation::NameListClick()
{
    follow(NameList, AbbrList);
}

void TAbbreviation::AbbrListClick()
{
    follow(AbbrList, NameList);
}

void TAbbreviation::follow(IncrementalListBox *selected, IncrementalListBox *other)
{
    const int row = selected->currentRow();
    if (row < 0)
        return;
    if (other->currentRow() != row)
        other->setCurrentRow(row);
    showPair(row);
}

void TAbbreviation::showPair(int row)
{
    AbbrDisplay->setText(abbreviationDisplay(row));
    centreDisplay();
}

void TAbbreviation::centreDisplay()
{
    // The display sizes itself to its text and stands centred in the window.
    AbbrDisplay->adjustSize();
    AbbrDisplay->move(width() / 2 - AbbrDisplay->width() / 2, AbbrDisplay->y());
}

} // namespace velmar::chemicals
