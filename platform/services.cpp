#include "platform/services.h"

#include "platform/help_viewer.h"
#include "platform/message_service.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>

namespace velmar {

namespace {

class SystemClipboard : public Clipboard {
public:
    void setText(const QString &text) override { QApplication::clipboard()->setText(text); }
    void setRichText(const QString &html, const QString &plainText) override
    {
        auto *data = new QMimeData;
        data->setHtml(html);
        data->setText(plainText);
        QApplication::clipboard()->setMimeData(data);
    }
    void setImage(const QImage &image) override { QApplication::clipboard()->setImage(image); }
    QString text() const override { return QApplication::clipboard()->text(); }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FileHelpViewer : public HelpViewer {
public:
    void showContext(QWidget *parent, const QString &helpFile, int context) override
    {
        const QString path = locateHelpFile(helpFile);
        HelpDocument document;
        if (path.isEmpty() || !loadHelpFile(path, document)) {
            messages().show(parent, {MessageKind::Error, QStringLiteral("Help"),
                                     QStringLiteral("Cannot find the help file %1.").arg(helpFile),
                                     QMessageBox::Ok});
            return;
        }
        showHelpWindow(parent, document, context);
    }
};

class QtFileDialogs : public FileDialogs {
public:
    QString getOpenFileName(QWidget *parent, const QString &title, const QString &folder,
                            const QString &filters, QString *selectedFilter) override
    {
        return QFileDialog::getOpenFileName(parent, title, folder, filters, selectedFilter);
    }
    QString getSaveFileName(QWidget *parent, const QString &title, const QString &fileName,
                            const QString &filters, QString *selectedFilter) override
    {
        return QFileDialog::getSaveFileName(parent, title, fileName, filters, selectedFilter);
    }
};

Services &current()
{
    static SystemClipboard clipboard;
    static SystemClock clock;
    static FileHelpViewer help;
    static QtFileDialogs dialogs;
    static Services s{&clipboard, &clock, &help, &dialogs};
    return s;
}

} // namespace

Services &services()
{
    return current();
}

QDateTime clockNow()
{
    return services().clock ? services().clock->now() : QDateTime::currentDateTime();
}

ServicesOverride::ServicesOverride(const Services &replacement)
    : m_saved(current())
{
    Services &s = current();
    if (replacement.clipboard)
        s.clipboard = replacement.clipboard;
    if (replacement.clock)
        s.clock = replacement.clock;
    if (replacement.help)
        s.help = replacement.help;
    if (replacement.fileDialogs)
        s.fileDialogs = replacement.fileDialogs;
}

ServicesOverride::~ServicesOverride()
{
    current() = m_saved;
}

} // namespace velmar
