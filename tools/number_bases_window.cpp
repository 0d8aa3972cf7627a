#include "tools/number_bases_window.h"

#include "tools/number_bases.h"
#include "tools/tool_fields.h"

namespace velmar::tools {

namespace {

const FrameOptions BaseFrame{
    .className = "TBaseConv",
    .caption = QStringLiteral("Base Converter"),
    .helpButton = QStringLiteral("BaseHelpBtn"),
    .cancelButton = QStringLiteral("BaseCloseBtn"),
    .copyButton = QStringLiteral("BinHexCopyBtn"),
    .printButton = QStringLiteral("BinHexPrint"),
    .clearButton = QStringLiteral("BaseClearBtn"),
    .exitItem = QStringLiteral("BinHexPopMenu"),
    .design = baseConversionDesign(),
    .firstFocus = "DecimalMemo",
    .reportFont = QStringLiteral("Chemical"),
};

} // namespace

TBaseConv::TBaseConv(QWidget *owner)
    : CalculatorFrame(owner, BaseFrame)
{
    onReport(baseConversionReport);
    for (std::size_t i = 0; i < 4; ++i) {
        onKeyUp(BaseMemos[i], [this, i](Sheet &s, const KeyUp &up) {
            if (!keyEditsText(up.key))
                return;
            if (const QString message = baseTyped(s, BaseField(i)); !message.isEmpty())
                showPlainMessage(this, message);
        });
    }
    onClear(baseCleared);
    onClear([this](Sheet &) { focusControl("DecimalMemo"); });
}

void TBaseConv::resizeEvent(QResizeEvent *event)
{
    CalculatorFrame::resizeEvent(event);
    if (isVisible()) {
        showControl("DecimalMemo", true);
        focusControl("DecimalMemo");
    }
}

} // namespace velmar::tools
