#include "calculators/construction/paint_window.h"

#include <QCheckBox>
#include <QMouseEvent>

namespace velmar::construction {

namespace {

// The fields in reading order before the check boxes.
constexpr const char *FieldNames[] = {"SqFtEdit",      "SqMetersEdit",    "MilsEdit",         "mmEdit",
                                      "GallonsEdit",   "LitersEdit",      "GallonsUKEdit",    "VolumeSolidsEdit",
                                      "DryFilmMilsEdit", "DryFilmMMEdit"};

const FrameOptions PaintFrame{
    .className = "TPaintDlg",
    .caption = QStringLiteral("Paint"),
    .helpButton = QStringLiteral("PaintHelpBtn"),
    .cancelButton = QStringLiteral("PaintCloseBtn"),
    .copyButton = QStringLiteral("PaintCopyBtn"),
    .printButton = QStringLiteral("PaintPrintBtn"),
    .clearButton = QStringLiteral("PaintClearBtn"),
    .exitItem = QStringLiteral("PaintExit"),
    .design = paintDesign(),
    .tabOrder = FieldNames,
};

} // namespace

TPaintDlg::TPaintDlg(QWidget *owner)
    : CalculatorFrame(owner, PaintFrame)
{
    onReport(paintReport);
    for (const char *name : FieldNames)
        onKeyUp(name, paintKeyUp, KeyUpFrom::ShownValue);
    for (const design::Control &box : paintDesign().controls)
        control(box.name)->installEventFilter(this);
}

bool TPaintDlg::eventFilter(QObject *watched, QEvent *event)
{
    // A mouse click on a box chooses its group and clears every field; the
    // space bar toggles the box alone.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *b = qobject_cast<QCheckBox *>(watched);
        if (b && mouse->button() == Qt::LeftButton && b->rect().contains(mouse->position().toPoint())) {
            b->setDown(false);
            const PaintGroup group = paintGroupOf(b->objectName());
            run([group](Sheet &s) { choosePaintGroup(s, group); });
            clearClicked();
            return true;
        }
    }
    return CalculatorFrame::eventFilter(watched, event);
}

} // namespace velmar::construction
