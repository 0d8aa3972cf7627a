#include "calculators/construction/tank_window.h"

#include "calculators/construction/construction_pictures.h"
#include "platform/message_service.h"

namespace velmar::construction {

namespace {

// Where a page's picture stands (design coordinates of the page).
constexpr design::Rect PictureRect{6, 6, 130, 104};

// The vertical imperial page takes both feet before the inches.
constexpr const char *TabOrder[] = {"VIDFeetEdit", "VIHFeetEdit", "VIDInchesEdit", "VIHInchesEdit"};

const FrameOptions &tankFrame()
{
    static const FrameOptions options{
        .className = "TTankDlg",
        .caption = QStringLiteral("Tank Volume"),
        .helpButton = QStringLiteral("TankHelp"),
        .cancelButton = QStringLiteral("TankCloseBtn"),
        .copyButton = QStringLiteral("TankCopyBtn"),
        .printButton = QStringLiteral("TankPrintBtn"),
        .clearButton = QStringLiteral("TankClearBtn"),
        .exitItem = QStringLiteral("TankExit"),
        .exitCaption = QStringLiteral("E&xit"),
        .copyHint = QStringLiteral("Copy results to clipboard and file"),
        .printHint = QStringLiteral("Print results."),
        .design = tankDesign(),
        .tabOrder = TabOrder,
        .computeButton = "TankSolveBtn",
    };
    return options;
}

} // namespace

TTankDlg::TTankDlg(QWidget *owner)
    : CalculatorFrame(owner, tankFrame())
{
    onReport(tankReport);
    for (TankPage page : TankPages) {
        const char *pageName = tankPageName(page);
        auto *picture = new TankPicture(tankShape(page), control(pageName));
        picture->setObjectName(QString::fromLatin1(pageName) + QStringLiteral("Picture"));
        picture->setGeometry(PictureRect.x, PictureRect.y, PictureRect.width, PictureRect.height);
        for (const char *volume : tankVolumeFields(page))
            onKeyUp(volume, [typed = QString::fromLatin1(volume)](Sheet &s) { tankVolumeKeyUp(s, typed); });
    }
    onKeyUp("RMLMetersEdit", rectangularMetricLengthKeyUp);
    // What Solve found is emptied as soon as an input changes: no volume or
    // dimension stays beside inputs it was not found from.
    buttonControl("TankSolveBtn").onCompute([this](Sheet &s) {
        const TankMessage message = solveTank(s);
        if (message.hint)
            messages().information(this, message.text, windowTitle());
        else if (!message.text.isEmpty())
            messages().show(this, {MessageKind::Error, QStringLiteral("Velmar"), message.text, QMessageBox::Abort});
    }, AfterChange::Empty);
}

} // namespace velmar::construction
