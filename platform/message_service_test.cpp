#include "platform/message_service.h"

#include "platform/ini_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace velmar;

namespace {

class SilenceableTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString ini() const { return dir.filePath("custom.ini"); }
    RecordingMessages boxes;
};

TEST_F(SilenceableTest, AsksWithTheCheckBoxAndYesTickedWritesTheKey)
{
    boxes.answer(QMessageBox::Yes, true);
    EXPECT_TRUE(askSilenceable(nullptr, ini(), "DoNoMax", "Maximize", "Maximize all windows?"));
    ASSERT_EQ(boxes.requests.size(), 1u);
    const MessageRequest &r = boxes.requests[0];
    EXPECT_EQ(r.kind, MessageKind::Warning);
    EXPECT_EQ(r.title, "Maximize");
    EXPECT_EQ(r.text, "Maximize all windows?");
    EXPECT_EQ(r.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(r.checkBoxText, "Don't ask me again.");
    EXPECT_TRUE(IniFile(ini()).readBool("DoNotAsk", "DoNoMax", false));

    // Once set, the question is not asked again and the action goes on.
    EXPECT_TRUE(askSilenceable(nullptr, ini(), "DoNoMax", "Maximize", "Maximize all windows?"));
    EXPECT_EQ(boxes.requests.size(), 1u);
}

TEST_F(SilenceableTest, NoWithTheBoxTickedWritesNothing)
{
    boxes.answer(QMessageBox::No, true);
    EXPECT_FALSE(askSilenceable(nullptr, ini(), "DoNoRestore", "Restore", "Restore?"));
    EXPECT_FALSE(IniFile(ini()).valueExists("DoNotAsk", "DoNoRestore"));
    boxes.answer(QMessageBox::Yes, false);
    EXPECT_TRUE(askSilenceable(nullptr, ini(), "DoNoRestore", "Restore", "Restore?"));
    EXPECT_EQ(boxes.requests.size(), 2u) << "the question comes again";
    EXPECT_FALSE(IniFile(ini()).valueExists("DoNotAsk", "DoNoRestore"));
}

TEST_F(SilenceableTest, FontNoticeHasOkAndItsOwnCheckText)
{
    boxes.answer(QMessageBox::Ok, true);
    notifySilenceable(nullptr, ini(), "FontFail", "Font", "The font could not be loaded.");
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(boxes.requests[0].checkBoxText, "Don't notify me again");
    notifySilenceable(nullptr, ini(), "FontFail", "Font", "The font could not be loaded.");
    EXPECT_EQ(boxes.requests.size(), 1u);
}

TEST(MessageBoxes, RealSilenceableBoxHasItsFixedLayout)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("custom.ini");
    QRect checkGeometry;
    QSize boxSize;
    QString checkText;
    bool textFits = false;
    const QString longText = QStringLiteral(
        "This will change the colors of all windows. The main window changes at once, the others the "
        "next time they are shown, which may take several seconds. Continue?");
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QDialog *>(w);
            if (!box || !box->isVisible())
                continue;
            boxSize = box->size();
            if (auto *label = box->findChild<QLabel *>("MessageText")) {
                const QFontMetrics fm(label->font());
                textFits = fm.boundingRect(QRect(QPoint(), label->size()), Qt::TextWordWrap, label->text()).height()
                        <= label->height()
                    && label->geometry().right() < box->width();
            }
            auto *check = box->findChild<QCheckBox *>("DontAskCheckBox");
            if (check) {
                checkGeometry = check->geometry();
                checkText = check->text();
                check->setChecked(true);
            }
            box->reject();   // closing the box counts as No
        }
    });
    EXPECT_FALSE(askSilenceable(nullptr, ini, "DoNoColor", "Colors", longText));
    EXPECT_TRUE(textFits) << "the whole text shows above the check box";
    EXPECT_EQ(boxSize.height(), 149);
    EXPECT_EQ(checkGeometry.left(), 12);
    EXPECT_EQ(checkGeometry.top(), 71);
    EXPECT_EQ(checkGeometry.width(), 165);
    EXPECT_EQ(checkText, "Don't ask me again.");
    EXPECT_FALSE(IniFile(ini).valueExists("DoNotAsk", "DoNoColor"));
}

// Enter in a real box presses the request's default button; without one, the
// box's own first button.
TEST(MessageBoxes, EnterPressesTheDefaultButton)
{
    for (const auto defaultButton : {QMessageBox::No, QMessageBox::NoButton}) {
        QTimer::singleShot(0, [] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMessageBox *>(w) && w->isVisible())
                    QTest::keyClick(w, Qt::Key_Return);
            }
        });
        MessageRequest question{MessageKind::Warning, QStringLiteral("Warning"), QStringLiteral("Delete it?"),
                                QMessageBox::Yes | QMessageBox::No};
        question.defaultButton = defaultButton;
        EXPECT_EQ(messages().show(nullptr, question),
                  defaultButton == QMessageBox::No ? QMessageBox::No : QMessageBox::Yes);
    }
}

} // namespace

// The test programs' main() watches for a modal window that nothing will close:
// the test fails at once, naming the window, and the window is closed so that
// the test goes on instead of waiting for the suite's time limit.
TEST(StuckModalWatch, FailsATestThatLeavesAModalWindowWaiting)
{
    EXPECT_NONFATAL_FAILURE(
        {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Forgotten"), QStringLiteral("Nobody answers this."));
            box.setObjectName(QStringLiteral("ForgottenBox"));
            box.exec();
        },
        "\"ForgottenBox\" titled \"Forgotten\" saying \"Nobody answers this.\"");
}

// A modal window that a test is still driving, however long, is left alone.
TEST(StuckModalWatch, LeavesAWindowThatATestIsDriving)
{
    QDialog dialog;
    QElapsedTimer driven;
    QTimer::singleShot(0, &dialog, [&] {
        driven.start();
        while (driven.elapsed() < 4000)
            QTest::qWait(20);
        dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_GE(driven.elapsed(), 4000);
}
