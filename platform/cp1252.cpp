#include "platform/cp1252.h"

#include "platform/file_utils.h"

#include <QFile>

#include <array>

namespace velmar {

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined ones are their own C1 control.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

} // namespace

char16_t windows1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

bool unicodeToWindows1252(char32_t c, unsigned char &byte)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        byte = static_cast<unsigned char>(c);
        return true;
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

QString fromWindows1252(const QByteArray &bytes)
{
    // Every byte is one character of the basic plane.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes)
        *out++ = QChar(windows1252ToUnicode(static_cast<unsigned char>(b)));
    return text;
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    return fromWindows1252(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))).toStdString();
}

QByteArray toWindows1252(QStringView text, char replacement)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const QList<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        unsigned char b = 0;
        bytes += unicodeToWindows1252(c, b) ? static_cast<char>(b) : replacement;
    }
    return bytes;
}

std::string utf8ToWindows1252(std::string_view utf8, char replacement)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return toWindows1252(text, replacement).toStdString();
}

std::optional<QString> readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decodeTextBytes(bytes);
}

} // namespace velmar
