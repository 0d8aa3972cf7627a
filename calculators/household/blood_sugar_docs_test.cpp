// docs/calculator-window.md walks through the Blood Sugar Converter as its
// worked example. Its code blocks are not written apart from the program: each
// is preceded by a line
//   <!-- quoted from calculators/household/blood_sugar_window.cpp [docs: window] -->
// and must be, line for line (leading indentation aside), the part of that file
// between "// [docs: window]" and "// [docs end]". So what the page shows is the
// window, its logic and its tests as they are built and run here.

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString sourceFile(const QString &path)
{
    QFile file(QStringLiteral(VELMAR_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The lines without the indentation they all share.
QStringList dedented(QStringList lines)
{
    qsizetype common = -1;
    for (const QString &l : lines) {
        if (l.trimmed().isEmpty())
            continue;
        const qsizetype indent = l.size() - QString(l).remove(QRegularExpression(QStringLiteral("^ +"))).size();
        common = common < 0 ? indent : std::min(common, indent);
    }
    for (QString &l : lines)
        l = l.trimmed().isEmpty() ? QString() : l.mid(std::max<qsizetype>(common, 0));
    return lines;
}

// The marked part `name` of a source file; empty when the file has no such part.
QStringList markedPart(const QString &text, const QString &name)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QString start = QStringLiteral("// [docs: %1]").arg(name);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() != start)
            continue;
        QStringList part;
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            if (lines[j].trimmed() == QLatin1String("// [docs end]"))
                return dedented(part);
            part << lines[j];
        }
    }
    return {};
}

struct Quote {
    QString path, name;
    QStringList block;
    int line = 0;   // of the page, for the message
};

QList<Quote> quotesOf(const QString &page)
{
    static const QRegularExpression marker(QStringLiteral(R"(^<!-- quoted from (\S+) \[docs: ([^\]]+)\] -->$)"));
    QList<Quote> quotes;
    const QStringList lines = page.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = marker.match(lines[i]);
        if (!m.hasMatch())
            continue;
        Quote q{m.captured(1), m.captured(2), {}, int(i + 1)};
        if (i + 1 < lines.size() && lines[i + 1] == QLatin1String("```cpp"))
            for (qsizetype j = i + 2; j < lines.size() && lines[j] != QLatin1String("```"); ++j)
                q.block << lines[j];
        quotes << q;
    }
    return quotes;
}

TEST(CalculatorWindowPage, ItsWorkedExampleIsTheBloodSugarWindowAsBuilt)
{
    const QString page = sourceFile(QStringLiteral("docs/calculator-window.md"));
    ASSERT_FALSE(page.isEmpty());
    const QList<Quote> quotes = quotesOf(page);
    QStringList quoted;
    for (const Quote &q : quotes) {
        SCOPED_TRACE(QStringLiteral("page line %1: %2 [docs: %3]").arg(q.line).arg(q.path, q.name).toStdString());
        ASSERT_FALSE(q.block.isEmpty()) << "no ```cpp block right after the line";
        const QString source = sourceFile(q.path);
        ASSERT_FALSE(source.isEmpty()) << "no such file";
        const QStringList part = markedPart(source, q.name);
        ASSERT_FALSE(part.isEmpty()) << "no such part in the file";
        EXPECT_EQ(q.block.join(QLatin1Char('\n')).toStdString(), part.join(QLatin1Char('\n')).toStdString());
        quoted << q.name;
    }
    // The page shows every step: logic, its tests, the design table, the window,
    // its registration and its test.
    for (const char *name : {"logic header", "report", "logic test", "report test", "design", "window",
                             "registration", "conformance", "window test", "copy test"})
        EXPECT_TRUE(quoted.contains(QLatin1String(name))) << name << " is not quoted";
}

// The comparison itself: a block that differs in one character from the part,
// or a part left open, is not taken as the same.
TEST(CalculatorWindowPage, MarkedPartsAreReadExactly)
{
    const QString source = QStringLiteral("int a;\n"
                                          "    // [docs: two]\n"
                                          "    int b = 1;\n"
                                          "\n"
                                          "        int c = 2;\n"
                                          "    // [docs end]\n"
                                          "// [docs: open]\n"
                                          "int d;\n");
    EXPECT_EQ(markedPart(source, QStringLiteral("two")), (QStringList{"int b = 1;", "", "    int c = 2;"}));
    EXPECT_TRUE(markedPart(source, QStringLiteral("open")).isEmpty());
    EXPECT_TRUE(markedPart(source, QStringLiteral("three")).isEmpty());

    const QList<Quote> quotes = quotesOf(QStringLiteral("Text\n"
                                                        "<!-- quoted from a/b.cpp [docs: two] -->\n"
                                                        "```cpp\n"
                                                        "int b = 1;\n"
                                                        "```\n"
                                                        "<!-- quoted from a/c.cpp [docs: three] -->\n"
                                                        "Not a block\n"));
    ASSERT_EQ(quotes.size(), 2);
    EXPECT_EQ(quotes[0].path, "a/b.cpp");
    EXPECT_EQ(quotes[0].block, QStringList{"int b = 1;"});
    EXPECT_TRUE(quotes[1].block.isEmpty());
}

} // namespace
