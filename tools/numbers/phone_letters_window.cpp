#include "tools/numbers/phone_letters_window.h"

#include "tools/numbers/phone_letters.h"

#include "core/field_messages.h"

#include "platform/message_service.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QListView>
#include <QPainter>
#include <QPushButton>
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

// Combinations added per step of the search; the window answers between steps.
constexpr int StepSize = 20000;
constexpr int StopCheckDigits = 5;

// Solve stands in the button row.
constexpr const char *PhoneLettersButtonRow[] = {"PhoneCalcBtn",    "PhoneClearBtn", "PhonePrintBtn", "PhoneCopyBtn",
                                                 "CloseToClassBtn", "PhoneCloseBtn", "PhoneHelpBtn"};

const FrameOptions PhoneFrame{
    .className = "TPhoneDlg",
    .caption = QStringLiteral("Phone Number to Alpha Representation"),
    .helpButton = QStringLiteral("PhoneHelpBtn"),
    .cancelButton = QStringLiteral("PhoneCloseBtn"),
    .copyButton = QStringLiteral("PhoneCopyBtn"),
    .printButton = QStringLiteral("PhonePrintBtn"),
    .clearButton = QStringLiteral("PhoneClearBtn"),
    .design = phoneLettersDesign(),
    .firstFocus = "Edit3",
    .focusWhen = FocusWhen::EveryActivation,
    .altOnlyAccelerators = false,
    .computeButton = "PhoneCalcBtn",
    .buttonRow = PhoneLettersButtonRow,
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
{
    onReport([this](const FieldTexts &t) { return phoneReport(t["Edit3"], t["Edit4"], m_model->items()); });
    // The keypad pictures and the list of combinations (filled in steps by a
    // model of its own: up to 1,048,576 lines) are made here.
    auto *image1 = new KeypadPicture(this, false);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(448, 118, 137, 172);
    auto *image2 = new KeypadPicture(this, true);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setGeometry(image1->geometry());
    image2->hide();

    m_model = new PhoneListModel(this);
    auto *list = new QListView(this);
    list->setObjectName(QStringLiteral("ListBox1"));
    list->setGeometry(8, 118, 432, 214);
    list->setUniformItemSizes(true);
    list->setModel(m_model);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The keypad that QZ names, and the solving notes while they are in sight.
    onShown([this, image1, image2](const Sheet &s) {
        image2->setVisible(s.isOn("QZ"));
        image1->setVisible(!s.isOn("QZ"));
        showControl("Solving", m_labelsShown);
        showControl("Time", m_labelsShown);
    });
    showControl("Solving", false);

    m_clock = new QTimer(this);
    m_clock->setInterval(56);
    connect(m_clock, &QTimer::timeout, this,
            [this] { run([this](Sheet &s) { s.setText("Time", phoneElapsedText(m_started.elapsed())); }); });
    m_stepper = new QTimer(this);
    m_stepper->setInterval(0);
    m_stepper->setSingleShot(true);
    connect(m_stepper, &QTimer::timeout, this, [this] { run([this](Sheet &s) { solveStep(s); }); });

    // A change of either number unticks Stop.
    for (const char *name : {"Edit3", "Edit4"})
        line(name).onEdit([](Sheet &s) { s.setOn("Stop", false); });
    checkBox("QZ").onChange([](Sheet &) {});   // the keypad picture follows it; the combinations listed stay
    buttonControl("PhoneCalcBtn").onClick([this](Sheet &s) { solve(s); });
    onClear(
        [this](Sheet &s) {
            endSearch();
            m_model->clear();
            s.setText("Edit3", QString());
            s.setText("Edit4", QString());
            s.setOn("Stop", false);
            s.setText("Solving", QStringLiteral("Solving. . ."));
            m_labelsShown = false;
            focusControl("Edit3");   // back on the number
        },
        ClearRule::WindowOwn);
    // The number has the focus from the start, before the window is first activated.
    focusControl("Edit3");
}

TPhoneDlg::~TPhoneDlg() = default;

void TPhoneDlg::solve(Sheet &s)
{
    // A new search starts from an empty list and a fresh time.
    endSearch();
    m_model->clear();
    // A part longer than its field takes is solved for nothing: it is told of.
    for (const char *name : {"Edit3", "Edit4"})
        if (s.isTooLong(name)) {
            s.setText("Time", QString());
            m_labelsShown = false;
            messages().warning(this, tooLongMessage(fieldName(QString::fromLatin1(name)), PhoneFieldLength),
                               windowTitle());
            return;
        }
    s.setText("Solving", QStringLiteral("Solving. . ."));
    s.setText("Time", QString());
    m_labelsShown = true;
    m_started.start();
    m_clock->start();
    const QString first = s.text("Edit3");
    const QString second = s.text("Edit4");
    const int separatorAfter = !first.isEmpty() && !second.isEmpty() ? int(first.size()) : 0;
    m_digits = int(first.size() + second.size());
    m_search = std::make_unique<PhoneCombinations>(first + second, s.isOn("QZ"), separatorAfter);
    solveStep(s);
}

void TPhoneDlg::solveStep(Sheet &s)
{
    if (!m_search)
        return;
    // Between steps the window answers; a ticked Stop ends a long search there.
    if (m_search->given() > 0 && m_digits >= StopCheckDigits && s.isOn("Stop")) {
        endSearch();
        return;
    }
    QStringList step;
    QString combination;
    while (step.size() < StepSize && m_search->next(combination))
        step.append(combination);
    m_model->append(step);
    if (step.size() < StepSize) {
        endSearch();
        s.setText("Solving", QStringLiteral("Done!"));
        s.setText("Time", phoneElapsedText(m_started.elapsed()));
    } else {
        m_stepper->start();
    }
}

void TPhoneDlg::endSearch()
{
    m_stepper->stop();
    m_clock->stop();
    m_search.reset();
}

QStringList TPhoneDlg::combinations() const
{
    return m_model->items();
}

} // namespace velmar::numbers
