#include "reference/elements/element_file.h"

#include "platform/cp1252.h"
#include "platform/file_utils.h"

#include <QFile>

#include <algorithm>

namespace velmar::elements {

namespace {

QStringList fieldLines(const FieldTexts &t)
{
    struct Row {
        const char *caption;
        const char *value;
    };
    static constexpr Row Rows[] = {
        {"ElAtNoLabel", "ElAtNo"},       {"ElAtWtLabel", "ElAtWt"}, {"ElOxidationLabel", "ElOxidation"},
        {"ElDensityLabel", "ElDensity"}, {"ElMPLabel", "ElMP"},     {"ElBPLabel", "ElBP"},
    };
    QStringList lines;
    for (const Row &r : Rows)
        lines.append(t[r.caption] + QStringLiteral(" = ") + t[r.value]);
    return lines;
}

// The 25 lines of the text box (a shorter text gives empty lines at the end).
QStringList memoLines(const QString &memo)
{
    QStringList lines = memo.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    while (lines.size() < TextLineCount)
        lines.append(QString());
    return lines.mid(0, TextLineCount);
}

QStringList withoutEmpty(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines)
        if (!line.isEmpty())
            kept.append(line);
    return kept;
}

} // namespace

QString readField(const QByteArray &record, FieldSlot slot)
{
    if (slot.offset < 0 || slot.offset >= record.size())
        return QString();
    const int capacity = slot.size - 1;
    int length = std::min<int>(static_cast<unsigned char>(record.at(slot.offset)), capacity);
    // Only the bytes the record really has.
    length = std::min<int>(length, int(record.size()) - slot.offset - 1);
    return length > 0 ? fromWindows1252(record.mid(slot.offset + 1, length)) : QString();
}

ElementRecord parseElementRecord(const QByteArray &record)
{
    ElementRecord r;
    r.atomicNumber = readField(record, AtomicNumberSlot);
    r.name = readField(record, NameSlot);
    r.atomicWeight = readField(record, AtomicWeightSlot);
    r.symbol = readField(record, SymbolSlot);
    r.oxidationStates = readField(record, OxidationSlot);
    r.density = readField(record, DensitySlot);
    r.meltingPoint = readField(record, MeltingPointSlot);
    r.boilingPoint = readField(record, BoilingPointSlot);
    for (int k = 0; k < TextLineCount; ++k)
        r.lines[k] = readField(record, {FirstTextLineOffset + k * TextLineSize, TextLineSize});
    return r;
}

int recordIndexOf(int elementNumber)
{
    return std::clamp(elementNumber, 1, ElementCount) - 1;
}

std::optional<ElementRecord> readElementRecord(const QString &path, int elementNumber, QString *message)
{
    const auto tell = [message](const QString &text) {
        if (message)
            *message = text;
    };
    tell(QString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    const qint64 offset = recordOffsetOf(elementNumber);
    const int element = recordIndexOf(elementNumber) + 1;
    const qint64 size = file.size();
    if (size <= offset) {
        tell(damagedFileMessage(path, QStringLiteral("it ends after %1 bytes, before the record of element %2")
                                          .arg(size)
                                          .arg(element)));
        return std::nullopt;
    }
    QByteArray bytes;
    if (file.seek(offset))
        bytes = file.read(RecordSize);
    if (bytes.isEmpty()) {
        tell(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    if (bytes.size() < RecordSize)
        tell(damagedFileMessage(path, QStringLiteral("it ends after %1 bytes, within the record of element %2")
                                          .arg(offset + bytes.size())
                                          .arg(element)));
    return parseElementRecord(bytes);
}

ElementRecord shownRecord(ElementRecord record, char decimalSeparator)
{
    if (decimalSeparator != ',')
        return record;
    for (QString *figure : {&record.atomicNumber, &record.atomicWeight, &record.density, &record.meltingPoint,
                            &record.boilingPoint})
        figure->replace(QLatin1Char('.'), QLatin1Char(','));
    return record;
}

int firstElement()
{
    return 1;
}

int previousElement(int elementNumber)
{
    const int n = std::clamp(elementNumber, 1, ElementCount);
    return n > 1 ? n - 1 : n;
}

int nextElement(int elementNumber)
{
    const int n = std::clamp(elementNumber, 1, ElementCount);
    return n < ElementCount ? n + 1 : n;
}

int lastElement()
{
    return ElementCount;
}

Report elementReport(const FieldTexts &t)
{
    const QString element = t["ElName"] + QStringLiteral(" (") + t["ElSymbol"] + QStringLiteral(")");
    const QString blanks(12, QLatin1Char(' '));
    const QString starTitle = blanks + QStringLiteral("****** ") + element + QStringLiteral(" ******") + blanks;
    const QString plusTitle = blanks + QStringLiteral("++++++ ") + element + QStringLiteral(" ++++++") + blanks;
    const QString blank = QStringLiteral(" ");
    const QStringList fields = fieldLines(t);
    const QStringList lines = memoLines(t["ElementMemo"]);

    Report r;
    r.clipboard = QStringList{blank, starTitle, blank} + fields + QStringList{blank} + withoutEmpty(lines);
    r.file = QStringList{plusTitle, blank} + fields + QStringList{blank} + lines;
    r.printer = QStringList{plusTitle, blank} + fields + QStringList{blank} + withoutEmpty(lines);
    r.leadIn = LeadIn::Standard;
    return r;
}

std::optional<std::array<QString, TextLineCount>> showElement(Sheet &s, const QString &path, int elementNumber,
                                                             char decimalSeparator, QString *message)
{
    const std::optional<ElementRecord> read = readElementRecord(path, elementNumber, message);
    if (!read)
        return std::nullopt;
    const ElementRecord r = shownRecord(*read, decimalSeparator);
    s.setText("ElAtNo", r.atomicNumber);
    s.setText("ElName", r.name);
    s.setText("ElAtWt", r.atomicWeight);
    s.setText("ElSymbol", r.symbol);
    s.setText("ElOxidation", r.oxidationStates);
    s.setText("ElDensity", r.density);
    s.setText("ElMP", r.meltingPoint);
    s.setText("ElBP", r.boilingPoint);
    return r.lines;
}

} // namespace velmar::elements
