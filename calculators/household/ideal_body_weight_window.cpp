#include "calculators/household/ideal_body_weight_window.h"

#include "calculators/household/health_window.h"

#include <QComboBox>
#include <QLineEdit>

namespace velmar::health {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel1", "Ideal Body Weight", {8, 6, 502, 36}),
    panel("Panel2", {8, 48, 502, 196}),
    group("HeightGroup", " Height ", {8, 8, 236, 122}, "Panel2"),
    group("IdealGroup", " Ideal Body Weight", {256, 8, 236, 90}, "Panel2"),
};

constexpr Column Columns[] = {
    labelledColumn("HeightGroup", HeightRows),
};

constexpr Note Notes[] = {
    {.name = "Label6", .text = "Pounds (lbs.)", .rect = {124, 24, 106, 24}, .parent = "IdealGroup"},
    {.name = "Label7", .text = "Kilograms  (kg)", .rect = {124, 56, 106, 24}, .parent = "IdealGroup"},
    {.name = "SexLabel", .text = "Sex:", .rect = {256, 108, 236, 22}, .parent = "Panel2"},
};

const FrameOptions IdealBodyWeightFrame{
    .className = "TIdealBodyWeightDlg",
    .caption = QStringLiteral("Ideal Body Weight"),
    .helpButton = QStringLiteral("IBWHelpBtn"),
    .cancelButton = QStringLiteral("IBWCancelBtn"),
    .copyButton = QStringLiteral("IBWCopyBtn"),
    .printButton = QStringLiteral("IBWPrintBtn"),
    .clearButton = QStringLiteral("IBWClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy ideal body weight data to clipboard and file"),
    .printHint = QStringLiteral("Print ideal body weight data"),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes},
    .report = idealBodyWeightReport,
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

QLineEdit *addRangeField(QWidget *parent, const char *name, const QRect &rect)
{
    auto *edit = new QLineEdit(QString::fromLatin1(IbwClearedRange), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(rect);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setAlignment(Qt::AlignRight);
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, Qt::blue);
    edit->setPalette(p);
    return edit;
}

} // namespace

TIdealBodyWeightDlg::TIdealBodyWeightDlg(QWidget *owner)
    : CalculatorFrame(owner, IdealBodyWeightFrame)
{
    QWidget *ideal = control("IdealGroup");
    IBWlbEdit = addRangeField(ideal, "IBWlbEdit", QRect(8, 24, 112, 24));
    IBWkgEdit = addRangeField(ideal, "IBWkgEdit", QRect(8, 56, 112, 24));
    Sex = addComboBox(control("Panel2"), "Sex", QRect(256, 132, 236, 26), {sexName(0), sexName(1)},
                      QStringLiteral("Select sex for calculation"));
    QWidget::setTabOrder(control("cmEdit"), Sex);   // last of the design, before the buttons
    keepChoiceInSettings(this, Sex, QStringLiteral("IBW"));
    m_logic.setDecimalSeparator(userDecimalSeparator());
    m_logic.setSex(Sex->currentIndex());
    m_logic.clear();   // the ranges start as "0.0 - 0.0"

    bindFieldKeyUps(*this, m_logic, [this] { showRanges(); });
    bindChoice(*this, Sex, m_logic, &IdealBodyWeight::setSex, [this] { showRanges(); });
    bindClear(*this, m_logic, [this] { showRanges(); });
}

void TIdealBodyWeightDlg::showRanges()
{
    IBWlbEdit->setText(m_logic.poundRange());
    IBWkgEdit->setText(m_logic.kilogramRange());
}

} // namespace velmar::health
