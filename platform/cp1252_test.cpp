#include "platform/cp1252.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(Windows1252, DecodesTheProgramsSpecialSigns)
{
    const std::pair<unsigned char, char16_t> signs[] = {
        {0x95, u'\u2022'}, // •
        {0xB0, u'\u00B0'}, // °
        {0xB2, u'\u00B2'}, // ²
        {0xB3, u'\u00B3'}, // ³
        {0xB5, u'\u00B5'}, // µ
        {0xB7, u'\u00B7'}, // ·
        {0x80, u'\u20AC'}, // €
        {0x96, u'\u2013'}, // –
        {0x41, u'A'},
    };
    for (const auto &[byte, ch] : signs) {
        EXPECT_EQ(windows1252ToUnicode(byte), ch) << int(byte);
        unsigned char back = 0;
        ASSERT_TRUE(unicodeToWindows1252(ch, back)) << int(byte);
        EXPECT_EQ(back, byte);
    }
    EXPECT_EQ(fromWindows1252("25 \xB0""C, m\xB2, m\xB3, \xB5m, \x95"),
              QString::fromUtf8("25 °C, m², m³, µm, •"));
    EXPECT_EQ(windows1252ToUtf8("m\xB2"), "m\xC2\xB2");
    EXPECT_EQ(utf8ToWindows1252("25 \xC2\xB0""C \xE2\x80\xA2"), "25 \xB0""C \x95");
    EXPECT_EQ(toWindows1252(QString::fromUtf8("µm²")), QByteArray("\xB5m\xB2"));
}

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = fromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1252(text), all);
    EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(all.toStdString())), all.toStdString());
    // The undefined bytes keep their number as C1 controls.
    for (const unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(windows1252ToUnicode(b), char16_t(b));
}

TEST(Windows1252, CharactersOutsideTheCodePageAreReplaced)
{
    unsigned char b = 0;
    EXPECT_FALSE(unicodeToWindows1252(U'\u03A9', b)); // Ω
    EXPECT_FALSE(unicodeToWindows1252(U'\u2082', b)); // subscript 2
    EXPECT_EQ(toWindows1252(QString::fromUtf8("1 \xCE\xA9")), QByteArray("1 ?"));
    EXPECT_EQ(toWindows1252(QString::fromUtf8("x\xF0\x9F\x98\x80y"), '#'), QByteArray("x#y"))
        << "a character beyond the basic plane is one replacement, not two";
    EXPECT_EQ(utf8ToWindows1252("a\xCE\xA9"), "a?");
}

TEST(Windows1252, ReadsTextFilesAsUtf8OrWindows1252)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const QString utf8 = dir.filePath("utf8.txt");
    writeBytes(utf8, "\xEF\xBB\xBF""25 \xC2\xB0""C\r\nm\xC2\xB2\n");
    EXPECT_EQ(readTextFile(utf8), QString::fromUtf8("25 °C\r\nm²\n")) << "BOM dropped, line ends kept";

    const QString old = dir.filePath("old.txt");
    writeBytes(old, "25 \xB0""C\r\n\xB5m \x95 m\xB3\r\n");
    EXPECT_EQ(readTextFile(old), QString::fromUtf8("25 °C\r\nµm • m³\r\n"));

    // One byte that is not UTF-8 makes the whole file Windows-1252.
    const QString mixed = dir.filePath("mixed.txt");
    writeBytes(mixed, "m\xC2\xB2 \xB5");
    EXPECT_EQ(readTextFile(mixed), QString::fromUtf8("mÂ² µ"));

    const QString empty = dir.filePath("empty.txt");
    writeBytes(empty, "");
    ASSERT_TRUE(readTextFile(empty).has_value());
    EXPECT_TRUE(readTextFile(empty)->isEmpty());

    EXPECT_FALSE(readTextFile(dir.filePath("absent.txt")).has_value());
    EXPECT_FALSE(readTextFile(dir.path()).has_value()) << "a folder is no text file";
}
