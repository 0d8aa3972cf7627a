#include "tools/numbers/phone_letters_window.h"

#include "tools/numbers/phone_letters.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace velmar::numbers {

// The combinations as the list shows them; appended a step at a time.
class PhoneListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_items.size())
            return {};
        return m_items.at(index.row());
    }
    void append(const QStringList &items)
    {
        if (items.isEmpty())
            return;
        beginInsertRows({}, int(m_items.size()), int(m_items.size() + items.size() - 1));
        m_items += items;
        endInsertRows();
    }
    void clear()
    {
        beginResetModel();
        m_items.clear();
        endResetModel();
    }
    const QStringList &items() const { return m_items; }

private:
    QStringList m_items;
};

namespace {

using namespace design;

// Combinations added per step of the search; the window answers between steps.
constexpr int StepSize = 20000;
constexpr int StopCheckDigits = 5;

constexpr Box Boxes[] = {
    title("PhoneTitlePanel", "Phone Number to Alpha", {8, 6, 577, 34}),
    group("NumberGroup", " Phone Number to Convert ", {8, 46, 276, 64}),
};

constexpr Note Notes[] = {
    {.name = "DashLabel", .text = "  -  ", .rect = {110, 26, 44, 24}, .parent = "NumberGroup", .align = Align::Centre},
    {.name = "PhoneNote",
     .text = "Enter telephone number above, then 'Solve' for all permutations of the number in Alpha format.  Note "
             "that entering 10 numbers may require up to 30 minutes to solve.",
     .rect = {8, 340, 577, 38}, .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Solving", .text = "Solving. . .", .rect = {448, 294, 137, 18}},
    {.name = "Time", .text = "", .rect = {448, 312, 137, 28}},
};

constexpr Control Controls[] = {
    {.kind = ControlKind::Line, .name = "Edit3", .parent = "NumberGroup", .rect = {12, 26, 96, 24},
     .max = PhoneFieldLength, .hint = "Enter maximum of 5 digits"},
    {.kind = ControlKind::Line, .name = "Edit4", .parent = "NumberGroup", .rect = {158, 26, 96, 24},
     .max = PhoneFieldLength, .hint = "Enter maximum of 5 digits"},
    {.kind = ControlKind::Check, .name = "QZ", .rect = {296, 72, 200, 22}, .caption = "Phone Pad with 'Q' and 'Z'"},
    {.kind = ControlKind::Check, .name = "Stop", .rect = {296, 96, 140, 22}, .caption = "Stop Solve",
     .hint = "Check box to halt calculation process"},
};

constexpr Button Buttons[] = {
    {.name = "PhoneCalcBtn", .caption = "Sol&ve", .hint = "Calculate all possible alphanumeric phrases"},
};

// Solve stands in the button row.
constexpr const char *ButtonRow[] = {"PhoneCalcBtn",    "PhoneClearBtn", "PhonePrintBtn", "PhoneCopyBtn",
                                     "CloseToClassBtn", "PhoneCloseBtn", "PhoneHelpBtn"};

const FrameOptions PhoneFrame{
    .className = "TPhoneDlg",
    .caption = QStringLiteral("Phone Number to Alpha Representation"),
    .helpButton = QStringLiteral("PhoneHelpBtn"),
    .cancelButton = QStringLiteral("PhoneCloseBtn"),
    .copyButton = QStringLiteral("PhoneCopyBtn"),
    .printButton = QStringLiteral("PhonePrintBtn"),
    .clearButton = QStringLiteral("PhoneClearBtn"),
    .design = {.boxes = Boxes, .notes = Notes, .buttons = Buttons, .controls = Controls},
    .firstFocus = "Edit3",
    .focusWhen = FocusWhen::EveryActivation,
    .altOnlyAccelerators = false,
    .buttonRow = ButtonRow,
};

// The keypad picture: twelve keys with their digits and letters.
class KeypadPicture : public QWidget {
public:
    KeypadPicture(QWidget *parent, bool withQAndZ)
        : QWidget(parent)
        , m_withQAndZ(withQAndZ)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(40, 40, 40));
        const QString keys = QStringLiteral("123456789*0#");
        const double w = width() / 3.0;
        const double h = height() / 4.0;
        QFont digitFont = font();
        digitFont.setPixelSize(std::max(8, int(h * 0.42)));
        digitFont.setBold(true);
        QFont letterFont = font();
        letterFont.setPixelSize(std::max(6, int(h * 0.22)));
        for (int i = 0; i < 12; ++i) {
            const QRectF key(w * (i % 3) + 3, h * (i / 3) + 3, w - 6, h - 6);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(225, 225, 215));
            p.drawRoundedRect(key, 5, 5);
            p.setPen(Qt::black);
            p.setFont(digitFont);
            p.drawText(key.adjusted(0, 0, 0, -key.height() * 0.35), Qt::AlignCenter, QString(keys.at(i)));
            const QChar digit = keys.at(i);
            const QString letters = digit >= QLatin1Char('2') ? phoneKeypadGroup(digit, m_withQAndZ) : QString();
            p.setFont(letterFont);
            p.drawText(key.adjusted(0, key.height() * 0.6, 0, 0), Qt::AlignHCenter | Qt::AlignTop, letters);
        }
    }

private:
    bool m_withQAndZ;
};

} // namespace

TPhoneDlg::TPhoneDlg(QWidget *owner)
    : CalculatorFrame(owner, PhoneFrame)
    , Edit3(control<QLineEdit>("Edit3"))
    , Edit4(control<QLineEdit>("Edit4"))
    , QZ(control<QCheckBox>("QZ"))
    , Stop(control<QCheckBox>("Stop"))
{
    // Only digits can be typed into the number.
    for (QLineEdit *edit : {Edit3, Edit4})
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));

    Image1 = new KeypadPicture(this, false);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(448, 118, 137, 172);
    Image2 = new KeypadPicture(this, true);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(Image1->geometry());
    Image2->hide();

    m_model = new PhoneListModel(this);
    ListBox1 = new QListView(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 118, 432, 214);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setModel(m_model);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Solving = control<QLabel>("Solving");
    Solving->hide();
    Time = control<QLabel>("Time");
    Time->setWordWrap(true);
    QFont small = Time->font();
    small.setPixelSize(10);
    Time->setFont(small);

    Timer2 = new QTimer(this);
    Timer2->setInterval(56);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    m_stepper = new QTimer(this);
    m_stepper->setInterval(0);
    m_stepper->setSingleShot(true);
    connect(m_stepper, &QTimer::timeout, this, [this] { solveStep(); });

    for (QLineEdit *edit : {Edit3, Edit4})
        connect(edit, &QLineEdit::textChanged, Stop, [this] { Stop->setChecked(false); });
    connect(QZ, &QCheckBox::toggled, this, [this] { QZClick(); });
    onClick("PhoneCalcBtn", [this] { PhoneCalcBtnClick(); });
    replaceClear([this] {
        m_stepper->stop();
        Timer2->stop();
        m_search.reset();
        m_model->clear();
        Edit3->clear();
        Edit4->clear();
        Stop->setChecked(false);
        Solving->setText(QStringLiteral("Solving. . ."));
        Solving->hide();
        Time->hide();
        Edit3->setFocus();
    });
}

TPhoneDlg::~TPhoneDlg() = default;

void TPhoneDlg::QZClick()
{
    Image2->setVisible(QZ->isChecked());
    Image1->setVisible(!QZ->isChecked());
}

void TPhoneDlg::PhoneCalcBtnClick()
{
    // A new search starts from an empty list and a fresh time.
    m_stepper->stop();
    m_model->clear();
    Solving->setText(QStringLiteral("Solving. . ."));
    Solving->show();
    Time->clear();
    Time->show();
    m_started.start();
    Timer2->start();
    const QString digits = Edit3->text() + Edit4->text();
    const int separatorAfter = !Edit3->text().isEmpty() && !Edit4->text().isEmpty() ? int(Edit3->text().size()) : 0;
    m_digits = int(digits.size());
    m_search = std::make_unique<PhoneCombinations>(digits, QZ->isChecked(), separatorAfter);
    solveStep();
}

void TPhoneDlg::solveStep()
{
    if (!m_search)
        return;
    // Between steps the window answers; a ticked Stop ends a long search there.
    if (m_search->given() > 0 && m_digits >= StopCheckDigits && Stop->isChecked()) {
        m_stepper->stop();
        Timer2->stop();
        m_search.reset();
        return;
    }
    QStringList step;
    QString combination;
    while (step.size() < StepSize && m_search->next(combination))
        step.append(combination);
    m_model->append(step);
    if (step.size() < StepSize)
        finishSolve();
    else
        m_stepper->start();
}

void TPhoneDlg::finishSolve()
{
    m_stepper->stop();
    Timer2->stop();
    m_search.reset();
    Solving->setText(QStringLiteral("Done!"));
    Time->setText(phoneElapsedText(m_started.elapsed()));
}

void TPhoneDlg::Timer2Timer()
{
    Time->setText(phoneElapsedText(m_started.elapsed()));
}

QStringList TPhoneDlg::combinations() const
{
    return m_model->items();
}

Report TPhoneDlg::report() const
{
    return phoneReport(Edit3->text(), Edit4->text(), m_model->items());
}

} // namespace velmar::numbers
