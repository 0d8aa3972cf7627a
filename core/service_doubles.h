#pragma once
// Test doubles of the services (clipboard, clock, help, file dialogs), the message
// boxes and printing, with one guard that installs them all for a test.
//
//   ServiceDoubles doubles;                  // installed until it goes out of scope
//   doubles.fileDialogs.saveName = path;     // what the next save dialog answers
//   ... run the window ...
//   EXPECT_EQ(doubles.clipboard.content, "...");
//   EXPECT_EQ(doubles.messages.requests.at(0).text, "...");
//
// A test that wants only some of them installs those with a ServicesOverride of its own.

#include "core/launcher.h"

#include "platform/message_service.h"
#include "platform/print_service.h"
#include "platform/services.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

namespace velmar {

class ClipboardDouble : public Clipboard {
public:
    void setText(const QString &text) override
    {
        content = text;
        richContent.clear();
        texts.push_back(text);
    }
    void setRichText(const QString &html, const QString &plainText) override
    {
        richContent = html;
        content = plainText;
        texts.push_back(plainText);
    }
    void setImage(const QImage &i) override
    {
        image = i;
        images.push_back(i);
    }
    QString text() const override { return content; }

    QString content;            // the plain text on the clipboard
    QString richContent;        // its rich twin; empty after a plain text
    QImage image;               // the last picture
    std::vector<QString> texts;   // every plain text put there, in order
    std::vector<QImage> images;   // every picture put there, in order
};

class ClockDouble : public Clock {
public:
    QDateTime now() const override { return time; }
    QDateTime time = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
};

class HelpDouble : public HelpViewer {
public:
    void showContext(QWidget *, const QString &helpFile, int context) override
    {
        shown.emplace_back(helpFile, context);
    }
    // The context numbers shown, in order.
    std::vector<int> contexts() const
    {
        std::vector<int> numbers;
        for (const auto &call : shown)
            numbers.push_back(call.second);
        return numbers;
    }
    std::vector<std::pair<QString, int>> shown;   // help file and context
};

class FileDialogsDouble : public FileDialogs {
public:
    QString getOpenFileName(QWidget *, const QString &title, const QString &folder, const QString &filters,
                            QString *selectedFilter) override
    {
        requests.push_back({title, folder, filters, selectedFilter ? *selectedFilter : QString()});
        if (selectedFilter && !answerFilter.isEmpty())
            *selectedFilter = answerFilter;
        return openName;
    }
    QString getSaveFileName(QWidget *, const QString &title, const QString &fileName, const QString &filters,
                            QString *selectedFilter) override
    {
        requests.push_back({title, fileName, filters, selectedFilter ? *selectedFilter : QString()});
        if (selectedFilter && !answerFilter.isEmpty())
            *selectedFilter = answerFilter;
        return saveName;
    }

    struct Request {
        QString title;
        QString folderOrName;
        QString filters;
        QString selectedFilter;   // as offered
    };
    std::vector<Request> requests;
    QString openName;       // empty: cancelled
    QString saveName;       // empty: cancelled
    QString answerFilter;   // the filter the user ends with (empty: unchanged)
};

// Installs every double for its lifetime; the application's end is counted
// instead of ending the test run.
class ServiceDoubles {
public:
    ServiceDoubles()
        : m_override(Services{&clipboard, &clock, &help, &fileDialogs})
    {
        setApplicationEnder([this] { ++applicationEnds; });
    }
    ~ServiceDoubles() { setApplicationEnder({}); }
    ServiceDoubles(const ServiceDoubles &) = delete;
    ServiceDoubles &operator=(const ServiceDoubles &) = delete;

    ClipboardDouble clipboard;
    ClockDouble clock;
    HelpDouble help;
    FileDialogsDouble fileDialogs;
    RecordingMessages messages;
    RecordingPrints prints;
    int applicationEnds = 0;

private:
    ServicesOverride m_override;
};

// A message box that takes the activation from the window while it is open,
// as a real one does.
class ActivationTakingMessages : public RecordingMessages {
public:
    MessageAnswer ask(QWidget *parent, const MessageRequest &request) override
    {
        if (QWidget *window = parent ? parent->window() : nullptr) {
            QEvent deactivate(QEvent::WindowDeactivate);
            QApplication::sendEvent(window, &deactivate);
        }
        return RecordingMessages::ask(parent, request);
    }
};

// Pictures of windows for whoever reviews them (tests only): written only when
// the environment variable VELMAR_SCREENSHOT_DIR names a folder, as
// <folder>/<name>.png.
inline QString screenshotFolder()
{
    return qEnvironmentVariable("VELMAR_SCREENSHOT_DIR");
}
inline void saveScreenshot(const QImage &image, const QString &name)
{
    const QString folder = screenshotFolder();
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
inline void saveScreenshot(QWidget *window, const QString &name)
{
    saveScreenshot(window->grab().toImage(), name);
}

// The one-line labels of `window` whose text is wider than the label, at the
// design size and half again and twice as large ("name at 3/2").
inline QStringList labelsCutShort(QWidget &window)
{
    QStringList cut;
    const QSize design = window.size();
    for (int half : {2, 3, 4}) {
        window.resize(design * half / 2);
        QApplication::processEvents();
        for (QLabel *label : window.findChildren<QLabel *>()) {
            if (label->isHidden() || label->wordWrap() || label->text().isEmpty())
                continue;
            const int needed = QFontMetrics(label->font()).horizontalAdvance(QString(label->text()).remove(QLatin1Char('&')));
            if (needed > label->contentsRect().width())
                cut << label->objectName() + QStringLiteral(" at %1/2").arg(half);
        }
        // A group box's caption is cut at the box's right edge.
        for (QGroupBox *box : window.findChildren<QGroupBox *>()) {
            if (!box->isVisibleTo(&window) || box->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            // Blanks at the end of a caption only pad it: cutting them cuts nothing.
            QString visible = box->title();
            while (visible.endsWith(QLatin1Char(' ')))
                visible.chop(1);
            option.text = visible;
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.lineWidth = 1;
            const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            // The style's caption place holds a blank after the text.
            if (caption.left() + QFontMetrics(box->font()).horizontalAdvance(visible) > box->width())
                cut << box->objectName() + QStringLiteral(" (caption) at %1/2").arg(half);
        }
    }
    window.resize(design);
    return cut;
}

} // namespace velmar
