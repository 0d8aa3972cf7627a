#include "reference/elements/periodic_table_window.h"

#include "reference/elements/elements_window_support.h"
#include "reference/elements/element_sheet_window.h"
#include "reference/elements/periodic_table.h"

#include "core/design_builder.h"
#include "core/global.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <vector>

namespace velmar::elements {

namespace {

using design::Align;
using design::Colour;
using design::Focus;

Colour captionColour(Phase phase)
{
    switch (phase) {
    case Phase::Gas:
        return Colour::Red;
    case Phase::Liquid:
        return Colour::Blue;
    case Phase::Solid:
        break;
    }
    return Colour::Black;
}

// The 17 x 17 picture at an end of a band: an arrow pointing outwards.
QPixmap bandEnd(Colour faceColour, Colour arrowColour, bool pointsLeft)
{
    const QColor face = colorFromSetting(colourNumber(faceColour));
    const QColor arrow = colorFromSetting(colourNumber(arrowColour));
    QPixmap pixmap(17, 17);
    pixmap.fill(face);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrow);
    const QPolygonF triangle = pointsLeft ? QPolygonF{{3, 8.5}, {13, 3}, {13, 14}} : QPolygonF{{14, 8.5}, {4, 3}, {4, 14}};
    painter.drawPolygon(triangle);
    return pixmap;
}

struct Band {
    const char *name;
    const char *caption;
    int left;
    int right;   // one past the last pixel
    int top;
    Colour face;
    Colour text;
};

const Band *bands()
{
    static const Band list[] = {
        {"TransitionMetalsBand", "Transition Metals", columnLeft(3), columnLeft(12) + ElementButtonSize, 96,
         Colour::Green, Colour::White},
        {"NonmetalsBand", "Nonmetals", columnLeft(13), columnLeft(17) + ElementButtonSize - 1, 48, Colour::Gray,
         Colour::Maroon},
        {"MetalsBand", "Metals", columnLeft(1), columnLeft(12) + ElementButtonSize, 240, Colour::Teal,
         Colour::White},
        {"RareEarthBand", "Rare Earth Elements", 140, columnLeft(18) + ElementButtonSize, 260, Colour::Aqua,
         Colour::Fuchsia},
    };
    return list;
}
constexpr int BandCount = 4;

// A legend button, its label and its colour.
struct Legend {
    const char *name;
    const char *caption;
    const char *hint;
    Colour colour;
    const char *labelName;
    const char *label;
    int left;
};
const Legend Legends[] = {
    {"SolidLegend", "C", "Black = Solid element", Colour::Black, "SolidLegendLabel", "Solid", 92},
    {"LiquidLegend", "Br", "Blue = Liquid element", Colour::Blue, "LiquidLegendLabel", "Liquid", 164},
    {"GasLegend", "H", "Red = Gaseous element", Colour::Red, "GasLegendLabel", "Gas", 244},
};

// The series markers: the two in the main table and the two that lead the rows.
struct Marker {
    const char *name;
    const char *caption;
    design::Rect rect;
    const char *hint;
    Colour face;
};
const Marker *markers()
{
    static const Marker list[] = {
        {"LanthanoidMarker", "*", {columnLeft(3), rowTop(TableRow::Period6, 3), 25, 25},
         "Lanthanoid Series - see below", Colour::Lime},
        {"ActinoidMarker", "!", {columnLeft(3), rowTop(TableRow::Period7, 3), 25, 25}, "Actinoid Series - see below",
         Colour::Yellow},
        {"LanthanoidRowMarker", "*", {140, rowTop(TableRow::Lanthanoids, 4), 25, 25}, "", Colour::Lime},
        {"ActinoidRowMarker", "!", {140, rowTop(TableRow::Actinoids, 4), 25, 25}, "", Colour::Yellow},
    };
    return list;
}
constexpr int MarkerCount = 4;

// The table's design: a button per element, the legend and the markers (they
// do nothing and take no focus); the labels of groups, periods, series and
// bands as notes (one line each).
const design::Builder &tableDesign()
{
    static const design::Builder d = [] {
        design::Builder t;
        auto label = [&t](const QString &name, const char *text, design::Rect rect, Colour colour,
                          Align align = Align::Centre, Colour background = Colour::Design, int pixels = 0) {
            t.notes.push_back({.name = t.text(name), .text = text, .rect = rect, .colour = colour, .align = align,
                               .background = background, .pixels = pixels, .wraps = false});
        };
        for (const Legend &l : Legends) {
            t.buttons.push_back(
                {.name = l.name, .caption = l.caption, .rect = {l.left, 8, 21, 17}, .hint = l.hint, .colour = l.colour,
                 .focus = Focus::None});
            label(QString::fromLatin1(l.labelName), l.label, {l.left + 24, 8, 48, 17}, Colour::White, Align::Left);
        }
        // Group numbers above the top element of each column, period numbers
        // left of the rows.
        label(QStringLiteral("GroupLabel"), "Group", {36, 46, 52, 16}, Colour::Aqua, Align::Right);
        for (int group = 1; group <= 18; ++group) {
            int topElement = 1000;
            for (const TableElement &e : tableElements())
                if (e.column == group && e.row < TableRow::Lanthanoids)
                    topElement = std::min(topElement, elementTop(e));
            label(QStringLiteral("Group%1Label").arg(group), t.text(QString::number(group)),
                  {columnLeft(group), topElement - 18, ElementButtonSize, 16}, Colour::Aqua);
        }
        label(QStringLiteral("PeriodLabel"), "Period", {18, 68, 52, 16}, Colour::Yellow, Align::Right);
        for (int period = 1; period <= 7; ++period)
            label(QStringLiteral("Period%1Label").arg(period), t.text(QString::number(period)),
                  {72, rowTop(TableRow(period), 1) + 4, 16, 16}, Colour::Yellow);
        label(QStringLiteral("LanthanoidSeriesLabel"), "Lanthanoid Series",
              {4, rowTop(TableRow::Lanthanoids, 4) + 4, 132, 17}, Colour::Lime, Align::Right);
        label(QStringLiteral("ActinoidSeriesLabel"), "Actinoid Series", {4, rowTop(TableRow::Actinoids, 4) + 4, 132, 17},
              Colour::Yellow, Align::Right);
        for (int i = 0; i < BandCount; ++i) {
            const Band &band = bands()[i];
            label(QString::fromLatin1(band.name), band.caption,
                  {band.left + 17, band.top, band.right - band.left - 34, 17}, band.text, Align::Centre, band.face, 12);
        }
        for (int i = 0; i < MarkerCount; ++i) {
            const Marker &m = markers()[i];
            t.buttons.push_back({.name = m.name, .caption = m.caption, .rect = m.rect, .hint = m.hint,
                                 .colour = Colour::Black, .background = m.face, .focus = Focus::None});
        }
        for (const TableElement &e : tableElements())
            t.buttons.push_back({.name = t.text(QString::fromLatin1(e.symbol) + QStringLiteral("Btn")),
                                 .caption = e.symbol,
                                 .rect = {elementLeft(e), elementTop(e), ElementButtonSize, ElementButtonSize},
                                 .hint = e.name,
                                 .colour = captionColour(e.phase)});
        t.finish({.pixels = 13});
        return t;
    }();
    return d;
}

// Only Home and Help of the button row belong to the table.
constexpr const char *TableButtonRow[] = {"HomeBtn", "HelpBtn"};

// Made when the table first opens, not before the program starts.
const FrameOptions &tableFrame()
{
    static const FrameOptions frame = [] {
        FrameOptions o = elementFrame("TTable", QStringLiteral("Periodic Table of the Elements"));
        o.design = tableDesign().design();
        o.paintBackground = &TableBackground;
        o.buttonRow = TableButtonRow;
        return o;
    }();
    return frame;
}

} // namespace

TTable::TTable(QWidget *owner)
    : CalculatorFrame(owner, tableFrame())
{
    onReport(noReport);
    // Every text of the table is bold, as the window's own lettering.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    addBandEnds();
    for (const TableElement &e : tableElements()) {
        const QByteArray name = QByteArray(e.symbol) + "Btn";
        const int number = e.number;
        buttonControl(name.constData()).onClick([this, number](Sheet &) { showElement(number); });
    }
}

void TTable::addBandEnds()
{
    for (int i = 0; i < BandCount; ++i) {
        const Band &band = bands()[i];
        const QString name = QString::fromLatin1(band.name);
        // The 17 x 17 pictures at the ends of the band.
        for (bool left : {true, false}) {
            auto *picture = new QLabel(this);
            picture->setObjectName(name + (left ? QStringLiteral("LeftEnd") : QStringLiteral("RightEnd")));
            picture->setGeometry(left ? band.left : band.right - 17, band.top, 17, 17);
            picture->setPixmap(bandEnd(band.face, band.text, left));
            picture->setScaledContents(true);
        }
    }
}

void TTable::showElement(int number)
{
    openElementSheet(this, number, false);
}

bool TTable::event(QEvent *event)
{
    // Each activation: the sheet, if one opens, comes from the table.
    if (event->type() == QEvent::WindowActivate)
        TableFlag = false;
    else if (event->type() == QEvent::Show && !event->spontaneous())
        hideMainWindowOnShow();
    return CalculatorFrame::event(event);
}

void TTable::done(int result)
{
    showMainWindowOnClose();
    CalculatorFrame::done(result);
}

} // namespace velmar::elements
