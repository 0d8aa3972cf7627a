#include "conversion/custom_conversions.h"

#include "platform/file_utils.h"
#include "core/global.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/number_format.h"

#include <cmath>

namespace velmar {

namespace {

const QString FromKey = QStringLiteral("From");
const QString FactorKey = QStringLiteral("Factor");
const QString ToKey = QStringLiteral("To");
const QString NumberKey = QStringLiteral("Number");

bool validNumber(int number)
{
    return number >= 1 && number <= CustomConversionCount;
}

CustomConversion &entry(int number)
{
    return CustomConversions[static_cast<std::size_t>(number - 1)];
}

} // namespace

QString customConversionFile()
{
    const QString folder = ProgramDir.isEmpty() ? executableFolder() : withTrailingSlash(ProgramDir);
    return folder + QStringLiteral("vcustom.ini");
}

QString customSectionName(int number)
{
    return QStringLiteral("Custom Conversion No. ") + QString::number(number);
}

void loadCustomConversions()
{
    const IniFile file(customConversionFile());
    CustomStList.clear();
    int listed = 0;
    for (int n = 1; n <= CustomConversionCount; ++n) {
        const QString section = customSectionName(n);
        const QString from = file.readString(section, FromKey, QString());
        if (from.isEmpty())
            continue;
        CustomIndex[static_cast<std::size_t>(listed)] = n;
        CustomConversion &e = entry(n);
        e.from = from.left(CustomFromLength);
        e.factor = file.readString(section, FactorKey, QString()).left(CustomFactorLength);
        e.to = file.readString(section, ToKey, QString()).left(CustomToLength);
        CustomStList.append(e.from);
        CustomStList.append(e.to);
        ++listed;
    }
}

CustomConversion customEntry(int number)
{
    return validNumber(number) ? entry(number) : CustomConversion{};
}

bool isUsableFactor(const QString &factor)
{
    long double value = 0;
    return parseNumber(factor.toStdString(), userDecimalSeparator(), value) == ParseStatus::Ok
           && std::isfinite(value);
}

bool saveCustomEntry(int number, const QString &from, const QString &factor, const QString &to, bool writeNumberKey)
{
    if (!validNumber(number) || from.isEmpty() || factor.isEmpty() || to.isEmpty()
        || !isUsableFactor(factor.left(CustomFactorLength)))
        return false;
    CustomConversion &e = entry(number);
    e.from = from.left(CustomFromLength);
    e.factor = factor.left(CustomFactorLength);
    e.to = to.left(CustomToLength);

    IniFile file(customConversionFile());
    const QString section = customSectionName(number);
    if (writeNumberKey)
        file.writeString(section, NumberKey, QString::number(number));
    file.writeString(section, FromKey, e.from);
    file.writeString(section, FactorKey, e.factor);
    file.writeString(section, ToKey, e.to);
    return true;
}

void deleteCustomEntry(int number)
{
    if (!validNumber(number))
        return;
    entry(number) = CustomConversion{};
    IniFile(customConversionFile()).eraseSection(customSectionName(number));
}

ConversionFactors CustomToCalc(int from, int /*to*/)
{
    const int listed = static_cast<int>(CustomStList.size()) / 2;
    if (listed == 0 || from < 0 || from / 2 >= listed)
        return {};
    const int number = CustomIndex[static_cast<std::size_t>(from / 2)];
    const QString text = customEntry(number).factor;
    long double value = 0;
    if (parseNumber(text.toStdString(), userDecimalSeparator(), value) != ParseStatus::Ok || !std::isfinite(value)) {
        // Nothing to compute with: the window shows no result.
        messages().error(nullptr, QStringLiteral("'%1' is not a valid floating point value").arg(text));
        return {};
    }
    return {from % 2 == 0 ? KindMultiply : KindDivide, value, std::nullopt};
}

FactorCheck checkFactorText(const QString &text)
{
    FactorCheck check;
    if (text.isEmpty())
        return check;
    if (text.front() == QLatin1Char('E')) {
        check.action = FactorCheck::Action::ClearFactorAndFrom;
        return check;
    }
    static const QString allowed = QStringLiteral("0123456789+-eE,.");
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!allowed.contains(text[i])) {
            check.action = FactorCheck::Action::RemoveCharacter;
            check.position = static_cast<int>(i);
            return check;
        }
    }
    return check;
}

} // namespace velmar
