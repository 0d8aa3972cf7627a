#pragma once
// The help window: a topic of the help file shown as formatted text (title,
// sub-headings, paragraphs, lists, display blocks), beside an index of every
// topic sorted by title and a search box that narrows the index to the topics
// holding every word typed. One help window serves the whole program; asking for
// another topic moves it there. It is not modal: it stays beside the window that
// asked (it is that window's child window, so a modal window does not block it).
//
// F1: installHelpKey() makes F1 open help in every window that has no F1 handling
// of its own.

#include "platform/help_document.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace velmar {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Replaces the topics (the index is rebuilt, the search box kept).
    void setDocument(const HelpDocument &document);
    const HelpDocument &document() const { return m_document; }

    // Shows the topic of a context and selects it in the index (the search is
    // cleared when it hides the topic). False, and a note in the text pane, when
    // there is no such topic.
    bool showContext(int context);
    int currentContext() const { return m_current; }

    // Types into the search box (the index then lists the matching topics).
    void setSearchText(const QString &text);
    // The contexts the index lists, top to bottom.
    std::vector<int> listedContexts() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void fillIndex();
    void indexRowChanged(int row);
    void showTopicText(int context);

    HelpDocument m_document;
    int m_current = 0;
    QLineEdit *m_search = nullptr;
    QListWidget *m_index = nullptr;
    QLabel *m_found = nullptr;
    QTextBrowser *m_text = nullptr;
    QPushButton *m_close = nullptr;
};

// Reads a help file (UTF-8; bytes that are not UTF-8 as Windows-1252) into
// topics. False when it cannot be read.
bool loadHelpFile(const QString &path, HelpDocument &document);

// Where the help file is: `helpFile` itself, or when it is not there a file of
// the same name (case ignored) in the program's folder. Empty when neither exists.
QString locateHelpFile(const QString &helpFile);

// The help window in use (null while none is open).
HelpWindow *openHelpWindow();
// Opens (or moves) the help window beside `parent` at a context of `document`.
HelpWindow *showHelpWindow(QWidget *parent, const HelpDocument &document, int context);

// The help context of a control: its "helpContext" property, else its parent's,
// up to its window. 0 when none on the way has one.
int controlHelpContext(QWidget *control);

// F1 in any window: on F1 (no modifier) the focused control is handed to
// `contextOf`; a context above 0 opens `helpFile()` there through the help
// service. Windows whose property "handlesHelpKey" is true (and F1 shortcuts,
// which take the key before it gets here) keep their own handling.
void installHelpKey(std::function<QString()> helpFile, std::function<int(QWidget *focus)> contextOf);

} // namespace velmar
