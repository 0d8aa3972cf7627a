#include "tools/numbers/phone_letters.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::numbers;

namespace {

TEST(PhoneLetters, KeypadGroups)
{
    const char *without[] = {"0", "1", "ABC", "DEF", "GHI", "JKL", "MNO", "PRS", "TUV", "WXY"};
    const char *with[] = {"0", "1", "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ"};
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(phoneKeypadGroup(QChar('0' + d), false), QString::fromLatin1(without[d]));
        EXPECT_EQ(phoneKeypadGroup(QChar('0' + d), true), QString::fromLatin1(with[d]));
    }
    // With Q and Z the keypad holds the 26 letters once each (ITU E.161).
    QString letters;
    for (int d = 2; d <= 9; ++d)
        letters += phoneKeypadGroup(QChar('0' + d), true);
    EXPECT_EQ(letters, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
}

TEST(PhoneLetters, Combinations)
{
    struct Case {
        const char *digits;
        bool qz;
        int separatorAfter;
        QStringList all;
    };
    const Case cases[] = {
        {"23", false, 0, {"AD", "AE", "AF", "BD", "BE", "BF", "CD", "CE", "CF"}},
        {"23", false, 1, {"A - D", "A - E", "A - F", "B - D", "B - E", "B - F", "C - D", "C - E", "C - F"}},
        {"10", false, 0, {"10"}},
        {"7", true, 0, {"P", "Q", "R", "S"}},
        {"7", false, 0, {"P", "R", "S"}},
        {"", false, 0, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(phoneCombinations(QString::fromLatin1(c.digits), c.qz, c.separatorAfter), c.all) << c.digits;
}

// The count is the product of the groups' sizes, every combination once, in
// keypad order (sorted, since each group is in alphabetical order).
TEST(PhoneLetters, CountsAndOrder)
{
    struct Case {
        const char *digits;
        bool qz;
        long long count;
    };
    const Case cases[] = {{"79", false, 9}, {"79", true, 16}, {"2222", false, 81}, {"7979", true, 256},
                          {"0123", false, 9}, {"7777777777", false, 59049}};
    for (const Case &c : cases) {
        PhoneCombinations all(QString::fromLatin1(c.digits), c.qz);
        EXPECT_EQ(all.count(), c.count);
        if (c.count > 10000)
            continue;
        const QStringList list = phoneCombinations(QString::fromLatin1(c.digits), c.qz);
        EXPECT_EQ(list.size(), c.count);
        EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), c.count);
        QStringList sorted = list;
        sorted.sort();
        EXPECT_EQ(sorted, list);
    }
    EXPECT_EQ(PhoneCombinations(QStringLiteral("9999999999"), true).count(), 1048576);
}

TEST(PhoneLetters, ElapsedTime)
{
    struct Case {
        long long ms;
        const char *text;
    };
    const Case cases[] = {
        {0, "Solving Time Elapsed = less than 50 milliseconds"},
        {49, "Solving Time Elapsed = less than 50 milliseconds"},
        {50, "Solving Time Elapsed = 0 minutes 0 seconds 50 milliseconds"},
        {999, "Solving Time Elapsed = 0 minutes 0 seconds 999 milliseconds"},
        {1000, "Solving Time Elapsed = 0 minutes 1 seconds 0 milliseconds"},
        {59999, "Solving Time Elapsed = 0 minutes 59 seconds 999 milliseconds"},
        {60000, "Solving Time Elapsed = 1 minutes 0 seconds 0 milliseconds"},
        {(29 * 60 + 7) * 1000 + 5, "Solving Time Elapsed = 29 minutes 7 seconds 5 milliseconds"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(phoneElapsedText(c.ms), QString::fromLatin1(c.text)) << c.ms;
}

TEST(PhoneLetters, Report)
{
    EXPECT_EQ(phoneNumberLine("555", "1234"), QStringLiteral(" Phone number to convert is 555 - 1234"));
    EXPECT_EQ(phoneNumberLine("23", ""), QStringLiteral(" Phone number to convert is 23"));
    EXPECT_EQ(phoneNumberLine("", "23"), QStringLiteral(" Phone number to convert is 23"));
    const Report r = phoneReport("2", "3", {"A - D", "A - E"});
    const QStringList lines = {" PHONE NUMBER TO ALPHA REPRESENTATION", " Phone number to convert is 2 - 3", "A - D",
                               "A - E"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), lines) << "no frame lines";
    EXPECT_EQ(r.printerLines(), lines);
}

} // namespace
