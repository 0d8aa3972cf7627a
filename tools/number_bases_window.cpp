#include "tools/number_bases_window.h"

#include "tools/ascii_codes.h"
#include "tools/tool_fields.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
        onKeyRelease(row.memo, [this, i](int key) { memoKeyUp(BaseField(i), key); });
    }
    DecimalMemo = m_memos[0];
    setTabOrder(m_memos[0], m_memos[1]);
    setTabOrder(m_memos[1], m_memos[2]);
    setTabOrder(m_memos[2], m_memos[3]);
    setTabOrder(m_memos[3], button(FrameButton::Clear));
    onClear([this] {
        showUpdate(BaseField::Decimal, BaseUpdate{});
        DecimalMemo->setFocus();
    });
}

void TBaseConv::memoKeyUp(BaseField source, int qtKey)
{
    QLineEdit *memo = m_memos[std::size_t(source)];
    const int key = virtualKeyOf(qtKey, Qt::NoModifier);
    // Only a key that types a character can have put one there to take back:
    // the releases of Tab (landing in the field the focus went to), Shift after
    // a capital, Ctrl, the arrow keys or a shortcut such as Ctrl+V (a paste)
    // leave the text alone.
    const bool shortcut = QApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool typesCharacter = qtKey > 0 && qtKey < Qt::Key_Escape && !shortcut;
    if (typesCharacter && !baseKeyKeepsText(source, key))
        takeBackBeforeCaret(memo);
    const BaseUpdate u = convertBase(source, memo->text(), key);
    if (!u.error.isEmpty()) {
        showApplicationError(this, u.error);
        return;
    }
    if (!u.message.isEmpty())
        showPlainMessage(this, u.message);
    showUpdate(source, u);
}

void TBaseConv::showUpdate(BaseField, const BaseUpdate &u)
{
    for (std::size_t i = 0; i < 4; ++i) {
        setTextKeepingCaret(m_memos[i], u.texts[i]);
        m_counters[i]->setText(QString::number(u.digits[i]));
    }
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
