#pragma once
// Windows-1252, the single-byte code page of files written by older
// installations and of the "Chemical" font's texts.
//
// Bytes 0x00-0x7F and 0xA0-0xFF are the Unicode characters of the same number;
// 0x80-0x9F hold the code page's own characters (0x80 euro sign, 0x95 bullet
// "•", 0x96/0x97 dashes, curly quotes ...). The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 control of the same
// number, so every byte string survives decoding and encoding unchanged.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>

namespace velmar {

// The character of one byte.
char16_t windows1252ToUnicode(unsigned char byte);

// The byte of one character; false when the code page has no such character.
bool unicodeToWindows1252(char32_t c, unsigned char &byte);

QString fromWindows1252(const QByteArray &bytes);
std::string windows1252ToUtf8(std::string_view bytes);

// Characters the code page lacks become `replacement`.
QByteArray toWindows1252(QStringView text, char replacement = '?');
std::string utf8ToWindows1252(std::string_view utf8, char replacement = '?');

// The text of a file: valid UTF-8 (a byte-order mark dropped) as UTF-8, any
// other bytes as Windows-1252. Line ends are kept as they are. Empty when the
// file cannot be opened or read.
std::optional<QString> readTextFile(const QString &path);

} // namespace velmar
