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

// The title, the two headings, then per column its three captions and its value.
constexpr std::array<Note, 3 + 4 * 5> makeSingleNotes()
{
    std::array<Note, 3 + 4 * 5> notes{{
        {.name = "Label1", .text = "", .rect = {8, 6, 622, 38}, .align = Align::Centre},
        {.name = "Label2", .text = "Weight per Unit Volume", .rect = {2, 2, 370, 26}, .parent = "Panel1",
         .align = Align::Centre},
        {.name = "Label3", .text = "Volume per Unit Weight", .rect = {2, 2, 236, 26}, .parent = "Panel2",
         .align = Align::Centre},
    }};
    int n = 3;
    for (int c = 0; c < 5; ++c) {
        for (int i = 0; i < 3; ++i)
            notes[n++] = {.name = Columns[c].captions[i][0], .text = Columns[c].captions[i][1],
                          .rect = {ColumnX[c], 88 + i * 20, ColumnWidth, 20}, .align = Align::Centre};
        notes[n++] = {.name = Columns[c].value, .text = "", .rect = {ColumnX[c], 154, ColumnWidth, 28},
                      .align = Align::Centre};
    }
    return notes;
}
constexpr auto SingleNotes = makeSingleNotes();

const FrameOptions SingleFrame{
    .className = "TMatDenSDlg",
    .caption = QStringLiteral("MATERIAL DENSITY"),
    .helpButton = QStringLiteral("HelpBtn"),
    .cancelButton = QStringLiteral("CancelBtn"),
    .homeButton = QStringLiteral("ClosetoClass"),
    .copyButton = QStringLiteral("BitBtn2"),
    .printButton = QStringLiteral("BitBtn1"),
    .printHint = QStringLiteral("Print the data"),
    .design = {.boxes = SingleBoxes, .notes = SingleNotes},
    .report = singleDensityReport,
    .firstFocus = "CancelBtn",
    .altOnlyAccelerators = false,
    .paintBackground = &MatDenBack,
    .onSheet = true,
};

// ---- The comparison window -----------------------------------------------------------------

constexpr Box CompareBoxes[] = {
    panel("ComparePanel", {8, 36, 624, 104}),
    group("FromGroup", "", {8, 148, 286, 200}),
    group("ToGroup", "", {346, 148, 286, 200}),
};

// Volumes are not negative; up to 10^12 a volume keeps the five decimals its
// field shows (18 digits, what an extended number holds exactly).
constexpr double LargestVolume = 1e12;

constexpr Field volumeField(const char *name, const char *parent, const char *label, int row, const char *hint,
                            const char *what)
{
    return {.name = name, .parent = parent, .label = label, .labelRect = {10, 20 + row * 44, 260, 18},
            .rect = {10, 38 + row * 44, 160, 24}, .decimals = 5, .hint = hint, .min = 0, .max = LargestVolume,
            .start = parent[0] == 'F' ? 1.0 : 0.0, .what = what};
}

constexpr Field CompareFields[] = {
    volumeField("FromCIEdit", "FromGroup", "Cubic Inches, in³", 0, "Enter volume in cubic inches",
                "The first material's cubic inches"),
    volumeField("FromCFEdit", "FromGroup", "Cubic Feet, ft³", 1, "Enter volume in cubic feet",
                "The first material's cubic feet"),
    volumeField("FromCCEdit", "FromGroup", "Cubic Centimeters, cm³", 2, "Enter volume in cubic centimeters",
                "The first material's cubic centimeters"),
    volumeField("FromCMEdit", "FromGroup", "Cubic Meters, m³", 3, "Enter volume in cubic meters",
                "The first material's cubic meters"),
    volumeField("ToCIEdit", "ToGroup", "Cubic Inches, in³", 0, "Enter volume in cubic inches",
                "The second material's cubic inches"),
    volumeField("ToCFEdit", "ToGroup", "Cubic Feet, ft³", 1, "Enter volume in cubic feet",
                "The second material's cubic feet"),
    volumeField("ToCCEdit", "ToGroup", "Cubic Centimeters, cm³", 2, "Enter volume in cubic centimeters",
                "The second material's cubic centimeters"),
    volumeField("ToCMEdit", "ToGroup", "Cubic Meters, m³", 3, "Enter volume in cubic meters",
                "The second material's cubic meters"),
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
    // The caption between the groups stands upright, one letter a line.
    {.name = "EquatesLabel", .text = "E\nQ\nU\nA\nT\nE\nS\n \n \nT\nO\n \nM\nA\nS\nS\n \nO\nF",
     .rect = {298, 140, 44, 214}, .align = Align::Centre},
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
    .onSheet = true,
};

constexpr const char *VolumeFields[] = {"FromCIEdit", "FromCFEdit", "FromCCEdit", "FromCMEdit",
                                        "ToCIEdit",   "ToCFEdit",   "ToCCEdit",   "ToCMEdit"};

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

const design::Design &singleDensityDesign()
{
    return SingleFrame.design;
}

TMatDenSDlg::TMatDenSDlg(QWidget *owner)
    : CalculatorFrame(owner, SingleFrame)
{
    auto *title = control<QLabel>("Label1");
    QFont big = title->font();
    big.setPixelSize(22);
    big.setBold(true);
    title->setFont(big);
    setColours(title, MatDenTitleBack, MatDenTitleText);
    for (const char *panel : {"Panel1", "Panel2"})
        setColours(control(panel), MatDenHeaderBack, MatDenHeaderText);
    for (const char *heading : {"Label2", "Label3"}) {
        auto *label = control<QLabel>(heading);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        setColours(label, MatDenHeaderBack, MatDenHeaderText);
    }
    for (const Column &c : Columns) {
        for (const auto &caption : c.captions)
            setColours(control(caption[0]), MatDenBack, MatDenUnitLabelText);
        auto *value = control<QLabel>(c.value);
        QFont f = value->font();
        f.setPixelSize(18);
        f.setBold(true);
        value->setFont(f);
        setColours(value, MatDenBack, MatDenValueText);
    }
    watchResultButtons(this);
    run([](Sheet &s) { showDensityFigures(s, densityHandOver(), QLatin1Char(userDecimalSeparator())); });
}

// ---- TMatDenCDlg --------------------------------------------------------------------------

const design::Design &densityComparisonDesign()
{
    return CompareFrame.design;
}

TMatDenCDlg::TMatDenCDlg(QWidget *owner)
    : CalculatorFrame(owner, CompareFrame)
{
    const DensityHandOver &h = densityHandOver();
    const Comparison c = compareDensities(h.selectedName, h.firstDensity, h.selectedData, h.secondDensity);
    DensityRatio = c.ratio;
    control("FromGroup")->setProperty("title", QStringLiteral(" ") + h.selectedName + QStringLiteral(" "));
    control("ToGroup")->setProperty("title", QStringLiteral(" ") + h.selectedData + QStringLiteral(" "));
    auto *red = control<QLabel>("ComparedToLabel");
    QPalette p = red->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    red->setPalette(p);
    auto *equates = control<QLabel>("EquatesLabel");
    QFont small = equates->font();
    small.setPixelSize(8);
    small.setBold(true);
    equates->setFont(small);

    for (const char *name : VolumeFields)
        onKeyUp(name, [this, field = QString::fromLatin1(name)](Sheet &s) { volumeTyped(s, field, DensityRatio); });
    run([&h, c](Sheet &s) { showComparison(s, h, c); });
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
