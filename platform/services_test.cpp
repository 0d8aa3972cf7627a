#include "platform/services.h"

#include "platform/message_service.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar;

TEST(HelpFile, TopicsRunToTheNextHeader)
{
    const QString file = QStringLiteral("[3]\r\nThe Calculation window.\r\nType a value.\r\n[15]\nRange.\n[7]\n");
    EXPECT_EQ(helpTopicText(file, 3), "The Calculation window.\nType a value.");
    EXPECT_EQ(helpTopicText(file, 15), "Range.");
    EXPECT_EQ(helpTopicText(file, 7), "") << "a header without text";
    EXPECT_EQ(helpTopicText(file, 1), "") << "no such topic";
    EXPECT_EQ(helpTopicText(QString(), 3), "");
}

TEST(HelpFile, TheViewerShowsTheTopicOrSaysWhatIsMissing)
{
    QTemporaryDir dir;
    RecordingMessages boxes;
    const QString path = dir.filePath("pvelmar.hlp");
    services().help->showContext(nullptr, path, 3);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.requests[0].text, "Cannot find the help file " + path + ".");

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[3]\nConverting a value.\n");
    f.close();
    services().help->showContext(nullptr, path, 3);
    services().help->showContext(nullptr, path, 4);
    ASSERT_EQ(boxes.requests.size(), 3u);
    EXPECT_EQ(boxes.requests[1].text, "Converting a value.");
    EXPECT_EQ(boxes.requests[2].text, "No help is available for this topic (4).");
}
