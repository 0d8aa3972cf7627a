#include "reference/elements/periodic_table_window.h"

#include "reference/elements/element_frame.h"
#include "reference/elements/element_sheet_window.h"
#include "reference/elements/periodic_table.h"

#include "core/global.h"
#include "core/window_fonts.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace velmar::elements {

namespace {

const FrameOptions TableFrame = [] {
    FrameOptions o = elementFrame("TTable", QStringLiteral("Periodic Table of the Elements"));
    o.paintBackground = &TableBackground;
    return o;
}();

// The sixteen named colours the table uses.
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Lime(0, 255, 0);
const QColor Yellow(255, 255, 0);
const QColor Aqua(0, 255, 255);
const QColor Green(0, 128, 0);
const QColor Grey(128, 128, 128);
const QColor Maroon(128, 0, 0);
const QColor Teal(0, 128, 128);
const QColor Fuchsia(255, 0, 255);

QColor captionColour(Phase phase)
{
    switch (phase) {
    case Phase::Gas:
        return Red;
    case Phase::Liquid:
        return Blue;
    case Phase::Solid:
        break;
    }
    return Black;
}

void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    w->setPalette(p);
}

void setFaceColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &rect, const QColor &colour,
                 Qt::Alignment align = Qt::AlignCenter)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setAlignment(align);
    setTextColour(label, colour);
    return label;
}

// A button that does nothing when clicked (legend, series markers).
QPushButton *addInertButton(QWidget *parent, const QString &name, const QString &caption, const QRect &rect,
                            const QString &hint)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(rect);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The 17 x 17 picture at an end of a band: an arrow pointing outwards.
QPixmap bandEnd(const QColor &face, const QColor &arrow, bool pointsLeft)
{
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
    QColor face;
    QColor text;
};

} // namespace

TTable::TTable(QWidget *owner)
    : CalculatorFrame(owner, TableFrame)
{
    setFont(arialFont(13, true));

    // Only Home and Help of the button row belong to the table.
    hideReportButtons(*this);
    const int top = designSize().height() - ButtonHeight - ButtonBottomMargin;
    button(FrameButton::Home)->setGeometry(designSize().width() - 2 * ButtonWidth - 24, top, ButtonWidth, ButtonHeight);
    button(FrameButton::Help)->setGeometry(designSize().width() - ButtonWidth - 12, top, ButtonWidth, ButtonHeight);

    addLegend();
    addLabels();
    addBands();
    addElementButtons();
}

void TTable::addLegend()
{
    struct Legend {
        const char *name;
        const char *caption;
        const char *hint;
        QColor colour;
        const char *label;
        int left;
    };
    const Legend legends[] = {
        {"SolidLegend", "C", "Black = Solid element", Black, "Solid", 92},
        {"LiquidLegend", "Br", "Blue = Liquid element", Blue, "Liquid", 164},
        {"GasLegend", "H", "Red = Gaseous element", Red, "Gas", 244},
    };
    for (const Legend &l : legends) {
        QPushButton *b = addInertButton(this, QString::fromLatin1(l.name), QString::fromLatin1(l.caption),
                                        QRect(l.left, 8, 21, 17), QString::fromLatin1(l.hint));
        setTextColour(b, l.colour);
        addLabel(this, QString::fromLatin1(l.name) + QStringLiteral("Label"), QString::fromLatin1(l.label),
                 QRect(l.left + 24, 8, 48, 17), White, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void TTable::addLabels()
{
    // Group numbers above the top element of each column.
    addLabel(this, QStringLiteral("GroupLabel"), QStringLiteral("Group"), QRect(36, 46, 52, 16), Aqua,
             Qt::AlignRight | Qt::AlignVCenter);
    for (int group = 1; group <= 18; ++group) {
        int topElement = 1000;
        for (const TableElement &e : tableElements())
            if (e.column == group && e.row < TableRow::Lanthanoids)
                topElement = std::min(topElement, elementTop(e));
        addLabel(this, QStringLiteral("Group%1Label").arg(group), QString::number(group),
                 QRect(columnLeft(group), topElement - 18, ElementButtonSize, 16), Aqua);
    }
    // Period numbers left of the rows.
    addLabel(this, QStringLiteral("PeriodLabel"), QStringLiteral("Period"), QRect(18, 68, 52, 16), Yellow,
             Qt::AlignRight | Qt::AlignVCenter);
    for (int period = 1; period <= 7; ++period)
        addLabel(this, QStringLiteral("Period%1Label").arg(period), QString::number(period),
                 QRect(72, rowTop(TableRow(period), 1) + 4, 16, 16), Yellow);

    // The series rows: their captions and the markers that lead to them.
    addLabel(this, QStringLiteral("LanthanoidSeriesLabel"), QStringLiteral("Lanthanoid Series"),
             QRect(4, rowTop(TableRow::Lanthanoids, 4) + 4, 132, 17), Lime, Qt::AlignRight | Qt::AlignVCenter);
    addLabel(this, QStringLiteral("ActinoidSeriesLabel"), QStringLiteral("Actinoid Series"),
             QRect(4, rowTop(TableRow::Actinoids, 4) + 4, 132, 17), Yellow, Qt::AlignRight | Qt::AlignVCenter);
    struct Marker {
        const char *name;
        const char *caption;
        QRect rect;
        const char *hint;
        QColor face;
    };
    const Marker markers[] = {
        {"LanthanoidMarker", "*", QRect(columnLeft(3), rowTop(TableRow::Period6, 3), 25, 25),
         "Lanthanoid Series - see below", Lime},
        {"ActinoidMarker", "!", QRect(columnLeft(3), rowTop(TableRow::Period7, 3), 25, 25),
         "Actinoid Series - see below", Yellow},
        {"LanthanoidRowMarker", "*", QRect(140, rowTop(TableRow::Lanthanoids, 4), 25, 25), "", Lime},
        {"ActinoidRowMarker", "!", QRect(140, rowTop(TableRow::Actinoids, 4), 25, 25), "", Yellow},
    };
    for (const Marker &m : markers) {
        QPushButton *b = addInertButton(this, QString::fromLatin1(m.name), QString::fromLatin1(m.caption), m.rect,
                                        QString::fromLatin1(m.hint));
        setFaceColour(b, m.face);
        setTextColour(b, Black);
    }
}

void TTable::addBands()
{
    const Band bands[] = {
        {"TransitionMetalsBand", "Transition Metals", columnLeft(3), columnLeft(12) + ElementButtonSize, 96, Green,
         White},
        {"NonmetalsBand", "Nonmetals", columnLeft(13), columnLeft(17) + ElementButtonSize - 1, 48, Grey, Maroon},
        {"MetalsBand", "Metals", columnLeft(1), columnLeft(12) + ElementButtonSize, 240, Teal, White},
        {"RareEarthBand", "Rare Earth Elements", 140, columnLeft(18) + ElementButtonSize, 260, Aqua, Fuchsia},
    };
    for (const Band &band : bands) {
        const QString name = QString::fromLatin1(band.name);
        QLabel *label = addLabel(this, name, QString::fromLatin1(band.caption),
                                 QRect(band.left + 17, band.top, band.right - band.left - 34, 17), band.text);
        setFaceColour(label, band.face);
        QFont f = label->font();
        f.setPixelSize(12);
        label->setFont(f);
        for (bool left : {true, false}) {
            auto *picture = new QLabel(this);
            picture->setObjectName(name + (left ? QStringLiteral("LeftEnd") : QStringLiteral("RightEnd")));
            picture->setGeometry(left ? band.left : band.right - 17, band.top, 17, 17);
            picture->setPixmap(bandEnd(band.face, band.text, left));
            picture->setScaledContents(true);
        }
    }
}

void TTable::addElementButtons()
{
    for (const TableElement &e : tableElements()) {
        auto *b = new QPushButton(QString::fromLatin1(e.symbol), this);
        b->setObjectName(QString::fromLatin1(e.symbol) + QStringLiteral("Btn"));
        b->setToolTip(QString::fromLatin1(e.name));
        b->setGeometry(elementLeft(e), elementTop(e), ElementButtonSize, ElementButtonSize);
        b->setAutoDefault(false);
        setTextColour(b, captionColour(e.phase));
        const int number = e.number;
        connect(b, &QPushButton::clicked, this, [this, number] { showElement(number); });
    }
}

QPushButton *TTable::elementButton(const QString &symbol) const
{
    return findChild<QPushButton *>(symbol + QStringLiteral("Btn"));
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
