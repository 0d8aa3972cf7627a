#include "calculators/household/body_mass_index_window.h"

#include "calculators/household/body_mass_index.h"

#include "platform/message_service.h"

namespace velmar::household {

namespace {

const FrameOptions BodyMassIndexFrame{
    .className = "TBodyMassIndexDlg",
    .caption = QStringLiteral("Body Mass Index"),
    .helpButton = QStringLiteral("BMIHelpBtn"),
    .cancelButton = QStringLiteral("BMICancelBtn"),
    .copyButton = QStringLiteral("BMICopyBtn"),
    .printButton = QStringLiteral("BMIPrintBtn"),
    .clearButton = QStringLiteral("BMIClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy body mass index data to clipboard and file"),
    .printHint = QStringLiteral("Print body mass index data"),
    .design = bodyMassIndexDesign(),
    .firstFocus = "LbEdit",
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

TBodyMassIndexDlg::TBodyMassIndexDlg(QWidget *owner)
    : CalculatorFrame(owner, BodyMassIndexFrame)
{
    onReport(bodyMassIndexReport);
    // An index beyond the field's range, found from a weight and a height each
    // in range, is told (once the field is left, not while it is typed).
    for (const char *name : {"LbEdit", "KgEdit", "FtEdit", "InEdit", "cmEdit", "BMIEdit"})
        onKeyUp(name, [this, name = QString::fromLatin1(name)](Sheet &s) {
            if (const QString message = bmiKeyUp(s, name); !message.isEmpty())
                messages().warning(this, message, windowTitle());
        });
    onClear(bmiCleared);
}

} // namespace velmar::household
