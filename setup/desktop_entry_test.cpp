#include "setup/desktop_entry.h"
#include "setup/setup_testing.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar::setup;
using namespace velmar::setup::testing;


TEST(DesktopEntry, ExecArgumentsAreQuotedAsDesktopEntriesRequire)
{
    const struct {
        const char *arg, *quoted;
    } cases[] = {
        {"/opt/Velmar/velmar", "/opt/Velmar/velmar"},
        {"/home/u/My Programs/Velmar/velmar", "\"/home/u/My Programs/Velmar/velmar\""},
        {"/a/$HOME/b", "\"/a/\\$HOME/b\""},
        {"/a/\"q\"/b", "\"/a/\\\"q\\\"/b\""},
        {"/a/`x`", "\"/a/\\`x\\`\""},
        {"/a\\b", "\"/a\\\\b\""},
        {"/a/100%/b", "/a/100%%/b"},
        {"/a/it's", "\"/a/it's\""},
        {"", "\"\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(quoteExecArgument(c.arg), c.quoted) << c.arg;
    EXPECT_EQ(execLine("xdg-open", {"/opt/Velmar/Readme.1st"}), "xdg-open /opt/Velmar/Readme.1st");
    // The string escape applies on top of the quoting: one backslash becomes four.
    EXPECT_EQ(escapeDesktopValue(execLine("/a\\b", {})), "\"/a\\\\\\\\b\"");
    EXPECT_EQ(escapeDesktopValue(" lead\nline\ttab\\"), "\\slead\\nline\\ttab\\\\");
}

TEST(DesktopEntry, WrittenEntriesValidateAndSayWhereTheyBelong)
{
    QTemporaryDir dir;
    const QString install = dir.filePath("My Programs/Velmar $1 100%");
    const Shortcut s{"Velmar", "Velmar - The Orvantis", install + "/velmar", {}, install, install};
    const QString path = dir.filePath("Velmar.desktop");
    ASSERT_TRUE(writeShortcut(path, s, true));
    EXPECT_TRUE(QFileInfo(path).isExecutable());
    const QByteArray text = readBytes(path);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\nName=Velmar\nComment=Velmar - The Orvantis\n"));
    EXPECT_TRUE(text.contains("\nExec=\"" + dir.path().toUtf8() + "/My Programs/Velmar \\\\$1 100%%/velmar\"\n"))
        << text.constData();
    EXPECT_EQ(shortcutInstallDir(path), install);

    const Shortcut readMe{"ReadMe", "ReadMe.1st", "xdg-open", {install + "/Readme.1st"}, QString(), install};
    const QString readMePath = dir.filePath("ReadMe.desktop");
    ASSERT_TRUE(writeShortcut(readMePath, readMe, false));
    EXPECT_FALSE(readBytes(readMePath).contains("\nPath="));
    for (const QString &p : {path, readMePath}) {
        const auto verdict = validateDesktopEntry(p);
        if (!verdict)
            GTEST_SKIP() << "desktop-file-validate is not installed";
        EXPECT_EQ(verdict->toStdString(), "") << p.toStdString();
    }
}

TEST(DesktopEntry, OnlyEntriesSetupMadeAreRemoved)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath("Velmar.desktop");
    ASSERT_TRUE(writeShortcut(ours, {"Velmar", "", "/opt/Velmar/velmar", {}, "/opt/Velmar", "/opt/Velmar"}, false));
    const QString foreign = dir.filePath("Other.desktop");
    writeBytes(foreign, "[Desktop Entry]\nType=Application\nName=Other\nExec=other\n");
    const QString fake = dir.filePath("Fake.desktop");
    writeBytes(fake, "[Other Group]\nX-Velmar-InstallDir=/opt/Velmar\n");

    EXPECT_FALSE(removeShortcut(foreign));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_FALSE(removeShortcut(fake));
    EXPECT_FALSE(removeShortcut(ours, "/home/u/.local/opt/Velmar"));   // another installation's
    EXPECT_TRUE(QFileInfo::exists(ours));
    EXPECT_TRUE(removeShortcut(ours, "/opt/Velmar"));
    EXPECT_FALSE(QFileInfo::exists(ours));
    EXPECT_TRUE(removeShortcut(dir.filePath("Missing.desktop")));
    EXPECT_FALSE(writeShortcut(dir.filePath("no/such/x.desktop"), {"x", "", "x", {}, "", "/x"}, false));
}
