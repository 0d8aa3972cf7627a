#include "calculators/construction/roof_window.h"

#include "calculators/construction/construction_pictures.h"
#include "platform/message_service.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace velmar::construction {

namespace {

const FrameOptions RoofFrame{
    .className = "TRoofDlg",
    .caption = QStringLiteral("Angle/Pitch of Roof"),
    .helpButton = QStringLiteral("RoofHelpBtn"),
    .cancelButton = QStringLiteral("RoofCloseBtn"),
    .copyButton = QStringLiteral("RoofCopyBtn"),
    .printButton = QStringLiteral("RoofPrint"),
    .clearButton = QStringLiteral("RoofClearBtn"),
    .copyHint = QStringLiteral("Copy calculation to clipboard and file"),
    .printHint = QStringLiteral("Print calculation to the Windows printer "),
    .design = roofDesign(),
    .firstFocus = "RiIn",
};

constexpr const char *NumericNames[] = {"RiIn",   "RiFt",   "RiCm",      "RiM",    "RuIn",   "RuFt",     "RuCm",
                                        "RuM",    "AfHDeg", "AfHMin",    "AfHDecDeg", "AfVDeg", "AfVMin", "AfVDecDeg"};

} // namespace

TRoofDlg::TRoofDlg(QWidget *owner)
    : CalculatorFrame(owner, RoofFrame)
{
    onReport(roofReport);
    // A fractional text holds whole inches, a space, a fraction and the
    // bracketed remainder the window adds: any other key types nothing.
    for (const char *name : {"RiFrIn", "RuFrIn"}) {
        auto *edit = control<QLineEdit>(name);
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d* ?\\d*/?\\d*( ?\\([0-9.,]*\\)?)?")), edit));
    }
    auto *picture = new RoofPicture(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(8, 40, 125, 125);

    for (const char *name : NumericNames)
        onKeyUp(
            name,
            [this](Sheet &s, const QString &typed) {
                if (!roofKeyUp(s, m_entries, typed))
                    messages().show(this, {MessageKind::Warning, QStringLiteral("Velmar"),
                                           QString::fromLatin1(RoofVerticalMessage), QMessageBox::Ok});
            },
            KeyUpFrom::ShownValue);
    auto fractionKeys = [this](RoofSide side) {
        return [this, side](Sheet &s, const KeyUp &up) {
            const QString error = roofFractionKeyUp(s, side, up.key == Qt::Key_Tab);
            if (!error.isEmpty())
                showApplicationError(this, error);
        };
    };
    for (const char *name : {"RiFrIn", "RiFrFt"})
        onKeyUp(name, fractionKeys(RoofSide::Rise));
    for (const char *name : {"RuFrIn", "RuFrFt"})
        onKeyUp(name, fractionKeys(RoofSide::Run));
    onClear([this](Sheet &s) {
        m_entries = {};
        s.clear({"RiFrIn", "RuFrIn"});
    });
}

} // namespace velmar::construction
