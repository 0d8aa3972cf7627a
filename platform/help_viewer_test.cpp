#include "platform/help_viewer.h"

#include "platform/file_utils.h"
#include "platform/message_service.h"
#include "platform/services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

const char *const kHelpText =
    "[3]\nCalculation\nConverts a value between two units of a category.\n\n"
    "- From: the value to convert.\n- To: the result.\n\n"
    "[75]\nConcrete\nThe volume of concrete in cubic yards or cubic meters.\n\n"
    "> cubic yards = W x L x D / 27\n\n"
    "[140]\nBlood Sugar\nConverts mg/dL to mmol/L and back.\n";

QString writeHelpFile(const QTemporaryDir &dir, const QByteArray &bytes = kHelpText)
{
    const QString path = dir.filePath(QStringLiteral("pvelmar.hlp"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

struct HelpWindowCloser {
    ~HelpWindowCloser() { delete openHelpWindow(); }
};

class RecordingHelp : public HelpViewer {
public:
    void showContext(QWidget *, const QString &helpFile, int context) override { shown.emplace_back(helpFile, context); }
    std::vector<std::pair<QString, int>> shown;
};

void saveScreenshot(QWidget *w, const QString &name)
{
    const QByteArray dir = qgetenv("VELMAR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
}

} // namespace

TEST(HelpWindow, OpensAtTheAskedTopicWithTheWholeIndex)
{
    QTemporaryDir dir;
    HelpWindowCloser closer;
    RecordingMessages boxes;
    QWidget asker;
    asker.show();
    services().help->showContext(&asker, writeHelpFile(dir), 75);
    EXPECT_TRUE(boxes.requests.empty());
    HelpWindow *w = openHelpWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->parentWidget(), &asker) << "a child window, so a modal asker does not block it";
    EXPECT_EQ(w->currentContext(), 75);
    auto *text = w->findChild<QTextBrowser *>(QStringLiteral("HelpText"));
    auto *index = w->findChild<QListWidget *>(QStringLiteral("HelpIndex"));
    ASSERT_TRUE(text && index);
    EXPECT_TRUE(text->toPlainText().startsWith("Concrete\n")) << text->toPlainText().toStdString();
    EXPECT_TRUE(text->toPlainText().contains("cubic yards = W x L x D / 27"));
    EXPECT_EQ(w->listedContexts(), (std::vector<int>{140, 3, 75}));
    ASSERT_TRUE(index->currentItem());
    EXPECT_EQ(index->currentItem()->text(), "Concrete");
    saveScreenshot(w, QStringLiteral("help_window_small.png"));

    // Asked again from elsewhere: the same window moves to the new topic.
    services().help->showContext(&asker, writeHelpFile(dir), 3);
    EXPECT_EQ(openHelpWindow(), w);
    EXPECT_EQ(w->currentContext(), 3);
    EXPECT_TRUE(text->toPlainText().contains("From: the value to convert."));
}

TEST(HelpWindow, SearchNarrowsTheIndexAndPickingATopicShowsIt)
{
    QTemporaryDir dir;
    HelpWindowCloser closer;
    services().help->showContext(nullptr, writeHelpFile(dir), 3);
    HelpWindow *w = openHelpWindow();
    ASSERT_TRUE(w);
    auto *search = w->findChild<QLineEdit *>(QStringLiteral("HelpSearch"));
    auto *index = w->findChild<QListWidget *>(QStringLiteral("HelpIndex"));
    auto *text = w->findChild<QTextBrowser *>(QStringLiteral("HelpText"));
    ASSERT_TRUE(search && index && text);

    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("mmol"));
    EXPECT_EQ(w->listedContexts(), (std::vector<int>{140}));
    EXPECT_EQ(w->currentContext(), 3) << "searching alone does not change the topic shown";
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(w->currentContext(), 140);
    EXPECT_TRUE(text->toPlainText().startsWith("Blood Sugar"));

    w->setSearchText(QStringLiteral("cubic furlongs"));
    EXPECT_TRUE(w->listedContexts().empty());
    w->setSearchText(QString());
    EXPECT_EQ(w->listedContexts().size(), 3u);

    index->setCurrentRow(1);   // Calculation
    EXPECT_EQ(w->currentContext(), 3);

    // A context outside the search shown from a window clears the search.
    w->setSearchText(QStringLiteral("concrete"));
    EXPECT_TRUE(w->showContext(140));
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_EQ(w->listedContexts().size(), 3u);

    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST(HelpWindow, AMissingFileOrTopicIsReportedNeverACrash)
{
    QTemporaryDir dir;
    HelpWindowCloser closer;
    RecordingMessages boxes;
    // A name found neither here nor beside the program (which may hold the real
    // pvelmar.hlp).
    const QString missing = dir.filePath(QStringLiteral("missing-help.hlp"));
    services().help->showContext(nullptr, missing, 3);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.requests[0].text, "Cannot find the help file " + missing + ".");
    EXPECT_EQ(openHelpWindow(), nullptr);

    // A topic the file lacks: the window opens with the index and says so.
    services().help->showContext(nullptr, writeHelpFile(dir), 4);
    EXPECT_EQ(boxes.requests.size(), 1u);
    HelpWindow *w = openHelpWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->currentContext(), 0);
    EXPECT_TRUE(w->findChild<QTextBrowser *>(QStringLiteral("HelpText"))
                    ->toPlainText()
                    .contains("No help is available for this topic (4)."));
    EXPECT_EQ(w->listedContexts().size(), 3u);

    // A file of an older installation in Windows-1252 still reads.
    services().help->showContext(nullptr, writeHelpFile(dir, "[9]\nDegrees\n45\xb0 is 45 degrees.\n"), 9);
    EXPECT_TRUE(w->findChild<QTextBrowser *>(QStringLiteral("HelpText"))
                    ->toPlainText()
                    .contains(QString::fromUtf8("45\xc2\xb0 is 45 degrees.")));
}

TEST(HelpWindow, TheHelpFileIsFoundInTheProgramsFolderWhenNotInTheWorkingFolder)
{
    QTemporaryDir dir;
    const QString here = writeHelpFile(dir);
    EXPECT_EQ(locateHelpFile(here), here);
    EXPECT_EQ(locateHelpFile(dir.filePath(QStringLiteral("PVELMAR.HLP"))), here) << "case is ignored";
    // This test program stands in the program's folder; asked for in an empty
    // folder, the file of that name beside the program is found.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QTemporaryDir empty;
    EXPECT_EQ(QFileInfo(locateHelpFile(empty.filePath(program.toUpper()))).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    EXPECT_EQ(locateHelpFile(empty.filePath(QStringLiteral("no-such-help.hlp"))), QString());
    EXPECT_EQ(locateHelpFile(QString()), QString());
}

TEST(HelpKey, F1OpensTheContextOfTheFocusedControlUnlessTheWindowHandlesIt)
{
    RecordingHelp help;
    ServicesOverride use(Services{nullptr, nullptr, &help, nullptr});
    installHelpKey([] { return QStringLiteral("/x/pvelmar.hlp"); },
                   [](QWidget *focus) { return controlHelpContext(focus) ? controlHelpContext(focus) : 7; });

    QWidget window;
    window.setProperty("helpContext", 3);
    auto *withOwn = new QLineEdit(&window);
    withOwn->setProperty("helpContext", 120);
    auto *inherits = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);

    struct Case {
        QWidget *focus;
        int context;
    };
    for (const Case &c : {Case{withOwn, 120}, Case{inherits, 3}}) {
        c.focus->setFocus();
        help.shown.clear();
        QTest::keyClick(c.focus, Qt::Key_F1);
        ASSERT_EQ(help.shown.size(), 1u);
        EXPECT_EQ(help.shown[0], std::make_pair(QStringLiteral("/x/pvelmar.hlp"), c.context));
    }
    // The resolver's fallback for a window with no context at all.
    QWidget bare;
    auto *field = new QLineEdit(&bare);
    bare.show();
    field->setFocus();
    help.shown.clear();
    QTest::keyClick(field, Qt::Key_F1);
    ASSERT_EQ(help.shown.size(), 1u);
    EXPECT_EQ(help.shown[0].second, 7);

    // Shift+F1 is not help; a window with its own F1 handling keeps it.
    help.shown.clear();
    QTest::keyClick(field, Qt::Key_F1, Qt::ShiftModifier);
    bare.setProperty("handlesHelpKey", true);
    QTest::keyClick(field, Qt::Key_F1);
    EXPECT_TRUE(help.shown.empty());

    // An F1 shortcut of the window takes the key; help is not opened twice.
    QWidget shortcutWindow;
    auto *edit = new QLineEdit(&shortcutWindow);
    int fired = 0;
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &shortcutWindow);
    QObject::connect(f1, &QShortcut::activated, [&] { ++fired; });
    shortcutWindow.show();
    QApplication::setActiveWindow(&shortcutWindow);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(help.shown.empty());

    // F1 in the help window itself keeps the topic being read.
    HelpWindow reading;
    reading.show();
    QApplication::setActiveWindow(&reading);
    auto *search = reading.findChild<QLineEdit *>(QStringLiteral("HelpSearch"));
    search->setFocus();
    QTest::keyClick(search, Qt::Key_F1);
    EXPECT_TRUE(help.shown.empty());

    installHelpKey([] { return QString(); }, [](QWidget *) { return 0; });
}

TEST(HelpKey, F1InAMessageBoxOpensTheBoxsTopic)
{
    RecordingHelp help;
    ServicesOverride use(Services{nullptr, nullptr, &help, nullptr});
    installHelpKey([] { return QStringLiteral("/x/pvelmar.hlp"); }, [](QWidget *focus) {
        return controlHelpContext(focus);
    });
    setMessageService(nullptr);   // the real boxes
    for (const bool withCheckBox : {false, true}) {
        help.shown.clear();
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(focus, Qt::Key_F1);
            QTest::keyClick(focus, Qt::Key_Escape);
            if (box->isVisible())
                static_cast<QDialog *>(box)->reject();
        });
        MessageRequest request{MessageKind::Warning, QStringLiteral("Warning"), QStringLiteral("Delete it?"),
                               QMessageBox::Yes | QMessageBox::No};
        request.helpContext = 119;
        if (withCheckBox)
            request.checkBoxText = QStringLiteral("Don't ask me again.");
        messages().ask(nullptr, request);
        ASSERT_EQ(help.shown.size(), 1u) << withCheckBox;
        EXPECT_EQ(help.shown[0].second, 119);
    }
    installHelpKey([] { return QString(); }, [](QWidget *) { return 0; });
}
