#include "platform/elastic_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;

namespace {

struct Form {
    QWidget window;
    QLabel *label;
    QPushButton *button;
    QWidget *panel;
    QLabel *inner;
    ElasticForm *elastic;

    Form()
    {
        window.resize(200, 100);
        label = new QLabel("Label", &window);
        label->setGeometry(10, 20, 50, 15);
        QFont f = label->font();
        f.setPixelSize(12);
        label->setFont(f);
        button = new QPushButton("OK", &window);
        button->setGeometry(100, 60, 80, 25);
        panel = new QWidget(&window);
        panel->setGeometry(0, 0, 100, 50);
        inner = new QLabel("Inner", panel);
        inner->setGeometry(5, 5, 40, 10);
        elastic = new ElasticForm(&window);
        window.show();
    }
};

TEST(ElasticForm, DoublingTheWindowDoublesPlacesSizesAndFonts)
{
    Form f;
    int resized = 0;
    QObject::connect(f.elastic, &ElasticForm::afterResize, [&] { ++resized; });
    f.window.resize(400, 200);
    EXPECT_EQ(f.label->geometry(), QRect(20, 40, 100, 30));
    EXPECT_EQ(f.label->font().pixelSize(), 24);
    EXPECT_EQ(f.button->geometry(), QRect(200, 120, 160, 50));
    EXPECT_EQ(f.inner->geometry(), QRect(10, 10, 80, 20)) << "nested controls scale too";
    EXPECT_GE(resized, 1);
    f.window.resize(200, 100);
    EXPECT_EQ(f.label->geometry(), QRect(10, 20, 50, 15)) << "back to design size, back to design places";
    EXPECT_EQ(f.label->font().pixelSize(), 12);
}

TEST(ElasticForm, CaptionsThatFitAtTheDesignSizeFitAtEverySize)
{
    // Font heights are whole pixels and glyph widths are rounded per size, so a
    // caption's text does not grow in proportion to the window: a box just wide
    // enough for its caption at the design size would cut it at some sizes.
    const QString title = QStringLiteral(" Space to Ventilate - Rectangular Cross Section ");
    QWidget window;
    window.resize(300, 200);
    auto *box = new QGroupBox(title, &window);
    auto *radio = new QRadioButton(QStringLiteral("Triangular Cross Section"), &window);
    for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(radio)}) {
        QFont f = w->font();
        f.setPixelSize(11);
        w->setFont(f);
    }
    const qreal boxText = QFontMetricsF(box->font()).horizontalAdvance(title);
    const qreal radioText = QFontMetricsF(radio->font()).horizontalAdvance(radio->text());
    box->setGeometry(0, 0, int(std::ceil(boxText)) + 16, 60);
    radio->setGeometry(0, 100, int(std::ceil(radioText)) + 24, 20);
    new ElasticForm(&window);
    window.show();
    for (const qreal ratio : {0.75, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        window.resize(qRound(300 * ratio), qRound(200 * ratio));
        const qreal scale = std::min(window.width() / 300.0, window.height() / 200.0);
        EXPECT_LE(QFontMetricsF(box->font()).horizontalAdvance(title), boxText * scale + 0.5) << "at " << ratio;
        EXPECT_LE(QFontMetricsF(radio->font()).horizontalAdvance(radio->text()), radioText * scale + 0.5) << "at " << ratio;
        // The font is made smaller only as far as needed.
        EXPECT_GE(box->font().pixelSize(), std::floor(11 * scale) - 1) << "at " << ratio;
    }
    window.resize(300, 200);
    EXPECT_EQ(box->font().pixelSize(), 11) << "the design size gives the design font";
}

TEST(ElasticForm, ListsKeepTheirInnerLayout)
{
    QWidget window;
    window.resize(200, 100);
    auto *list = new QListWidget(&window);
    list->setGeometry(10, 10, 100, 60);
    list->addItems({"a", "b", "c"});
    ElasticForm elastic(&window);
    window.show();
    window.resize(400, 200);
    EXPECT_EQ(list->geometry(), QRect(20, 20, 200, 120));
    // The list's viewport fills the list, as the list itself lays it out.
    EXPECT_GT(list->viewport()->width(), 150);
    EXPECT_GT(list->viewport()->height(), 80);
}

TEST(ElasticForm, ExcludedControlKeepsItsGeometry)
{
    Form f;
    f.elastic->exclude(f.button);
    f.window.resize(400, 200);
    EXPECT_EQ(f.button->geometry(), QRect(100, 60, 80, 25));
    EXPECT_EQ(f.label->geometry(), QRect(20, 40, 100, 30));
}

TEST(ElasticForm, SuspendResumeAndNewDesignValues)
{
    Form f;
    f.elastic->suspend();
    f.window.resize(400, 200);
    EXPECT_EQ(f.label->geometry(), QRect(10, 20, 50, 15)) << "no scaling while suspended";
    f.elastic->resume();
    EXPECT_EQ(f.label->geometry(), QRect(20, 40, 100, 30)) << "resume lays out at once";

    // A control moved at double scale: its new place becomes its design place.
    f.button->setGeometry(20, 20, 40, 40);
    f.elastic->setDesignFromCurrent(f.button);
    f.window.resize(200, 100);
    EXPECT_EQ(f.button->geometry(), QRect(10, 10, 20, 20));

    // The present size becomes the design size: nothing moves at it.
    f.window.resize(300, 100);
    const QRect before = f.label->geometry();
    f.elastic->setDesignSizeFromCurrent();
    EXPECT_EQ(f.elastic->designSize(), QSize(300, 100));
    f.window.resize(600, 200);
    EXPECT_EQ(f.label->geometry(), QRect(before.x() * 2, before.y() * 2, before.width() * 2, before.height() * 2));
}

TEST(ElasticForm, InitialGeometryAppliesOnceWhenShown)
{
    Form f;
    f.window.hide();
    int scalings = 0;
    QObject::connect(f.elastic, &ElasticForm::afterResize, [&] { ++scalings; });
    f.elastic->setInitialGeometry(QRect(30, 40, 400, 200));
    f.window.show();
    EXPECT_EQ(f.window.size(), QSize(400, 200));
    EXPECT_EQ(f.label->geometry(), QRect(20, 40, 100, 30));
    EXPECT_EQ(scalings, 1) << "scaled once, when its size changed";
    // At the size it has already, it is still scaled once when shown.
    f.window.hide();
    f.elastic->setInitialGeometry(QRect(30, 40, 400, 200));
    scalings = 0;
    f.window.show();
    EXPECT_EQ(scalings, 1);
    f.window.hide();
    f.window.resize(200, 100);
    f.window.show();
    EXPECT_EQ(f.window.size(), QSize(200, 100)) << "one-shot";
}

} // namespace

namespace {

// Counts a widget's font changes.
class FontChanges : public QObject {
public:
    explicit FontChanges(QWidget *w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// At the design size every control keeps the font it shows: a font set again,
// even an equal one, makes a combo box lay out every entry of its list anew.
// Only a size that needs another font sets one.
TEST(ElasticForm, AControlAtItsFontsSizeIsNotGivenItAgain)
{
    Form f;
    auto *box = new QComboBox(&f.window);
    box->addItems({QStringLiteral("one"), QStringLiteral("two")});
    box->setGeometry(10, 60, 80, 20);
    box->show();
    f.elastic->addControl(box);
    FontChanges changes(box);
    const qreal designSize = box->font().pointSizeF();

    f.elastic->rescale();
    f.window.resize(200, 100);
    EXPECT_EQ(changes.count, 0);
    EXPECT_FALSE(box->testAttribute(Qt::WA_SetFont)) << "it still takes the window's font";

    f.window.resize(400, 200);
    EXPECT_GE(changes.count, 1);
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 2 * designSize);
    f.window.resize(200, 100);
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), designSize);
}

// A group box whose caption is made smaller than its size's font: the box and
// the controls in it change their font once for each new size, and not at all
// when the window is scaled again at the same size. That holds for a control
// with a font of its own and for one that takes the box's font (which once
// took the box's smaller caption font first, and then its own).
TEST(ElasticForm, EachControlChangesItsFontOncePerSize)
{
    const QString title = QStringLiteral(" Space to Ventilate - Rectangular Cross Section ");
    QWidget window;
    window.resize(300, 200);
    auto *box = new QGroupBox(title, &window);
    auto *label = new QLabel(QStringLiteral("Width :"), box);
    auto *taking = new QLabel(QStringLiteral("Height :"), box);
    for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(label)}) {
        QFont f = w->font();
        f.setPixelSize(11);
        w->setFont(f);
    }
    box->setGeometry(0, 0, int(std::ceil(QFontMetricsF(box->font()).horizontalAdvance(title))) + 16, 80);
    label->setGeometry(10, 30, 60, 20);
    taking->setGeometry(10, 55, 60, 20);
    ASSERT_FALSE(taking->testAttribute(Qt::WA_SetFont));
    auto *elastic = new ElasticForm(&window);
    window.show();
    FontChanges boxChanges(box), labelChanges(label), takingChanges(taking);
    bool shrunk = false;
    for (const qreal ratio : {1.1, 1.25, 1.5, 1.75, 2.0, 2.5}) {
        boxChanges.count = labelChanges.count = takingChanges.count = 0;
        window.resize(qRound(300 * ratio), qRound(200 * ratio));
        const qreal scale = std::min(window.width() / 300.0, window.height() / 200.0);
        const int sized = qRound(11 * scale);
        EXPECT_EQ(label->font().pixelSize(), sized) << "at " << ratio;
        EXPECT_EQ(taking->font().pixelSize(), sized) << "at " << ratio;
        EXPECT_EQ(labelChanges.count, 1) << "at " << ratio;
        EXPECT_EQ(takingChanges.count, 1) << "at " << ratio;
        EXPECT_EQ(boxChanges.count, 1) << "at " << ratio;
        shrunk = shrunk || box->font().pixelSize() < sized;
        boxChanges.count = labelChanges.count = takingChanges.count = 0;
        elastic->rescale();
        EXPECT_EQ(boxChanges.count, 0) << "at " << ratio;
        EXPECT_EQ(labelChanges.count, 0) << "at " << ratio;
        EXPECT_EQ(takingChanges.count, 0) << "at " << ratio;
    }
    EXPECT_TRUE(shrunk) << "the caption was made smaller at some size";
}
