#include "reference/elements/element_picker_window.h"

#include "reference/elements/element_frame.h"
#include "reference/elements/element_sheet_window.h"
#include "reference/elements/periodic_table.h"

#include "core/global.h"
#include "platform/elastic_form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace velmar::elements {

namespace {

const FrameOptions PickerFrame = [] {
    FrameOptions o = elementFrame("TElementDlg", QStringLiteral("Elements"));
    o.firstFocus = "ElementList";
    o.focusWhen = FocusWhen::EveryActivation;
    return o;
}();

constexpr int ListColumns = 4;
constexpr int ItemHeight = 19;

} // namespace

TElementDlg::TElementDlg(QWidget *owner)
    : CalculatorFrame(owner, PickerFrame)
{
    const int listWidth = designSize().width() - 16;
    ElementList = new QListWidget(this);
    ElementList->setObjectName(QStringLiteral("ElementList"));
    ElementList->setToolTip(QStringLiteral("Select an element . . ."));
    ElementList->setGeometry(8, 8, listWidth, designSize().height() - ButtonHeight - ButtonBottomMargin - 18);
    ElementList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Four columns, filled top to bottom, scrolled sideways.
    ElementList->setFlow(QListView::TopToBottom);
    ElementList->setWrapping(true);
    ElementList->setResizeMode(QListView::Adjust);
    ElementList->setUniformItemSizes(true);
    ElementList->setGridSize(QSize((listWidth - 4) / ListColumns, ItemHeight));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(16);
    f.setBold(true);
    ElementList->setFont(f);
    for (const TableElement *e : pickerOrder())
        ElementList->addItem(pickerEntry(*e));
    QPalette p = ElementList->palette();
    p.setColor(QPalette::Base, colorFromSetting(ListColor));
    p.setColor(QPalette::Text, Qt::black);   // no text colour setting for lists exists
    ElementList->setPalette(p);
    connect(ElementList, &QListWidget::itemDoubleClicked, this, [this] { ElementListDblClick(); });
    // The four columns and the item height grow and shrink with the window.
    connect(elasticForm(), &ElasticForm::afterResize, this, [this] {
        const int pixels = ElementList->font().pixelSize();
        const int height = pixels > 0 ? (ItemHeight * pixels + 8) / 16 : ItemHeight;
        ElementList->setGridSize(QSize((ElementList->width() - 4) / ListColumns, std::max(height, 1)));
    });

    // The row holds OK, Home and Help.
    hideReportButtons(*this);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setToolTip(QStringLiteral("Select the highlighted element"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { ElementListDblClick(); });
    QPushButton *row[] = {ok, button(FrameButton::Home), button(FrameButton::Help)};
    const int gap = (designSize().width() - 3 * ButtonWidth) / 4;
    const int top = designSize().height() - ButtonHeight - ButtonBottomMargin;
    for (int i = 0; i < 3; ++i)
        row[i]->setGeometry(gap + i * (ButtonWidth + gap), top, ButtonWidth, ButtonHeight);
    QWidget::setTabOrder(ElementList, ok);
    QWidget::setTabOrder(ok, button(FrameButton::Home));
    backToFirstEntry();
}

void TElementDlg::backToFirstEntry()
{
    ElementList->setVisible(true);
    ElementList->setCurrentRow(0);
    ElementList->scrollToTop();
    ElementList->setFocus();
}

void TElementDlg::ElementListDblClick()
{
    const QList<QListWidgetItem *> selected = ElementList->selectedItems();
    if (selected.isEmpty())
        return;   // nothing picked: nothing to show
    const int number = atomicNumberAtPickerIndex(ElementList->row(selected.first()));
    if (number == 0)
        return;
    openElementSheet(this, number, true);
}

bool TElementDlg::event(QEvent *event)
{
    // Each activation starts again at the first entry.
    if (event->type() == QEvent::WindowActivate)
        backToFirstEntry();
    else if (event->type() == QEvent::Show && !event->spontaneous())
        hideMainWindowOnShow();
    return CalculatorFrame::event(event);
}

void TElementDlg::done(int result)
{
    showMainWindowOnClose();
    CalculatorFrame::done(result);
}

void TElementDlg::keyPressEvent(QKeyEvent *event)
{
    // Esc does nothing here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    CalculatorFrame::keyPressEvent(event);
}

} // namespace velmar::elements
