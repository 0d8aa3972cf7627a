#pragma once
// Seams between the windows and the outside world: clipboard, clock, help and file
// dialogs. Windows call velmar::services(); tests install doubles (test_doubles.h)
// so they never touch the real clipboard, never block on a dialog and can fix the
// time.

#include <QDateTime>
#include <QImage>
#include <QString>

class QWidget;

namespace velmar {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
    // Rich text with its plain-text twin, for reports in the "Chemical" font.
    virtual void setRichText(const QString &html, const QString &plainText) = 0;
    virtual void setImage(const QImage &image) = 0;
    virtual QString text() const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Opens the help file at a context number (the help window, help_viewer.h). A
    // missing file is reported to the user, never an error of the caller.
    virtual void showContext(QWidget *parent, const QString &helpFile, int context) = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Empty string when cancelled. `selectedFilter` is read and updated.
    virtual QString getOpenFileName(QWidget *parent, const QString &title, const QString &folder,
                                    const QString &filters, QString *selectedFilter) = 0;
    virtual QString getSaveFileName(QWidget *parent, const QString &title, const QString &fileName,
                                    const QString &filters, QString *selectedFilter) = 0;
};

struct Services {
    Clipboard *clipboard = nullptr;
    Clock *clock = nullptr;
    HelpViewer *help = nullptr;
    FileDialogs *fileDialogs = nullptr;
};

// The services in use; the real ones unless a test installed others.
Services &services();

// The time now by the clock in use (a test's), else the system's.
QDateTime clockNow();

// Installs replacements for the lifetime of the guard (null members keep the
// present service).
class ServicesOverride {
public:
    explicit ServicesOverride(const Services &replacement);
    ~ServicesOverride();
    ServicesOverride(const ServicesOverride &) = delete;
    ServicesOverride &operator=(const ServicesOverride &) = delete;

private:
    Services m_saved;
};

} // namespace velmar
