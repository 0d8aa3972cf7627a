#include "reference/chemicals/abbreviation_window.h"

#include "reference/chemicals/abbreviations.h"
#include "reference/chemicals/chemical_text.h"

#include "core/design_builder.h"
#include "core/global.h"
#include "platform/elastic_form.h"
#include "platform/web_address.h"

#include <QApplication>

#include <span>

namespace velmar::chemicals {

namespace {

using namespace design;

bool openInBrowser(const QUrl &url)
{
    openWebAddress(QApplication::activeWindow(), url);
    return true;
}

SiteOpener siteOpener = openInBrowser;

constexpr Box Boxes[] = {
    title("AbbTitle", "Abbreviations/Acronyms", {8, 6, 624, 34}),
};

constexpr Note Notes[] = {
    // Sized to its text and centred in the window when shown (centreDisplay).
    {.name = "AbbrDisplay", .text = "", .rect = {8, 46, 624, 28}, .bold = true, .background = Colour::ListColour,
     .face = Face::Chemical, .pixels = 15, .edge = Edge::Sunken, .wraps = false},
};

// Lime on a face shaded from a green darker than the standard one: lime does
// not read on the shades of the standard green.
constexpr Button Buttons[] = {
    {.name = "WebSiteBtn", .caption = "Acronym Finder", .rect = {220, 286, 200, 26},
     .hint = "Look up an acronym at www.acronymfinder.com", .colour = Colour::Lime,
     .background = Colour::rgb(0, 0x60, 0), .italic = true, .underline = true},
};

const Control *controls()
{
    static const Items terms(abbreviationTerms());
    static const Items abbreviations(abbreviationTexts());
    static const Control list[] = {
        List{.name = "NameList", .rect = {8, 80, 408, 200}, .items = terms.items(),
             .hint = "Select a term to show abbreviation", .typeAhead = true, .background = Colour::ListColour,
             .face = Face::Chemical},
        List{.name = "AbbrList", .rect = {424, 80, 208, 200}, .items = abbreviations.items(),
             .hint = "Select an abbreviation to show term", .typeAhead = true, .background = Colour::ListColour,
             .face = Face::Chemical},
    };
    return list;
}

// Made at first use: the lists' texts come from the generated table.
const FrameOptions &abbreviationFrame()
{
    static const FrameOptions options{
        .className = "TAbbreviation",
        .caption = QStringLiteral("Abbreviations and Acronyms"),
        .helpButton = QStringLiteral("AbbHelpBtn"),
        .cancelButton = QStringLiteral("AbbCancelBtn"),
        .homeButton = QStringLiteral("AbbHomeBtn"),
        .copyButton = QStringLiteral("AbbCopyBtn"),
        .printButton = QStringLiteral("AbbPrintBtn"),
        .popupMenu = QStringLiteral("AbbPopupMenu"),
        .exitCaption = QStringLiteral("E&xit"),
        .design = {.boxes = Boxes, .notes = Notes, .buttons = Buttons, .controls = std::span(controls(), 2)},
        .firstFocus = "NameList",
        .focusWhen = FocusWhen::EveryActivation,
        .clipboard = ClipboardForm::ChemicalRichText,
        .reportFont = ChemicalFace,
    };
    return options;
}

// The row chosen in `chosen`: the other list takes the same row, the display
// shows the pair.
void follow(Sheet &s, const QString &chosen, const QString &other)
{
    const int row = s.index(chosen);
    if (row < 0)
        return;
    s.setIndex(other, row);
    s.setText("AbbrDisplay", abbreviationDisplay(row));
}

} // namespace

void setSiteOpener(SiteOpener opener)
{
    siteOpener = opener ? opener : openInBrowser;
}

const design::Design &abbreviationDesign()
{
    return abbreviationFrame().design;
}

void followTerm(Sheet &s)
{
    follow(s, QStringLiteral("NameList"), QStringLiteral("AbbrList"));
}

void followAbbreviation(Sheet &s)
{
    follow(s, QStringLiteral("AbbrList"), QStringLiteral("NameList"));
}

TAbbreviation::TAbbreviation(QWidget *owner)
    : CalculatorFrame(owner, abbreviationFrame())
{
    onReport(abbreviationReport);

    buttonControl("WebSiteBtn").onClick([](Sheet &) { siteOpener(AcronymSite); });

    // Each selection, by click, key or type-ahead, brings the other list and the
    // display into line.
    list("NameList").onChange(followTerm);
    list("AbbrList").onChange(followAbbreviation);
    // Row i of one list stands beside row i of the other (a long term shows
    // whole in the display).
    list("NameList").scrollWith(list("AbbrList"));
    connect(elasticForm(), &ElasticForm::afterResize, this, [this] { centreDisplay(); });
    onShown([this](const Sheet &) { centreDisplay(); });

    run(followTerm);
}

void TAbbreviation::centreDisplay()
{
    // The display sizes itself to its text and stands centred in the window.
    const QSize fit = fittedSize("AbbrDisplay");
    placeControl("AbbrDisplay",
                 QRect(width() / 2 - fit.width() / 2, controlRect("AbbrDisplay").y(), fit.width(), fit.height()));
}

} // namespace velmar::chemicals
