#include "calculators/construction/concrete_window.h"

#include "platform/page_control.h"

#include "platform/numeric_edit.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace velmar {

namespace {

constexpr int RowHeight = 24;
constexpr int RowTop[3] = {14, 46, 78};
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;

void makeBlue(QLabel *label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(p);
}

} // namespace

TConcrete::TConcrete(QWidget *owner)
    : CalculatorFrame(owner, FrameSpec{.className = "TConcrete",
                                       .caption = QStringLiteral("Concrete"),
                                       .helpButton = QStringLiteral("ConcHelpBtn"),
                                       .cancelButton = QStringLiteral("ConcCloseBtn"),
                                       .copyButton = QStringLiteral("ConcCopyBtn"),
                                       .printButton = QStringLiteral("ConcPrint"),
                                       .clearButton = QStringLiteral("ConcClearBtn"),
                                       .copyHint = QStringLiteral("Copy concrete data to clipboard and file"),
                                       .printHint = QStringLiteral("Print concrete data")})
{
    addTitlePanel(this, QStringLiteral("ConcreteTitle"), QStringLiteral("Concrete Calculator"), QRect(8, 6, 495, 36));
    QWidget *panel = addFramePanel(this, QStringLiteral("concreteTabPanel"), QRect(8, 48, 495, 214));
    ConcreteTabPage = new PageControl(panel, QStringLiteral("ConcreteTabPage"), QRect(6, 6, 483, 202));

    // Page "Imperial": three rows of feet and inches, then the cubic yards.
    ImperialTabSheet = ConcreteTabPage->addPage(QStringLiteral("ImperialTabSheet"), QStringLiteral("Imperial"));
    const QString rowCaptions[3] = {QStringLiteral("Width :"), QStringLiteral("Length :"), QStringLiteral("Depth :")};
    const QString rowNames[3] = {QStringLiteral("W"), QStringLiteral("L"), QStringLiteral("D")};
    NumericEdit *feet[3];
    NumericEdit *inches[3];
    for (int i = 0; i < 3; ++i) {
        const int y = RowTop[i];
        addLabel(ImperialTabSheet, rowNames[i] + QStringLiteral("ImperialLabel"), rowCaptions[i],
                 QRect(6, y, 64, RowHeight), Right);
        feet[i] = addNumericField(ImperialTabSheet, rowNames[i] + QStringLiteral("FeetEdit"),
                                  QRect(76, y, 90, RowHeight), 0, {}, FieldKind::Input, 15);
        addLabel(ImperialTabSheet, rowNames[i] + QStringLiteral("FeetLabel"), QStringLiteral("feet"),
                 QRect(170, y, 36, RowHeight));
        inches[i] = addNumericField(ImperialTabSheet, rowNames[i] + QStringLiteral("InchesEdit"),
                                    QRect(210, y, 56, RowHeight), 1, {}, FieldKind::Input, 4);
        addLabel(ImperialTabSheet, rowNames[i] + QStringLiteral("InchesLabel"), QStringLiteral("inches"),
                 QRect(270, y, 50, RowHeight));
        feet[i]->setMaxValue(10000);
        inches[i]->setMaxValue(12);
    }
    WFeetEdit = feet[0], LFeetEdit = feet[1], DFeetEdit = feet[2];
    WInchesEdit = inches[0], LInchesEdit = inches[1], DInchesEdit = inches[2];
    addLabel(ImperialTabSheet, QStringLiteral("CubicYardsLabel"), QStringLiteral("Cubic Yards :"),
             QRect(6, 124, 100, RowHeight), Right);
    CubicYardsEdit = addNumericField(ImperialTabSheet, QStringLiteral("CubicYardsEdit"), QRect(112, 124, 120, RowHeight),
                                     2, {}, FieldKind::Result);
    CubicYardsEdit->setMaxValue(10000);
    Label8 = addLabel(ImperialTabSheet, QStringLiteral("Label8"),
                      QStringLiteral("Enter Imperial dimensions of structure to calculate cubic yards of concrete "
                                     "required."),
                      QRect(330, 14, 145, 130), Qt::AlignLeft | Qt::AlignTop);
    Label8->setWordWrap(true);

    // Page "Metric": three rows of meters, then the cubic meters.
    MetricTabSheet = ConcreteTabPage->addPage(QStringLiteral("MetricTabSheet"), QStringLiteral("Metric"));
    NumericEdit *meters[3];
    for (int i = 0; i < 3; ++i) {
        const int y = RowTop[i];
        addLabel(MetricTabSheet, rowNames[i] + QStringLiteral("MetricLabel"), rowCaptions[i],
                 QRect(6, y, 64, RowHeight), Right);
        meters[i] = addNumericField(MetricTabSheet, rowNames[i] + QStringLiteral("MetersEdit"),
                                    QRect(76, y, 100, RowHeight), 3, {}, FieldKind::Input, 10);
        meters[i]->setMaxValue(10000);
        addLabel(MetricTabSheet, rowNames[i] + QStringLiteral("MetersLabel"), QStringLiteral("meters"),
                 QRect(182, y, 50, RowHeight));
    }
    WMetersEdit = meters[0], LMetersEdit = meters[1], DMetersEdit = meters[2];
    addLabel(MetricTabSheet, QStringLiteral("CubicMetersLabel"), QStringLiteral("Cubic Meters :"),
             QRect(6, 124, 100, RowHeight), Right);
    CubicMeters = addNumericField(MetricTabSheet, QStringLiteral("CubicMeters"), QRect(112, 124, 120, RowHeight), 2,
                                  {}, FieldKind::Result);
    CubicMeters->setMaxValue(10000);
    Label9 = addLabel(MetricTabSheet, QStringLiteral("Label9"),
                      QStringLiteral("Enter metric dimensions of structure to calculate cubic meters of concrete "
                                     "required."),
                      QRect(330, 14, 145, 130), Qt::AlignLeft | Qt::AlignTop);
    Label9->setWordWrap(true);

    // Every key release in a row recomputes; no key is filtered out.
    onKeyUp(WFeetEdit, [this](int) { WFeetEditKeyUp(); });
    onKeyUp(WInchesEdit, [this](int) { WFeetEditKeyUp(); });
    onKeyUp(LFeetEdit, [this](int) { LFeetEditKeyUp(); });
    onKeyUp(LInchesEdit, [this](int) { LFeetEditKeyUp(); });
    onKeyUp(DFeetEdit, [this](int) { DFeetEditKeyUp(); });
    onKeyUp(DInchesEdit, [this](int) { DFeetEditKeyUp(); });
    for (NumericEdit *m : meters)
        onKeyUp(m, [this](int) { MetersEditKeyUp(); });

    // The Cancel button comes first in the Tab order and has the focus at the start.
    setTabSequence({button(FrameButton::Cancel), button(FrameButton::Home), button(FrameButton::Help),
                    button(FrameButton::Clear), button(FrameButton::Print), button(FrameButton::Copy),
                    ConcreteTabPage->tabBar(), WFeetEdit, WInchesEdit, LFeetEdit, LInchesEdit, DFeetEdit,
                    DInchesEdit, WMetersEdit, LMetersEdit, DMetersEdit});
    finishDesign();
}

void TConcrete::rowKeyUp(ConcreteRow row, NumericEdit *feet, NumericEdit *inches)
{
    CubicYardsEdit->setValue(m_imperial.enterRow(row, feet->value(), inches->value()));
}

void TConcrete::MetersEditKeyUp()
{
    CubicMeters->setValue(cubicMeters(WMetersEdit->value(), LMetersEdit->value(), DMetersEdit->value()));
}

CalculatorReport TConcrete::report() const
{
    if (ConcreteTabPage->currentPage() == MetricTabSheet)
        return concreteMetricReport({WMetersEdit->text(), LMetersEdit->text(), DMetersEdit->text(), CubicMeters->text()});
    return concreteImperialReport({WFeetEdit->text(), WInchesEdit->text(), LFeetEdit->text(), LInchesEdit->text(),
                                   DFeetEdit->text(), DInchesEdit->text(), CubicYardsEdit->text()});
}

void TConcrete::clear()
{
    CalculatorFrame::clear();
    m_imperial.clear();
}

void TConcrete::shown()
{
    makeBlue(Label8);
    makeBlue(Label9);
    button(FrameButton::Cancel)->setFocus();
}

} // namespace velmar
