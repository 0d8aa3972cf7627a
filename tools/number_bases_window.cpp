#include "tools/number_bases_window.h"

#include "tools/tool_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace velmar::tools {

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
    // The counters of significant digits, by BaseField.
    {.name = "DecimalDigits", .text = "0", .rect = {420, 26, 56, 24}, .parent = "Panel1", .align = Align::Centre},
    {.name = "HexDigits", .text = "0", .rect = {420, 56, 56, 24}, .parent = "Panel1", .align = Align::Centre},
    {.name = "BinaryDigits", .text = "0", .rect = {420, 86, 56, 24}, .parent = "Panel1", .align = Align::Centre},
    {.name = "OctalDigits", .text = "0", .rect = {420, 116, 56, 24}, .parent = "Panel1", .align = Align::Centre},
};

// The four numbers, by BaseField: decimal, hexadecimal, binary, octal.
constexpr Control Controls[] = {
    {.kind = ControlKind::Line, .name = "DecimalMemo", .parent = "Panel1", .rect = {112, 26, 296, 24}, .max = 11,
     .hint = "Enter the decimal value"},
    {.kind = ControlKind::Line, .name = "HexMemo", .parent = "Panel1", .rect = {112, 56, 296, 24}, .max = 8,
     .hint = "Enter the hexadecimal value"},
    {.kind = ControlKind::Line, .name = "BinaryMemo", .parent = "Panel1", .rect = {112, 86, 296, 24}, .max = 32,
     .hint = "Enter the binary value"},
    {.kind = ControlKind::Line, .name = "OctalMemo", .parent = "Panel1", .rect = {112, 116, 296, 24}, .max = 11,
     .hint = "Enter the octal value"},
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
    .design = {.boxes = Boxes, .notes = Notes, .controls = Controls},
    .report = baseConversionReport,
    .firstFocus = "DecimalMemo",
    .reportFont = QStringLiteral("Chemical"),
};

// The counters by BaseField, with their hints.
constexpr const char *Counters[] = {"DecimalDigits", "HexDigits", "BinaryDigits", "OctalDigits"};
constexpr const char *CounterHints[] = {"Show number of decimal digits", "Show number of hex digits",
                                        "Show the number of binary digits", "Show the number of octal digits"};

} // namespace

TBaseConv::TBaseConv(QWidget *owner)
    : CalculatorFrame(owner, BaseFrame)
{
    for (std::size_t i = 0; i < 4; ++i) {
        const char *memo = Controls[i].name;
        m_memos[i] = control<QLineEdit>(memo);
        m_memos[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_counters[i] = control<QLabel>(Counters[i]);
        m_counters[i]->setToolTip(QString::fromLatin1(CounterHints[i]));
        m_counters[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_counters[i]->setWordWrap(false);
        m_counters[i]->setBackgroundRole(QPalette::Base);   // in the colours of a field
        m_counters[i]->setAutoFillBackground(true);
        onKeyUp(memo, [this, i] { memoKeyUp(BaseField(i)); });
    }
    DecimalMemo = m_memos[0];
    onClear([this] {
        showUpdate(BaseUpdate{});
        DecimalMemo->setFocus();
    });
}

void TBaseConv::memoKeyUp(BaseField source)
{
    QLineEdit *memo = m_memos[std::size_t(source)];
    // While a field holds a character it cannot take, a release that changed
    // no text (Tab into an emptied field, an arrow, Shift) converts nothing: it
    // never empties the field the user is still to mend.
    if (m_badField >= 0 && memo->text() == m_left[std::size_t(source)])
        return;
    const BaseUpdate u = convertBase(source, memo->text());
    if (u.notADigit) {
        // The field keeps what was typed and the others empty, so no number is
        // shown that the user did not type; told once until the field is mended.
        const bool told = m_badField == int(source);
        m_badField = int(source);
        showTexts(u.texts, u.digits);
        if (!told)
            showPlainMessage(this, u.message);
        return;
    }
    if (u.refused) {
        // Nothing changes: the fields get back the number shown, whatever the
        // key typed over (a digit too many, a paste), with the caret where the
        // key found it.
        const QString &shown = m_shown[std::size_t(source)];
        const qsizetype grown = std::max<qsizetype>(0, memo->text().size() - shown.size());
        const int caret = int(std::clamp<qsizetype>(memo->cursorPosition() - grown, 0, shown.size()));
        std::array<int, 4> digits{};
        for (std::size_t i = 0; i < 4; ++i)
            digits[i] = significantDigits(m_shown[i]);
        m_badField = -1;
        showTexts(m_shown, digits);
        memo->setCursorPosition(caret);
        showPlainMessage(this, u.message);
        return;
    }
    showUpdate(u);
}

void TBaseConv::showUpdate(const BaseUpdate &u)
{
    m_badField = -1;
    showTexts(u.texts, u.digits);
    m_shown = u.texts;
}

void TBaseConv::showTexts(const std::array<QString, 4> &texts, const std::array<int, 4> &digits)
{
    for (std::size_t i = 0; i < 4; ++i) {
        setTextKeepingCaret(m_memos[i], texts[i]);
        m_counters[i]->setText(QString::number(digits[i]));
    }
    m_left = texts;
}

void TBaseConv::resizeEvent(QResizeEvent *event)
{
    CalculatorFrame::resizeEvent(event);
    if (DecimalMemo && isVisible()) {
        DecimalMemo->show();
        DecimalMemo->setFocus();
    }
}

} // namespace velmar::tools
