#include "tools/number_bases_window.h"

#include "tools/tool_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Base Conversion", {8, 6, 495, 36}),
    panel("Panel1", {8, 48, 495, 152}),
};

constexpr Note Notes[] = {
    {.name = "DecimalLabel", .text = "Decimal:", .rect = {10, 26, 96, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "HexLabel", .text = "Hexadecimal:", .rect = {10, 56, 96, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "BinaryLabel", .text = "Binary:", .rect = {10, 86, 96, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "OctalLabel", .text = "Octal:", .rect = {10, 116, 96, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "DigitsLabel", .text = "Digits", .rect = {420, 4, 56, 20}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Centre},
};

const FrameOptions BaseFrame{
    .className = "TBaseConv",
    .caption = QStringLiteral("Base Converter"),
    .helpButton = QStringLiteral("BaseHelpBtn"),
    .cancelButton = QStringLiteral("BaseCloseBtn"),
    .copyButton = QStringLiteral("BinHexCopyBtn"),
    .printButton = QStringLiteral("BinHexPrint"),
    .clearButton = QStringLiteral("BaseClearBtn"),
    .exitItem = QStringLiteral("BinHexPopMenu"),
    .design = {.boxes = Boxes, .notes = Notes},
    .report = baseConversionReport,
    .firstFocus = "DecimalMemo",
    .reportFont = QStringLiteral("Chemical"),
};

struct MemoRow {
    const char *memo;
    const char *counter;
    int maxLength;
    const char *hint;
    const char *counterHint;
};
// By BaseField: decimal, hexadecimal, binary, octal.
constexpr MemoRow Rows[] = {
    {"DecimalMemo", "DecimalDigits", 11, "Enter the decimal value", "Show number of decimal digits"},
    {"HexMemo", "HexDigits", 8, "Enter the hexadecimal value", "Show number of hex digits"},
    {"BinaryMemo", "BinaryDigits", 32, "Enter the binary value", "Show the number of binary digits"},
    {"OctalMemo", "OctalDigits", 11, "Enter the octal value", "Show the number of octal digits"},
};

} // namespace

TBaseConv::TBaseConv(QWidget *owner)
    : CalculatorFrame(owner, BaseFrame)
{
    QWidget *panel = control("Panel1");
    for (std::size_t i = 0; i < 4; ++i) {
        const MemoRow &row = Rows[i];
        const int top = 26 + int(i) * 30;
        m_memos[i] = makeLineField(panel, {.name = row.memo, .rect = QRect(112, top, 296, 24),
                                           .maxLength = row.maxLength, .hint = row.hint});
        m_counters[i] = makeCounterLabel(panel, row.counter, QRect(420, top, 56, 24), QStringLiteral("0"),
                                         row.counterHint);
        onKeyUp(row.memo, [this, i] { memoKeyUp(BaseField(i)); });
    }
    DecimalMemo = m_memos[0];
    setTabOrder(m_memos[0], m_memos[1]);
    setTabOrder(m_memos[1], m_memos[2]);
    setTabOrder(m_memos[2], m_memos[3]);
    setTabOrder(m_memos[3], button(FrameButton::Clear));
    onClear([this] {
        showUpdate(BaseUpdate{});
        DecimalMemo->setFocus();
    });
}

void TBaseConv::memoKeyUp(BaseField source)
{
    QLineEdit *memo = m_memos[std::size_t(source)];
    const BaseUpdate u = convertBase(source, memo->text());
    if (u.refused) {
        // Nothing changes: the field gets back the text of the number shown,
        // whatever the key typed over (a letter typed over the selected text,
        // a digit too many), with the caret where the key found it.
        const QString &shown = m_shown[std::size_t(source)];
        const qsizetype grown = std::max<qsizetype>(0, memo->text().size() - shown.size());
        const int caret = int(std::clamp<qsizetype>(memo->cursorPosition() - grown, 0, shown.size()));
        memo->setText(shown);
        memo->setCursorPosition(caret);
        if (!u.message.isEmpty())
            showPlainMessage(this, u.message);
        return;
    }
    showUpdate(u);
}

void TBaseConv::showUpdate(const BaseUpdate &u)
{
    for (std::size_t i = 0; i < 4; ++i) {
        setTextKeepingCaret(m_memos[i], u.texts[i]);
        m_counters[i]->setText(QString::number(u.digits[i]));
    }
    m_shown = u.texts;
}

void TBaseConv::resizeEvent(QResizeEvent *event)
{
    CalculatorFrame::resizeEvent(event);
    if (DecimalMemo && isVisible()) {
        DecimalMemo->show();
        DecimalMemo->setFocus();
    }
}

} // namespace velmar
