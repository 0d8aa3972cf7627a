#include "reference/gauges/sieve_window.h"

#include "reference/gauges/sieves.h"

#include "core/global.h"

#include <QListWidget>

namespace velmar::gauges {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("SievePanel", "U. S. Standard Sieve Sizes", {8, 6, 579, 30}),
};

constexpr Note Notes[] = {
    {.name = "SieveStdLabel", .text = "Standard Designation", .rect = {12, 40, 100, 30}, .align = Align::Centre},
    {.name = "SieveAltLabel", .text = "Alternate Designation", .rect = {122, 40, 100, 30}, .align = Align::Centre},
    {.name = "Label1", .text = "Tyler Designation", .rect = {232, 40, 90, 30}, .align = Align::Centre},
    {.name = "SieveSizeLabel", .text = "Sieve Opening, in.", .rect = {350, 40, 100, 30}, .align = Align::Centre},
    {.name = "SieveWireLabel", .text = "Wire Diameter, mm", .rect = {456, 40, 100, 30}, .align = Align::Centre},
    {.name = "SieveFootnote", .text = "*  Not included in standard series", .rect = {8, 256, 579, 20}},
};

const FrameOptions SieveFrame{
    .className = "TSieveDlg",
    .caption = QStringLiteral("Sieve Sizes"),
    .helpButton = QStringLiteral("SieveHelpBtn"),
    .cancelButton = QStringLiteral("HumidCloseBtn"),
    .homeButton = QStringLiteral("HumidCloseToClassBtn"),
    .copyButton = QStringLiteral("SieveCopyBtn"),
    .printButton = QStringLiteral("HumidPrint"),
    .exitItem = QStringLiteral("SieveExitPopUp"),
    .printHint = QStringLiteral("Print all sieve data"),
    .design = {.boxes = Boxes, .notes = Notes},
    .report = sieveReport,
    .firstFocus = "SieveList",
    .altOnlyAccelerators = false,
    .reportFont = QStringLiteral("Courier New"),
};

} // namespace

TSieveDlg::TSieveDlg(QWidget *owner)
    : CalculatorFrame(owner, SieveFrame)
{
    auto *list = new QListWidget(this);
    list->setObjectName(QStringLiteral("SieveList"));
    list->setGeometry(8, 72, 579, 180);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(13);
    list->setFont(f);
    for (const QString &line : sieveListLines()) {
        auto *item = new QListWidgetItem(line, list);
        item->setSizeHint(QSize(0, 25));
    }
    QPalette p = list->palette();
    p.setColor(QPalette::Base, colorFromSetting(ListColor));
    p.setColor(QPalette::Text, Qt::black);
    list->setPalette(p);
}

} // namespace velmar::gauges
