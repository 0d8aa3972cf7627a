#include "reference/materials/material_density_window.h"

#include "core/global.h"
#include "core/launcher.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/numeric_edit.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <utility>

namespace velmar::materials {

namespace {

using namespace design;

// ---- The list ---------------------------------------------------------------------------

constexpr Box ListBoxes[] = {
    panel("MatDenPanel", {8, 8, 622, 318}),
};

Report noReport(const FieldTexts &)
{
    return {};
}

const FrameOptions ListFrame{
    .className = "TMatDenDlg",
    .caption = QStringLiteral("MATERIAL DENSITY"),
    .helpButton = QStringLiteral("HelpBtn"),
    .cancelButton = QStringLiteral("CancelBtn"),
    .homeButton = QStringLiteral("MatDenHomeBtn"),
    .copyButton = QStringLiteral("MatDenListCopy"),
    .printButton = QStringLiteral("MatDenListPrint"),
    .design = {.boxes = ListBoxes},
    .report = noReport,
    .firstFocus = "MatDenList",
    .focusWhen = FocusWhen::EveryActivation,
    .altOnlyAccelerators = false,
};

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, const QString &hint)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

void setColours(QWidget *w, int background, int text)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colorFromSetting(background));
    p.setColor(QPalette::WindowText, colorFromSetting(text));
    w->setPalette(p);
}

// ---- The single-material window -----------------------------------------------------------

constexpr Box SingleBoxes[] = {
    panel("Panel1", {8, 50, 374, 30}),
    panel("Panel2", {390, 50, 240, 30}),
};

// Caption labels (Tag 1) of the five columns, top to bottom, and the value label (Tag 2).
struct Column {
    const char *captions[3][2];   // name, text
    const char *value;
};
constexpr Column Columns[5] = {
    {{{"Label4", "gram per cubic"}, {"Label6", "centimeter,"}, {"Label7", "g/cm³"}}, "Label19"},
    {{{"Label8", "kilogram per"}, {"Label9", "cubic meter,"}, {"Label10", "kg/m³"}}, "Label20"},
    {{{"Label11", "pound per"}, {"Label12", "cubic foot,"}, {"Label13", "lb/ft³"}}, "Label21"},
    {{{"Label5", "cubic meter "}, {"Label14", "per tonne,"}, {"Label15", "m³/tonne"}}, "Label22"},
    {{{"Label16", "cubic foot"}, {"Label17", "per ton,"}, {"Label18", "ft³/ton"}}, "Label23"},
};
constexpr int ColumnX[5] = {8, 133, 258, 390, 512};
constexpr int ColumnWidth = 118;

const FrameOptions SingleFrame{
    .className = "TMatDenSDlg",
    .caption = QStringLiteral("MATERIAL DENSITY"),
    .helpButton = QStringLiteral("HelpBtn"),
    .cancelButton = QStringLiteral("CancelBtn"),
    .homeButton = QStringLiteral("ClosetoClass"),
    .copyButton = QStringLiteral("BitBtn2"),
    .printButton = QStringLiteral("BitBtn1"),
    .printHint = QStringLiteral("Print the data"),
    .design = {.boxes = SingleBoxes},
    .report = singleDensityReport,
    .firstFocus = "CancelBtn",
    .altOnlyAccelerators = false,
    .paintBackground = &MatDenBack,
};

// ---- The comparison window -----------------------------------------------------------------

constexpr Box CompareBoxes[] = {
    panel("ComparePanel", {8, 36, 624, 104}),
    group("FromGroup", "", {8, 148, 286, 200}),
    group("ToGroup", "", {346, 148, 286, 200}),
};

constexpr Field CompareFields[] = {
    {.name = "FromCIEdit", .parent = "FromGroup", .label = "Cubic Inches, in³", .labelRect = {10, 20, 260, 18},
     .rect = {10, 38, 160, 24}, .decimals = 5, .hint = "Enter volume in cubic inches"},
    {.name = "FromCFEdit", .parent = "FromGroup", .label = "Cubic Feet, ft³", .labelRect = {10, 64, 260, 18},
     .rect = {10, 82, 160, 24}, .decimals = 5, .hint = "Enter volume in cubic feet"},
    {.name = "FromCCEdit", .parent = "FromGroup", .label = "Cubic Centimeters, cm³", .labelRect = {10, 108, 260, 18},
     .rect = {10, 126, 160, 24}, .decimals = 5, .hint = "Enter volume in cubic centimeters"},
    {.name = "FromCMEdit", .parent = "FromGroup", .label = "Cubic Meters, m³", .labelRect = {10, 152, 260, 18},
     .rect = {10, 170, 160, 24}, .decimals = 5, .hint = "Enter volume in cubic meters"},
    {.name = "ToCIEdit", .parent = "ToGroup", .label = "Cubic Inches, in³", .labelRect = {10, 20, 260, 18},
     .rect = {10, 38, 160, 24}, .decimals = 5, .hint = "Enter volume in cubic inches"},
    {.name = "ToCFEdit", .parent = "ToGroup", .label = "Cubic Feet, ft³", .labelRect = {10, 64, 260, 18},
     .rect = {10, 82, 160, 24}, .decimals = 5, .hint = "Enter volume in cubic feet"},
    {.name = "ToCCEdit", .parent = "ToGroup", .label = "Cubic Centimeters, cm³", .labelRect = {10, 108, 260, 18},
     .rect = {10, 126, 160, 24}, .decimals = 5, .hint = "Enter volume in cubic centimeters"},
    {.name = "ToCMEdit", .parent = "ToGroup", .label = "Cubic Meters, m³", .labelRect = {10, 152, 260, 18},
     .rect = {10, 170, 160, 24}, .decimals = 5, .hint = "Enter volume in cubic meters"},
};

constexpr Note CompareNotes[] = {
    {.name = "FromLabel", .text = "", .rect = {8, 8, 272, 22}, .align = Align::Right},
    {.name = "ComparedToLabel", .text = "Compared To", .rect = {284, 8, 90, 22}, .align = Align::Centre},
    {.name = "ToLabel", .text = "", .rect = {378, 8, 254, 22}},
    {.name = "ComparisonLabel", .text = "", .rect = {4, 4, 616, 22}, .parent = "ComparePanel", .align = Align::Centre},
    {.name = "CompareRatioLabel1", .text = "", .rect = {4, 28, 616, 22}, .parent = "ComparePanel",
     .align = Align::Centre},
    {.name = "CompareRatioLabel2", .text = "", .rect = {4, 52, 616, 22}, .parent = "ComparePanel",
     .align = Align::Centre},
    {.name = "CompareRatioLabel3", .text = "", .rect = {4, 76, 616, 22}, .parent = "ComparePanel",
     .align = Align::Centre},
};

const FrameOptions CompareFrame{
    .className = "TMatDenCDlg",
    .caption = QStringLiteral("Material Density Comparison"),
    .helpButton = QStringLiteral("HelpBtn"),
    .cancelButton = QStringLiteral("CancelBtn"),
    .homeButton = QStringLiteral("ClosetoClass"),
    .copyButton = QStringLiteral("MatDenCompCopyBtn"),
    .printButton = QStringLiteral("MatDenCompPrintBtn"),
    .popupMenu = QStringLiteral("MatDenCPop"),
    .printHint = QStringLiteral("Print the data"),
    .design = {.boxes = CompareBoxes, .fields = CompareFields, .notes = CompareNotes},
    .report = densityComparisonReport,
    .firstFocus = "FromCIEdit",
    .altOnlyAccelerators = false,
};

// Esc is the Cancel button's key: the dialog takes it without pressing the
// button, so it is watched on its own.
class EscapeCancels : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                densityHandOver().cancelled = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The result windows' Cancel (or Esc) empties the list's selection; their Home
// closes it.
void watchResultButtons(CalculatorFrame *window)
{
    QObject::connect(window->button(FrameButton::Cancel), &QPushButton::pressed, window,
                     [] { densityHandOver().cancelled = true; });
    window->installEventFilter(new EscapeCancels(window));
    QObject::connect(window->button(FrameButton::Home), &QPushButton::pressed, window,
                     [] { densityHandOver().homeClicked = true; });
}

} // namespace

// ---- TMatDenDlg ---------------------------------------------------------------------------

TMatDenDlg::TMatDenDlg(QWidget *owner)
    : CalculatorFrame(owner, ListFrame)
{
    MatDenList = new QListWidget(control("MatDenPanel"));
    MatDenList->setObjectName(QStringLiteral("MatDenList"));
    MatDenList->setToolTip(QStringLiteral("Select the material to obtain density . . ."));
    MatDenList->setGeometry(6, 6, 610, 306);
    MatDenList->setSelectionMode(QAbstractItemView::MultiSelection);
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    MatDenList->setFont(font);
    for (const Material &m : materialTable())
        MatDenList->addItem(QString::fromUtf8(m.name));
    QPalette p = MatDenList->palette();
    p.setColor(QPalette::Base, colorFromSetting(ListColor));
    p.setColor(QPalette::Text, Qt::black);   // ListText, which stays 0
    MatDenList->setPalette(p);
    connect(MatDenList, &QListWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    connect(MatDenList, &QListWidget::itemDoubleClicked, this, [this] { OKBtnClick(); });

    // The list has no Copy or Print: its row holds OK, Clear Selections, Home, Cancel and Help.
    button(FrameButton::Copy)->hide();
    button(FrameButton::Print)->hide();
    button(FrameButton::Cancel)->setText(QStringLiteral("&Cancel"));
    QPushButton *ok = addButton(this, "OKBtn", QStringLiteral("OK"), QStringLiteral("Selec the highlighted material"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    QPushButton *clear = addButton(this, "ClrSelectBtn", QStringLiteral("C&lear Selections"), QString());
    connect(clear, &QPushButton::clicked, this, [this] {
        m_picks.clear();
        showPicks();
    });
    QPushButton *row[] = {ok, clear, button(FrameButton::Home), button(FrameButton::Cancel), button(FrameButton::Help)};
    const int widths[] = {ButtonWidth, 120, ButtonWidth, ButtonWidth, ButtonWidth};
    const int total = 4 * ButtonWidth + 120;
    const int gap = (designSize().width() - total) / 6;
    const int top = designSize().height() - ButtonHeight - ButtonBottomMargin;
    int x = gap;
    for (int i = 0; i < 5; ++i) {
        row[i]->setGeometry(x, top, widths[i], ButtonHeight);
        x += widths[i] + gap;
    }
    QWidget::setTabOrder(MatDenList, ok);
    QWidget::setTabOrder(ok, clear);
    QWidget::setTabOrder(clear, button(FrameButton::Home));
    MatDenList->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void TMatDenDlg::selectionChanged()
{
    if (m_syncing)
        return;
    // A click (or Space) toggled one row: find it and let the picks decide.
    for (int row = 0; row < MatDenList->count(); ++row)
        if (MatDenList->item(row)->isSelected() != m_picks.isSelected(row))
            m_picks.toggle(row);
    showPicks();
}

void TMatDenDlg::showPicks()
{
    m_syncing = true;
    for (int row = 0; row < MatDenList->count(); ++row) {
        QListWidgetItem *item = MatDenList->item(row);
        if (item->isSelected() != m_picks.isSelected(row))
            item->setSelected(m_picks.isSelected(row));
    }
    m_syncing = false;
}

void TMatDenDlg::OKBtnClick()
{
    const std::vector<int> rows = m_picks.rows();
    if (rows.empty())
        return;
    DensityHandOver &h = densityHandOver();
    h.homeClicked = false;
    h.cancelled = false;
    const Material &first = materialTable()[rows[0]];
    QString window;
    if (rows.size() == 1) {
        h.selectedName = QStringLiteral("  ") + QString::fromUtf8(first.name);
        h.selectedIndex = rows[0] + 1;
        if (densityKnown(first.density))
            FromFactor = first.density;
        h.densityTexts = densityTexts(first.density);
        window = QStringLiteral("TMatDenSDlg");
    } else {
        const Material &second = materialTable()[rows[1]];
        const QString refusal = pairRefusal(first, second);
        if (!refusal.isEmpty()) {
            messages().information(this, refusal, QStringLiteral("Material Density Comparison"));
            return;
        }
        h.selectedName = QString::fromUtf8(first.name);
        h.selectedIndex = rows[0] + 1;
        h.selectedData = QString::fromUtf8(second.name);
        h.selectedIndex2 = rows[1] + 1;
        FromFactor = first.density;
        ToFactor = second.density;
        h.firstDensity = static_cast<double>(first.density);
        h.secondDensity = static_cast<double>(second.density);
        window = QStringLiteral("TMatDenCDlg");
    }
    LaunchSteps steps;
    steps.hide = this;
    launchWindow(this, window, std::move(steps));
    if (std::exchange(h.homeClicked, false)) {
        homeClicked();
        return;
    }
    if (std::exchange(h.cancelled, false)) {
        m_picks.clear();
        showPicks();
    }
    MatDenList->setFocus();
}

// ---- TMatDenSDlg --------------------------------------------------------------------------

TMatDenSDlg::TMatDenSDlg(QWidget *owner)
    : CalculatorFrame(owner, SingleFrame)
{
    auto *title = new QLabel(densityHandOver().selectedName, this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(8, 6, 622, 38);
    title->setAlignment(Qt::AlignCenter);
    QFont big = title->font();
    big.setPixelSize(22);
    big.setBold(true);
    title->setFont(big);
    setColours(title, MatDenTitleBack, MatDenTitleText);

    const struct {
        const char *panel;
        const char *name;
        const char *text;
    } headings[] = {{"Panel1", "Label2", "Weight per Unit Volume"}, {"Panel2", "Label3", "Volume per Unit Weight"}};
    for (const auto &h : headings) {
        QWidget *panel = control(h.panel);
        setColours(panel, MatDenHeaderBack, MatDenHeaderText);
        auto *label = new QLabel(QString::fromUtf8(h.text), panel);
        label->setObjectName(QString::fromLatin1(h.name));
        label->setGeometry(2, 2, panel->width() - 4, panel->height() - 4);
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        setColours(label, MatDenHeaderBack, MatDenHeaderText);
    }
    for (int c = 0; c < 5; ++c) {
        for (int i = 0; i < 3; ++i) {
            auto *caption = new QLabel(QString::fromUtf8(Columns[c].captions[i][1]), this);
            caption->setObjectName(QString::fromLatin1(Columns[c].captions[i][0]));
            caption->setGeometry(ColumnX[c], 88 + i * 20, ColumnWidth, 20);
            caption->setAlignment(Qt::AlignCenter);
            caption->setProperty("tag", 1);
            setColours(caption, MatDenBack, MatDenUnitLabelText);
        }
        auto *value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(Columns[c].value));
        value->setGeometry(ColumnX[c], 154, ColumnWidth, 28);
        value->setAlignment(Qt::AlignCenter);
        QFont f = value->font();
        f.setPixelSize(18);
        f.setBold(true);
        value->setFont(f);
        value->setProperty("tag", 2);
        setColours(value, MatDenBack, MatDenValueText);
    }
    watchResultButtons(this);
    showFigures();
}

void TMatDenSDlg::showFigures()
{
    // DensityText1, 2, 4, 3, 5 into the value labels, with the user's decimal separator.
    const auto &texts = densityHandOver().densityTexts;
    const int order[5] = {0, 1, 3, 2, 4};
    const QChar sep = QLatin1Char(userDecimalSeparator());
    for (int c = 0; c < 5; ++c) {
        QString text = texts[order[c]];
        if (sep == QLatin1Char(','))
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        control<QLabel>(Columns[c].value)->setText(text);
    }
}

bool TMatDenSDlg::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        showFigures();
    return CalculatorFrame::event(event);
}

// ---- TMatDenCDlg --------------------------------------------------------------------------

TMatDenCDlg::TMatDenCDlg(QWidget *owner)
    : CalculatorFrame(owner, CompareFrame)
{
    const DensityHandOver &h = densityHandOver();
    const Comparison c = compareDensities(h.selectedName, h.firstDensity, h.selectedData, h.secondDensity);
    DensityRatio = c.ratio;
    control<QLabel>("FromLabel")->setText(h.selectedName);
    control<QLabel>("ToLabel")->setText(h.selectedData);
    control<QLabel>("ComparisonLabel")->setText(c.comparison);
    control<QLabel>("CompareRatioLabel1")->setText(c.ratioLine1);
    control<QLabel>("CompareRatioLabel2")->setText(c.ratioText);
    control<QLabel>("CompareRatioLabel3")->setText(c.ratioLine3);
    control("FromGroup")->setProperty("title", QStringLiteral(" ") + h.selectedName + QStringLiteral(" "));
    control("ToGroup")->setProperty("title", QStringLiteral(" ") + h.selectedData + QStringLiteral(" "));
    auto *red = control<QLabel>("ComparedToLabel");
    QPalette p = red->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    red->setPalette(p);

    // The caption between the groups stands upright, one letter a line.
    auto *equates = new QLabel(QStringLiteral("EQUATES  TO MASS OF").split(QString()).join(QLatin1Char('\n')).trimmed(),
                               this);
    equates->setObjectName(QStringLiteral("EquatesLabel"));
    equates->setGeometry(298, 140, 44, 214);
    equates->setAlignment(Qt::AlignCenter);
    QFont small = equates->font();
    small.setPixelSize(8);
    small.setBold(true);
    equates->setFont(small);

    const char *const rows[4][2] = {
        {"FromCIEdit", "ToCIEdit"}, {"FromCFEdit", "ToCFEdit"}, {"FromCCEdit", "ToCCEdit"}, {"FromCMEdit", "ToCMEdit"}};
    for (const auto &row : rows) {
        NumericEdit *from = field(row[0]);
        NumericEdit *to = field(row[1]);
        from->setValue(1);
        to->setValue(static_cast<double>(DensityRatio));
        onKeyUp(row[0], [this, from, to] { to->setValue(secondVolume(from->value(), DensityRatio)); });
        onKeyUp(row[1], [this, from, to] {
            if (const auto v = firstVolume(to->value(), DensityRatio))
                from->setValue(*v);
        });
    }
    watchResultButtons(this);
}

Report TMatDenCDlg::report() const
{
    FieldTexts t = shownTexts();
    for (const char *group : {"FromGroup", "ToGroup"})
        t.set(QString::fromLatin1(group), control(group)->property("title").toString());
    return densityComparisonReport(t);
}

} // namespace velmar::materials
