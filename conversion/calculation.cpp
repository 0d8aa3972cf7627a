#include "conversion/calculation.h"

#include "core/global.h"
#include "conversion/conversion_input.h"
#include "conversion/unit_factors.h"

#include <cmath>

namespace velmar {

namespace {

QString withoutBlanks(const QString &text)
{
    QString out = text;
    out.remove(QLatin1Char(' '));
    return out;
}

bool showsNoDigit(const std::string &text)
{
    for (const char c : text) {
        if (c == 'E' || c == 'e')
            break;
        if (c >= '1' && c <= '9')
            return false;
    }
    return true;
}

// R(a) of the graph's axis limits.
long double roundedLimit(long double a)
{
    return a >= 1 ? std::floor(a + 0.5L) : a;
}

constexpr long double GraphLimitTooLarge = 5e300L;

} // namespace

bool computeGraphLimits(const GraphPointArray &points, GraphLimits &limits)
{
    limits.xMax = roundedLimit(points[100].x);
    limits.yMax = roundedLimit(points[100].y);
    limits.xMin = roundedLimit(points[0].x);
    limits.yMin = roundedLimit(points[0].y);
    const auto tooLarge = [](long double v) { return !(std::fabs(v) < GraphLimitTooLarge); };
    return !tooLarge(limits.xMax) && !tooLarge(limits.yMax);
}

QString formatCalculationResult(long double value, char decimalSeparator)
{
    std::string text = formatConversionResult(value, DecimalPlaces, ThousandsSeparator, decimalSeparator);
    // Fifteen decimals show nothing of a result below about 5e-16: write its digits
    // in the exponent form instead of a row of zeros.
    if (value != 0 && std::isfinite(value) && showsNoDigit(formatFixed(value, 15, 15, decimalSeparator))) {
        text = formatGeneral(value, 15, decimalSeparator);
        if (ThousandsSeparator)
            text = groupDigitsWithBlanks(text, decimalSeparator);
    }
    return QString::fromStdString(text);
}

std::optional<long double> handOverValue(const QString &fieldText, char decimalSeparator, char groupSeparator)
{
    return readConversionNumber(fieldText, decimalSeparator, groupSeparator);
}

Calculation::Calculation(int categoryId, char decimalSeparator, char groupSeparator)
    : m_categoryId(categoryId)
    , m_category(conversionCategory(categoryId))
    , m_separator(decimalSeparator)
    , m_groupSeparator(groupSeparator)
{
    if (m_category) {
        for (const std::string &item : categoryListItems(*m_category))
            m_fromItems.append(QString::fromStdString(item));
    }
}

void Calculation::setFromItems(const QStringList &items)
{
    m_fromItems = items;
    m_fromRow = -1;
    m_toItems.clear();
    m_toPositions.clear();
    m_toRow = -1;
}

bool Calculation::fromUnitChosen() const
{
    if (!m_category || m_fromRow < 0 || m_fromRow >= m_fromItems.size())
        return false;
    if (m_category->toListRule == ToListRule::CustomPartner)
        return true;
    return m_fromRow + 1 <= categoryUnitCount(*m_category);
}

bool Calculation::unitAtToRowIsReal(int row) const
{
    if (!m_category || row < 0 || row >= static_cast<int>(m_toPositions.size()))
        return false;
    if (m_category->toListRule == ToListRule::CustomPartner)
        return true;
    return m_toPositions[static_cast<std::size_t>(row)] <= categoryUnitCount(*m_category);
}

bool Calculation::toUnitChosen() const
{
    return unitAtToRowIsReal(m_toRow);
}

QString Calculation::fromUnitName() const
{
    return fromUnitChosen() ? m_fromItems[m_fromRow] : QString();
}

QString Calculation::toUnitName() const
{
    return toUnitChosen() ? m_toItems[m_toRow] : QString();
}

void Calculation::chooseFromRow(int row)
{
    if (m_toRow != LastToRow)
        m_tableRows.clear();
    LastToRow = m_toRow;

    m_fromRow = row >= 0 && row < m_fromItems.size() ? row : -1;
    m_toItems.clear();
    m_toPositions.clear();

    const int count = static_cast<int>(m_fromItems.size());
    const ToListRule rule = m_category ? m_category->toListRule : ToListRule::WholeList;
    switch (rule) {
    case ToListRule::WholeList:
        for (int pos = 1; pos <= count; ++pos)
            m_toPositions.push_back(pos);
        break;
    case ToListRule::Group:
    case ToListRule::AnglePairs:
        if (m_category->units && m_fromRow >= 0) {
            for (const int pos : toListPositions(m_category->units(), m_fromRow + 1,
                                                 rule == ToListRule::AnglePairs)) {
                if (pos <= count)
                    m_toPositions.push_back(pos);
            }
        }
        break;
    case ToListRule::CustomPartner:
        // A From name (even row) offers its To name, a To name its From name.
        if (m_fromRow >= 0) {
            const int partner = m_fromRow % 2 == 0 ? m_fromRow + 1 : m_fromRow - 1;
            if (partner < count)
                m_toPositions.push_back(partner + 1);
        }
        break;
    }
    for (const int pos : m_toPositions)
        m_toItems.append(m_fromItems[pos - 1]);

    const bool keepRow = rule != ToListRule::AnglePairs && LastToRow != -1 && m_toItems.size() > LastToRow;
    if (keepRow)
        m_toRow = LastToRow;
    else
        m_toRow = m_toItems.isEmpty() ? -1 : 0;
}

void Calculation::chooseToRow(int row)
{
    m_toRow = row >= 0 && row < m_toItems.size() ? row : -1;
}

void Calculation::fetchFactors() const
{
    if (!m_category || !m_category->toCalc)
        return;
    if (m_category->toListRule == ToListRule::CustomPartner)
        m_category->toCalc(m_fromRow, m_toRow);
    else
        m_category->toCalc(m_fromRow + 1, m_toRow + 1);
}

bool Calculation::compute(bool forward, long double v)
{
    const ConversionFactors factors{ConversionKind, FromFactor, ToFactor};
    const Direction direction = forward ? Direction::Forward : Direction::Back;
    const std::optional<long double> result = velmar::convert(factors, v, direction);
    if (!result)
        return false;
    ConversionResult = *result;
    fillGraphPoints(factors, v, direction, PointsPerValue, m_points);
    return true;
}

FieldUpdate Calculation::convertFromField(const QString &fromText)
{
    return convert(true, fromText);
}

FieldUpdate Calculation::convertToField(const QString &toText)
{
    return convert(false, toText);
}

FieldUpdate Calculation::convert(bool forward, const QString &typedText)
{
    FieldUpdate update;
    const auto setTyped = [&update](const QString &text, int cursor = -1) {
        update.setTyped = true;
        update.typedText = text;
        update.cursor = cursor;
    };
    const auto setOther = [&update](const QString &text) {
        update.setOther = true;
        update.otherText = text;
    };

    fetchFactors();
    LastEditFrom = forward;
    InputText = withoutBlanks(typedText);

    if (!forward && m_toItems.isEmpty()) {
        setTyped(QString());
        setOther(QString());
        return update;
    }

    const ConversionInput input = readConversionInput(typedText, m_separator, m_groupSeparator);
    bool &refusing = m_refusing[forward ? 1 : 0];
    if (input.action == ConversionInput::Action::Refuse) {
        // The text stays as typed, so no digit is lost; the box comes once.
        if (!refusing) {
            update.message = FieldUpdate::Message::NotANumber;
            update.messageText = notANumberMessage(typedText, m_separator, m_groupSeparator);
        }
        refusing = true;
        setOther(QString());
        return update;
    }
    refusing = false;
    switch (input.action) {
    case ConversionInput::Action::EmptyOther:
        setOther(QString());
        return update;
    case ConversionInput::Action::EmptyBoth:
        setTyped(QString());
        setOther(QString());
        return update;
    case ConversionInput::Action::RemoveCharacter: {
        QString text = typedText;
        text.remove(input.removeAt, input.removeCount);
        setTyped(text, static_cast<int>(input.removeAt));
        return update;
    }
    case ConversionInput::Action::Ignore:
    case ConversionInput::Action::Refuse:
        return update;
    case ConversionInput::Action::Convert:
        break;
    }

    QString typedFinal = typedText;
    ConversionValue = input.value;
    if (input.clearField) {
        InputText = QStringLiteral("0");
        typedFinal.clear();
        setTyped(typedFinal);
    }
    if (input.outOfRange)
        update.message = FieldUpdate::Message::ValueOutOfRange;

    // Until both units are chosen there is nothing to convert into; a zero divisor
    // (or a temperature without its two scales) has no result either.
    if (!fromUnitChosen() || !toUnitChosen() || !compute(forward, ConversionValue)) {
        setOther(QString());
        return update;
    }

    // A reading below absolute zero is shown as absolute zero, and said once
    // while the field stays below it.
    bool &belowZero = m_belowZero[forward ? 1 : 0];
    const bool held = heldAtAbsoluteZero(ConversionFactors{ConversionKind, FromFactor, ToFactor}, ConversionValue,
                                         forward ? Direction::Forward : Direction::Back);
    if (held && !belowZero && update.message == FieldUpdate::Message::None)
        update.message = FieldUpdate::Message::BelowAbsoluteZero;
    belowZero = held;

    if (!withinConversionRange(ConversionResult)) {
        update.message = FieldUpdate::Message::ResultOutOfRange;
        ConversionValue = 0;
        InputText = QStringLiteral("0");
        typedFinal.clear();
        setTyped(typedFinal);
        ConversionResult = 0;
    }

    const QString resultText = formatCalculationResult(ConversionResult, m_separator);
    setOther(resultText);
    update.complete = true;

    FromValueText = forward ? typedFinal : resultText;
    ToValueText = forward ? resultText : typedFinal;
    GraphFromValue = forward ? ConversionValue : ConversionResult;
    GraphToValue = forward ? ConversionResult : ConversionValue;
    return update;
}

QString Calculation::calculatorValueText() const
{
    return QString::fromStdString(formatGeneral(ValueToCalculation, 15, m_separator));
}

std::optional<QString> Calculation::clipboardLine(const QString &fromText, const QString &toText) const
{
    if (fromText.isEmpty() || toText.isEmpty() || !fromUnitChosen() || !toUnitChosen())
        return std::nullopt;
    return fromText + QLatin1Char(' ') + fromUnitName() + QStringLiteral(" converts to ") + toText
           + QLatin1Char(' ') + toUnitName();
}

std::optional<QStringList> Calculation::reportLines(const QString &fromText, const QString &toText) const
{
    if (fromText.isEmpty() || toText.isEmpty() || !fromUnitChosen() || !toUnitChosen())
        return std::nullopt;
    return QStringList{fromText + QLatin1Char(' ') + fromUnitName(), QStringLiteral("converts to"),
                       toText + QLatin1Char(' ') + toUnitName()};
}

bool Calculation::addTableRow(const QString &toText)
{
    if (toText.isEmpty() || !toUnitChosen())
        return false;
    m_tableRows.append(toText + QLatin1Char(' ') + toUnitName());
    return true;
}

void Calculation::clear()
{
    ValueToCalculation = 0;
    m_tableRows.clear();
}

void Calculation::close()
{
    ValueToCalculation = 0;
    LastFromValue = FromValueText;
    LastToValue = ToValueText;
    LastFromUnit = fromUnitName();
    LastToUnit = toUnitName();
    FindUnitIndex = -1;
    FromFactor = 0;
    ToFactor = 0;
    ConversionResult = 0;
    InputText.clear();
}

} // namespace velmar
