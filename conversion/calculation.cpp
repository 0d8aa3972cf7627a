#include "conversion/calculation.h"

#include "core/conversion_globals.h"
#include "conversion/conversion_input.h"
#include "conversion/custom_conversions.h"
#include "conversion/unit_factors.h"

#include <cmath>

namespace velmar {

namespace {

// The smallest magnitude that fifteen decimals show as a digit. A value is
// rounded to its 18 faithful digits first, halves away from zero, so everything
// from 4.999999999999999995e-16 up shows 0.000000000000001. That bound lies
// between two extended numbers; this is the upper one (4.99999999999999999516e-16),
// the one below it is 4.99999999999999999467e-16.
constexpr long double SmallestShownInFifteenDecimals = 0x901d7cf73ab0accfp-114L;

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
    // Fifteen decimals show nothing of a result below about 5e-16: write its digits
    // in the exponent form instead of a row of zeros.
    if (value != 0 && std::fabs(value) < SmallestShownInFifteenDecimals) {
        const std::string text = formatGeneral(value, 15, decimalSeparator);
        return QString::fromLatin1(ThousandsSeparator ? groupDigitsWithBlanks(text, decimalSeparator) : text);
    }
    // Digits, separators, blanks, "-" and "E" only.
    return QString::fromLatin1(formatConversionResult(value, DecimalPlaces, ThousandsSeparator, decimalSeparator));
}

std::optional<long double> handOverValue(const QString &fieldText, char decimalSeparator, char groupSeparator)
{
    // A result shown with blanks between its groups of digits is the window's
    // own text: its blanks go.
    QString digits = fieldText;
    digits.remove(QLatin1Char(' '));
    return readConversionNumber(digits, decimalSeparator, groupSeparator);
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
    if (m_toRow != m_lastToRow)
        m_tableRows.clear();
    m_lastToRow = m_toRow;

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

    const bool keepRow = rule != ToListRule::AnglePairs && m_lastToRow != -1 && m_toItems.size() > m_lastToRow;
    if (keepRow)
        m_toRow = m_lastToRow;
    else
        m_toRow = m_toItems.isEmpty() ? -1 : 0;
}

void Calculation::chooseToRow(int row)
{
    m_toRow = row >= 0 && row < m_toItems.size() ? row : -1;
}

QString Calculation::fetchFactors()
{
    if (!m_category || !m_category->toCalc)
        return QString();
    const bool custom = m_category->toListRule == ToListRule::CustomPartner;
    const ConversionFactors answer = custom ? m_category->toCalc(m_fromRow, m_toRow)
                                            : m_category->toCalc(m_fromRow + 1, m_toRow + 1);
    m_state.ConversionKind = answer.kind;
    if (answer.from)
        m_state.FromFactor = *answer.from;
    if (answer.to)
        m_state.ToFactor = *answer.to;
    return custom ? customRowProblem(m_fromRow) : QString();
}

bool Calculation::compute(bool forward, long double v, long double &result)
{
    const ConversionFactors factors{m_state.ConversionKind, m_state.FromFactor, m_state.ToFactor};
    const Direction direction = forward ? Direction::Forward : Direction::Back;
    const std::optional<long double> converted = velmar::convert(factors, v, direction);
    if (!converted)
        return false;
    result = *converted;
    // Only the Graph button reads the points: they are drawn when it asks. Each
    // drawing fills every point a conversion of its category fills (a category's
    // conversions are all linear or all of temperatures), so the last one alone
    // decides them.
    m_graphInputs = GraphInputs{factors, v, direction};
    return true;
}

const GraphPointArray &Calculation::graphPoints() const
{
    if (m_graphInputs) {
        fillGraphPoints(m_graphInputs->factors, m_graphInputs->value, m_graphInputs->direction, DefaultPointsPerValue,
                        m_points);
        m_graphInputs.reset();
    }
    return m_points;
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

    update.factorProblem = fetchFactors();
    m_state.LastEditFrom = forward;

    // With no To list there is nothing to convert from: the To field keeps
    // what is typed, as the From field does before its unit is chosen.
    if (!forward && m_toItems.isEmpty()) {
        setOther(QString());
        return update;
    }

    const ConversionInput input = readConversionInput(typedText, m_separator, m_groupSeparator);
    bool &refusing = m_refusing[forward ? 1 : 0];
    if (input.action == ConversionInput::Action::Refuse) {
        // The text stays as typed, so no digit is lost; the box comes once.
        if (!refusing) {
            update.message = FieldUpdate::Message::NotANumber;
            update.messageText = notANumberMessage(forward ? QStringLiteral("From") : QStringLiteral("To"), typedText, m_separator);
        }
        refusing = true;
        setOther(QString());
        return update;
    }
    refusing = false;
    switch (input.action) {
    case ConversionInput::Action::TooLong:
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
    long double value = input.value;
    if (input.clearField) {
        typedFinal.clear();
        setTyped(typedFinal);
    }
    if (input.outOfRange)
        update.message = FieldUpdate::Message::ValueOutOfRange;

    // Until both units are chosen there is nothing to convert into; a zero divisor
    // (or a temperature without its two scales) has no result either.
    long double result = 0;
    if (!fromUnitChosen() || !toUnitChosen() || !compute(forward, value, result)) {
        setOther(QString());
        return update;
    }

    // A reading below absolute zero is shown as absolute zero, and said once
    // while the field stays below it.
    bool &belowZero = m_belowZero[forward ? 1 : 0];
    const bool held = heldAtAbsoluteZero(ConversionFactors{m_state.ConversionKind, m_state.FromFactor, m_state.ToFactor},
                                         value, forward ? Direction::Forward : Direction::Back);
    if (held && !belowZero && update.message == FieldUpdate::Message::None)
        update.message = FieldUpdate::Message::BelowAbsoluteZero;
    belowZero = held;

    if (!withinConversionRange(result)) {
        update.message = FieldUpdate::Message::ResultOutOfRange;
        value = 0;
        typedFinal.clear();
        setTyped(typedFinal);
        result = 0;
    }

    const QString resultText = formatCalculationResult(result, m_separator);
    setOther(resultText);
    update.complete = true;

    m_state.FromValueText = forward ? typedFinal : resultText;
    m_state.ToValueText = forward ? resultText : typedFinal;
    m_state.GraphFromValue = forward ? value : result;
    m_state.GraphToValue = forward ? result : value;
    return update;
}

QString Calculation::calculatorValueText(long double value) const
{
    return QString::fromStdString(formatGeneral(value, 15, m_separator));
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

LastConversion Calculation::lastConversion() const
{
    return {m_state.FromValueText, fromUnitName(), m_state.ToValueText, toUnitName()};
}

} // namespace velmar
