#include "calculators/engineering/mechanical_advantage_window.h"

#include "calculators/engineering/machine_pictures.h"

#include <QPainter>

namespace velmar::engineering {

namespace {

const FrameOptions WorkFrame{
    .className = "TWorkDlg",
    .caption = QStringLiteral("Mechanical Advantage"),
    .helpButton = QStringLiteral("ElecHelp"),
    .cancelButton = QStringLiteral("TACancel"),
    .homeButton = QStringLiteral("ElecClass"),
    .copyButton = QStringLiteral("CopyButton"),
    .printButton = QStringLiteral("ElecPrint"),
    .clearButton = QStringLiteral("WorkClear"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy results to clipboard and file"),
    .printHint = QStringLiteral("Print results."),
    .clearHint = QStringLiteral("Clear all entered values"),
    .design = mechanicalAdvantageDesign(),
    .firstFocus = "DPTA",
};

// The picture of a page's machine.
class MachinePicture : public QWidget {
public:
    MachinePicture(Machine machine, QWidget *parent) : QWidget(parent), m_machine(machine) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        drawMachine(p, m_machine, rect());
    }

private:
    Machine m_machine;
};

} // namespace

TWorkDlg::TWorkDlg(QWidget *owner)
    : CalculatorFrame(owner, WorkFrame)
{
    onReport(mechanicalAdvantageReport);
    for (int i = 0; i < MachineCount; ++i) {
        const Machine m = Machine(i);
        const MachinePage &p = machinePage(m);
        auto *picture = new MachinePicture(m, control(p.page));
        picture->setObjectName(QString::fromLatin1(p.page) + QStringLiteral("Picture"));
        picture->setGeometry(310, 6, 270, 200);
        for (const char *name : {p.advantage, p.first, p.second})
            onKeyUp(name, [this, m](Sheet &s, const KeyUp &up) {
                // Values are taken on the keys that enter them (digits, Backspace ...).
                if (mechanicalEntryKey(up.key, up.keypad, s.separator()))
                    mechanicalKeyUp(s, m);
            });
    }
}

} // namespace velmar::engineering
