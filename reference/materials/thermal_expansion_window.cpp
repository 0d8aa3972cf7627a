#include "reference/materials/thermal_expansion_window.h"

#include "reference/materials/thermal_expansion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>

namespace velmar::materials {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("CoeffExpTitle", "Coefficient of Expansion", {8, 6, 624, 36}),
    panel("Panel1", {8, 48, 624, 336}),
};

// The report of the texts shown: pairs after the first count while their
// condition label holds a text (hidden pairs are emptied).
Report expansionWindowReport(const FieldTexts &t)
{
    QList<ExpansionPair> pairs = {{t["EL1"], t["EE1"]}};
    for (int k = 2; k <= MaxExpansionPairs; ++k) {
        const QString condition = t[QStringLiteral("EL%1").arg(k)];
        if (!condition.isEmpty())
            pairs.append({condition, t[QStringLiteral("EE%1").arg(k)]});
    }
    return thermalExpansionReport(t["L1"], t["L2"], pairs);
}

const FrameOptions ExpansionFrame{
    .className = "TCoeffExpDlg",
    .caption = QStringLiteral("Thermal Expansion Coefficient"),
    .helpButton = QStringLiteral("CoeffExpHelp"),
    .cancelButton = QStringLiteral("CoeffExpCloseBtn"),
    .homeButton = QStringLiteral("CloseToClassBtn"),
    .copyButton = QStringLiteral("CoeffExpCopyBtn"),
    .printButton = QStringLiteral("CoeffExpPrint"),
    .popupMenu = QStringLiteral("CoeffExpPop"),
    .exitItem = QStringLiteral("Exit"),
    .copyHint = QStringLiteral("Copy result to clipboard and file"),
    .printHint = QStringLiteral("Print result"),
    .design = {.boxes = Boxes},
    .report = expansionWindowReport,
    .firstFocus = "CoeffExpListBox",
    .altOnlyAccelerators = false,
    .clipboard = ClipboardForm::ChemicalRichText,
    .reportFont = QStringLiteral("Chemical"),
};

} // namespace

TCoeffExpDlg::TCoeffExpDlg(QWidget *owner)
    : CalculatorFrame(owner, ExpansionFrame)
{
    QWidget *panel = control("Panel1");
    ExpCombo = new QComboBox(panel);
    ExpCombo->setObjectName(QStringLiteral("ExpCombo"));
    ExpCombo->setEditable(true);
    ExpCombo->setInsertPolicy(QComboBox::NoInsert);
    // Typed text can only be (the start of) a type name: letters, commas and spaces.
    ExpCombo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z ,]*")), ExpCombo));
    ExpCombo->setToolTip(QStringLiteral("Select a material type"));
    ExpCombo->setGeometry(10, 10, 290, 26);
    ExpCombo->addItems(expansionTypes());
    CoeffExpListBox = new QListWidget(panel);
    CoeffExpListBox->setObjectName(QStringLiteral("CoeffExpListBox"));
    CoeffExpListBox->setToolTip(QStringLiteral("Select a material"));
    CoeffExpListBox->setGeometry(10, 42, 290, 286);

    L1 = new QLabel(expansionTitle(0), panel);
    L1->setObjectName(QStringLiteral("L1"));
    L1->setGeometry(308, 8, 308, 22);
    L1->setAlignment(Qt::AlignCenter);
    QFont underlined = L1->font();
    underlined.setUnderline(true);
    underlined.setBold(true);
    L1->setFont(underlined);
    L2 = new QLabel(panel);
    L2->setObjectName(QStringLiteral("L2"));
    L2->setGeometry(308, 32, 308, 22);
    L2->setAlignment(Qt::AlignCenter);
    L2->setWordWrap(true);

    QFont chemical(QStringLiteral("Chemical"));
    chemical.setPixelSize(13);
    for (int k = 0; k < MaxExpansionPairs; ++k) {
        EL[k] = new QLabel(panel);
        EL[k]->setObjectName(QStringLiteral("EL%1").arg(k + 1));
        EL[k]->setGeometry(308, 60 + k * 46, 308, 20);
        EL[k]->setAlignment(Qt::AlignCenter);
        EL[k]->setFont(chemical);
        EE[k] = new QLabel(panel);
        EE[k]->setObjectName(QStringLiteral("EE%1").arg(k + 1));
        EE[k]->setGeometry(358, 80 + k * 46, 208, 22);
        EE[k]->setAlignment(Qt::AlignCenter);
        EE[k]->setFont(chemical);
        EE[k]->setFrameShape(QFrame::Box);
        EE[k]->setAutoFillBackground(true);
        QPalette white = EE[k]->palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::WindowText, Qt::black);
        EE[k]->setPalette(white);
        EE[k]->setToolTip(QStringLiteral("Read the coefficient of expansion"));
    }

    connect(ExpCombo, &QComboBox::activated, this, [this](int index) { ExpComboChange(index); });
    connect(ExpCombo->lineEdit(), &QLineEdit::textEdited, this, [this] { ExpComboChange(-1); });
    connect(CoeffExpListBox, &QListWidget::itemSelectionChanged, this, [this] { CoeffExpListBoxClick(); });
    QWidget::setTabOrder(ExpCombo, CoeffExpListBox);

    ExpCombo->setCurrentIndex(0);
    ExpComboChange(0);
}

void TCoeffExpDlg::hidePairs()
{
    for (int k = 1; k < MaxExpansionPairs; ++k) {
        EL[k]->hide();
        EL[k]->clear();
        EE[k]->hide();
        EE[k]->clear();
    }
}

void TCoeffExpDlg::ExpComboChange(int type)
{
    hidePairs();
    m_type = type >= 0 && type < ExpansionTypeCount ? type : -1;
    const QSignalBlocker quiet(CoeffExpListBox);
    CoeffExpListBox->clear();
    if (m_type < 0)
        return;   // typed text chooses no type: title, heading and pair 1 stay
    CoeffExpListBox->addItems(expansionMaterials(m_type));
    CoeffExpListBox->setCurrentRow(0);
    CoeffExpListBoxClick();
}

void TCoeffExpDlg::CoeffExpListBoxClick()
{
    hidePairs();
    if (m_type < 0)
        return;
    const int row = CoeffExpListBox->currentRow();
    const QListWidgetItem *item = CoeffExpListBox->currentItem();
    L1->setText(expansionTitle(m_type));
    L2->setText(expansionHeading(m_type, item && item->isSelected() ? item->text() : QString()));
    const QList<ExpansionPair> pairs = expansionPairs(m_type, row);
    if (pairs.isEmpty())
        return;   // pair 1 keeps its texts
    for (int k = 0; k < pairs.size() && k < MaxExpansionPairs; ++k) {
        EL[k]->setText(pairs[k].condition);
        EE[k]->setText(pairs[k].coefficient);
        EL[k]->show();
        EE[k]->show();
    }
}

} // namespace velmar::materials
