// The XML report, the text report made from it, and the overview text.

#include "sysinfo/sysinfo_report.h"
#include "sysinfo/sysinfo_fixture_testing.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace velmar::sysinfo {
namespace {

using testing::FixtureMachine;

// One probe of the fixture machine serves the whole suite. The tests share `info`, so a test that
// needs other values changes a copy of it, as with `SystemInfo hostile = *info`; a change made
// through the pointer would reach the tests that run after it.
class ReportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        machine = new FixtureMachine;
        info = new SystemInfo;
        info->refresh(machine->probeRoot(), FixtureMachine::options());
    }
    static void TearDownTestSuite()
    {
        delete info;
        delete machine;
    }
    static FixtureMachine *machine;
    static SystemInfo *info;
};

FixtureMachine *ReportTest::machine = nullptr;
SystemInfo *ReportTest::info = nullptr;

// Parses the lines back; the error text when they are not well-formed.
QString parseError(const QStringList &lines, QStringList *elements = nullptr, QMap<QString, QString> *machineAttrs = nullptr)
{
    // The lines are joined with a line feed, so the line number in an error text is the index of
    // the faulty list entry plus one, as long as no entry holds a line break itself.
    QXmlStreamReader reader(lines.join('\n').toUtf8());
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // Only elements with a classname attribute are collected, in document order and
            // without their depth, so a class nested in another one lands in the same flat list as
            // its parent.
            if (elements && reader.tokenType() == QXmlStreamReader::StartElement
                && reader.attributes().hasAttribute("classname"))
                *elements << reader.name().toString();
            // The reader hands out attribute values with their entities resolved, so the map holds
            // what a consumer of the file would read and not the escaped text.
            if (machineAttrs && reader.name() == QLatin1String("classes"))
                for (const QXmlStreamAttribute &a : reader.attributes())
                    machineAttrs->insert(a.name().toString(), a.value().toString());
        }
    }
    // Input that ends too early is an error for the reader as well, so a missing end tag is
    // reported here. An empty result means the lines parsed to their end.
    if (reader.hasError())
        return reader.errorString() + " at line " + QString::number(reader.lineNumber());
    return {};
}

TEST_F(ReportTest, XmlIsWellFormedWithItsSectionsInOrder)
{
    const QStringList xml = reportXmlLines(buildReport(*info));
    EXPECT_EQ(xml.first(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    // The version number stands between the two checked parts of the root element and is left
    // open, so a new version does not break the test.
    EXPECT_TRUE(xml[1].startsWith("<classes componentname=\"System Information Component\" version=\""));
    EXPECT_TRUE(xml[1].endsWith("os=\"Debian GNU/Linux 12 (bookworm) (6.1.0)\" machine=\"FIXTURE-HOST\">"));
    EXPECT_EQ(xml.last(), "</classes>");
    QStringList elements;
    EXPECT_EQ(parseError(xml, &elements), "");
    QStringList top;
    // These six names are taken out before the comparison, so their position is not checked. Each
    // other class must appear in the expected list at its exact place; a class added to the report
    // needs an entry in one of the two lists.
    for (const QString &e : elements)
        if (!QStringList({"BIOS", "SMBIOS", "TimeZone", "CPUFeatures", "CPUCache", "TCPIP"}).contains(e))
            top << e;
    EXPECT_EQ(top, QStringList({"Machine", "OperatingSystem", "CPU", "Memory", "Display", "Monitor", "APM", "Media",
                                "Network", "Devices", "Storage", "USB", "Engines", "Disk", "Printers", "Software",
                                "Startup", "ProcessList"}));
    EXPECT_TRUE(xml.contains("<Machine classname=\"TMachine\">"));
    EXPECT_TRUE(xml.contains("<data name=\"Date\" type=\"string\">03/15/2012</data>"));
    // 93785 s = 86400 + 2 x 3600 + 3 x 60 + 5, the same up time that the overview test expects as
    // "1 day, 2 hours, 3 minutes, 5 seconds".
    EXPECT_TRUE(xml.contains("<data name=\"SystemUpTime\" type=\"integer\" unit=\"s\">93785</data>"));
}

TEST_F(ReportTest, HostileValuesAreEscapedAndSurviveParsing)
{
    SystemInfo hostile = *info;
    // The literal is split after \x01 because a hex escape takes in as many hex digits as follow
    // it: without the split, the "f" would become part of the character code.
    const QString name = QString::fromUtf8("a&b<c>\"d'e\x01" "f\rg\nh\xC3\xA9");
    hostile.machine.name = name;
    hostile.machine.computer = name;
    // This name would close its section and open a data element if it were written raw. Its
    // ready-made "&amp;" must come out as "&amp;amp;", so that parsing gives back the five
    // characters and not a single "&".
    hostile.devices[0].name = QStringLiteral("</section><data name=\"x\">&amp;");
    // No expected line is given for this entry; it is covered by the check that the report still
    // parses, with "<" and a quotation mark in an environment entry.
    hostile.os.environment << QStringLiteral("BAD<NAME=va\"lue");
    const QStringList xml = reportXmlLines(buildReport(hostile));
    QMap<QString, QString> attrs;
    EXPECT_EQ(parseError(xml, nullptr, &attrs), "");
    // Line breaks removed, other control characters as "_", case raised.
    EXPECT_EQ(attrs.value("machine"), QString::fromUtf8("A&B<C>\"D'E_FGH\xC3\x89"));
    // The same value keeps its case in a data element; only the root's machine attribute is
    // raised. "e\x01f\rg\nh" becomes "e_fgh": one character replaced, two removed.
    EXPECT_TRUE(xml.contains(QString::fromUtf8("<data name=\"Name\" type=\"string\">a&amp;b&lt;c&gt;&quot;d&apos;e_fgh\xC3\xA9</data>")));
    EXPECT_TRUE(xml.contains("<section name=\"&lt;/section&gt;&lt;data name=&quot;x&quot;&gt;&amp;amp;\">"));
    // U+FFFF and a surrogate without its partner are both outside the characters XML allows, so
    // each gives one "_" and the "x" after them is kept.
    EXPECT_EQ(xmlEscape(QString(QChar(0xFFFF)) + QChar(0xD800) + "x"), "__x");
}

TEST_F(ReportTest, TextReportKeepsEveryValue)
{
    SystemInfo probe = *info;
    // The value is made of words and signs that the text rules rewrite in markup ("type", "unit",
    // "os", a slash, angle brackets). A rule applied after the values are put back would change it
    // and fail the test.
    probe.machine.smbios.systemModel = QStringLiteral("my type/unit version machine os: <x>");
    const QStringList text = reportTextLines(buildReport(probe));
    // No declaration line; the root element's line comes first.
    EXPECT_TRUE(text.first().startsWith(" Classes Componentname: System Information Component Version: "));
    EXPECT_TRUE(text.first().contains(" Operating System: Debian GNU/Linux 12 (bookworm) (6.1.0) Machine: FIXTURE-HOST"));
    // Slashes and words inside values stay as read.
    EXPECT_TRUE(text.contains(" Data Name: Date Type: string 03/15/2012")) << text.join('\n').toStdString().substr(0, 2000);
    EXPECT_TRUE(text.contains(" Data Name: SystemModel Type: string my type/unit version machine os: <x>"));
    EXPECT_TRUE(text.contains(" Data Name: SystemUpTime Type: integer Unit: s 93785"));
    EXPECT_TRUE(text.contains(" Machine classname: TMachine "));
    EXPECT_TRUE(text.contains(" Section Name: Environment "));
    EXPECT_TRUE(text.contains(" Data Name: PATH Type: string /usr/bin:/bin"));
    // A section opening that does not follow a section's end gets a blank line first.
    const qsizetype env = text.indexOf(" Section Name: Environment ");
    // indexOf() gives -1 for a missing line, so this stops the test before text[env - 1] would be
    // read out of range.
    ASSERT_GT(env, 1);
    EXPECT_EQ(text[env - 1], " ");
    // No run of three blank lines.
    for (qsizetype i = 0; i + 2 < text.size(); ++i)
        EXPECT_FALSE(text[i] == " " && text[i + 1] == " " && text[i + 2] == " ") << i;
}

TEST(ReportText, RulesOnAHandMadeReport)
{
    // A short report of the shape the rules expect.
    QList<ReportLine> report = {
        {ReportLine::Declaration, "<?xml version=\"1.0\"?>", {}},
        {ReportLine::ClassesOpen, "<classes componentname=\"C\" os=\"" + QString(QChar(0xE000)) + "\">", {"OS/2"}},
        {ReportLine::ElementOpen, "<Machine classname=\"TMachine\">", {}},
        {ReportLine::Data, "<data name=\"N\" type=\"string\">" + QString(QChar(0xE000)) + "</data>", {"a=b"}},
        {ReportLine::ElementClose, "</Machine>", {}},
        {ReportLine::ElementOpen, "<CPU classname=\"TCPU\">", {}},
        {ReportLine::SectionOpen, "<section name=\"S\">", {}},
        {ReportLine::SectionClose, "</section>", {}},
        {ReportLine::SectionOpen, "<section name=\"T\">", {}},
        {ReportLine::SectionClose, "</section>", {}},
        {ReportLine::ElementClose, "</CPU>", {}},
        {ReportLine::ClassesClose, "</classes>", {}},
    };
    // The twelve entries give fourteen lines. The declaration goes, and blank lines are added
    // around the elements. Section "T" directly follows the end of "S", so one blank line stands
    // between them, not two. The values "OS/2" and "a=b" come through whole, although the
    // attribute name os is spelled out and "=" becomes ":" in the markup.
    const QStringList text = reportTextLines(report);
    EXPECT_EQ(text, QStringList({" Classes Componentname: C Operating System: OS/2 ",
                                 " ",
                                 " Machine classname: TMachine ",
                                 " Data Name: N Type: string a=b",
                                 " ",
                                 " Machine ",
                                 " CPU classname: TCPU ",
                                 " ",
                                 " Section Name: S ",
                                 " ",
                                 " Section Name: T ",
                                 " ",
                                 " CPU ",
                                 "   "}));
}

TEST_F(ReportTest, OverviewOfTheFixture)
{
    // The whole list is compared, so order, blank lines and the leading spaces of the monitor's
    // lines all count, as do the repeated spaces inside the processor's name. Equal slots are
    // expected as one line with their number in front.
    const QStringList expected = {
        "System: fixture-host",
        "Model: Fixture Computers FX-1000",
        "System Up Time: 1 day, 2 hours, 3 minutes, 5 seconds",
        "",
        "2 x Intel(R) Xeon(R) CPU           E5-2620 0 @ 2.00GHz",
        "Frequency: 2000 Mhz",
        "Voltage: 1.2V",
        "Package: CPU1 (Socket LGA1366)",
        "",
        "Mainboard: Fixture Boards FB-77",
        "J1A1: Serial Port 16550A Compatible (None/DB-9 pin male)",
        "J3C1: USB (Access Bus (USB)/Access Bus (USB))",
        "3 x PCI (32 bit) - Available",
        "1 x AGP (32 bit) - In use",
        "",
        "Memory: 1024 MB (262144 KB free)",
        "Type: 3 x 512 DDR3",
        "Speed: 1 ns",
        "",
        "OS: Debian GNU/Linux [6.1.0]",
        "Logged User: alice",
        "",
        "Video: Display controller [8086:0412]",
        "Resolution: 1920 x 1200 - 32 bit",
        "",
        "Monitor:",
        " Name: DELL U2410",
        " Product No.: 4062",
        " Model: DEL4062",
        " Serial No.: 305419896",
        "",
        "Sound: HDA Intel PCH",
        "",
        "Network Adapters:",
        "eth0",
        "Local Host Name: fixture-host",
        "IP Address: 192.168.1.10,192.168.1.11",
        "MAC Address: 00:1A:2B:3C:4D:5E",
        "",
        "Drives/Tapes/CDROMs:",
        "DVD+-RW GH24NSB0",
        "ST3500418AS",
        "",
        "Modem: <none>",
        "",
        "Mouse: ImPS/2 Generic Wheel Mouse",
        "",
        "Keyboard: AT Translated Set 2 keyboard",
        "",
        "Printer: Office (ipp://printhost/ipp/print)",
    };
    EXPECT_EQ(buildOverview(*info), expected);
}

TEST(ReportOverview, EmptyMachine)
{
    // Nothing is probed here, so the fields have their initial values. The checks separate lines
    // that are left out when their value is missing (voltage, IP address, printer) from lines that
    // are written with zeros.
    SystemInfo info;
    info.media.devices << "Card A" << "Card B";
    const QStringList lines = buildOverview(info);
    EXPECT_FALSE(lines.join('\n').contains("Voltage"));
    EXPECT_TRUE(lines.contains("<no adapters detected>"));
    EXPECT_FALSE(lines.join('\n').contains("IP Address"));
    // With two cards the label is "Sound Adapter:", whereas the fixture's single card is listed
    // under "Sound:".
    EXPECT_TRUE(lines.contains("Sound Adapter: Card A"));
    // The memory type's name comes last in this line, as in "3 x 512 DDR3"; it is empty here,
    // which leaves the space at the end.
    EXPECT_TRUE(lines.contains("Type: 0 x 0 "));
    EXPECT_TRUE(lines.contains("Speed: 0 ns"));
    EXPECT_FALSE(lines.join('\n').contains("Printer:"));
}

TEST(ReportNames, ProposedAndCompleted)
{
    SystemInfo info;
    info.machine.computer = "lower-case";
    EXPECT_EQ(proposedReportName(info, true), "LOWER-CASE_SystemInfo.xml");
    EXPECT_EQ(proposedReportName(info, false), "LOWER-CASE_SystemInfo.txt");
    struct Case {
        const char *name;
        int filter;
        const char *result;
    };
    // The other report extension is replaced, while a foreign one such as ".doc" is kept. The
    // comparison heeds case: ".TXT" counts as foreign under the XML filter and stays. A dot in a
    // folder's name is no extension, so "my.dir/report" still gets one.
    const Case cases[] = {
        {"/tmp/report", 1, "/tmp/report.xml"},       {"/tmp/report.txt", 1, "/tmp/report.xml"},
        {"/tmp/report.TXT", 1, "/tmp/report.TXT"},   {"/tmp/report.xml", 1, "/tmp/report.xml"},
        {"/tmp/report", 2, "/tmp/report.txt"},       {"/tmp/report.xml", 2, "/tmp/report.txt"},
        {"/tmp/report.doc", 2, "/tmp/report.doc"},   {"/tmp/my.dir/report", 1, "/tmp/my.dir/report.xml"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(completeReportFileName(c.name, c.filter), c.result) << c.name;
}

} // namespace
} // namespace velmar::sysinfo
