/*
 * Shows help topics in one shared window and opens it when F1 is pressed. The key filter finds a
 * context for the focused control and passes it to the help service; showHelpWindow creates or
 * reuses the window, gives it a document, then asks for a context. Inside the window, the search
 * text decides which topics the index lists, and the selected row decides the text shown.
 * m_current links the two: it holds the context on display, or 0, so that fillIndex can select its
 * row again after a rebuild.
 */
#include "platform/help_viewer.h"

#include "platform/file_utils.h"
#include "platform/services.h"

#include <QApplication>

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velmar {

namespace {

constexpr int kContextRole = Qt::UserRole;

const char *const kTopicStyle =
    "h2 { color: #000080; font-size: 15pt; }"
    "h3 { color: #000080; font-size: 11.5pt; margin-top: 10px; }"
    "p { margin-top: 4px; margin-bottom: 6px; }"
    "li { margin-bottom: 3px; }"
    "pre { background-color: #eef2f7; font-family: 'DejaVu Sans Mono', monospace; white-space: pre-wrap; }";

// The QPointer turns null by itself when the window is destroyed. As showHelpWindow sets
// WA_DeleteOnClose, closing the window makes the next call build a new one.
QPointer<HelpWindow> &theWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Velmar Help"));
    setProperty("handlesHelpKey", true);   // F1 here keeps the topic being read
    resize(820, 560);

    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *searchLabel = new QLabel(QStringLiteral("&Search:"));
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("HelpSearch"));
    m_search->setPlaceholderText(QStringLiteral("Words to find"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);
    m_found = new QLabel;
    m_found->setObjectName(QStringLiteral("HelpFound"));
    m_index = new QListWidget;
    m_index->setObjectName(QStringLiteral("HelpIndex"));
    leftLayout->addWidget(searchLabel);
    leftLayout->addWidget(m_search);
    leftLayout->addWidget(m_found);
    leftLayout->addWidget(m_index, 1);

    m_text = new QTextBrowser;
    m_text->setObjectName(QStringLiteral("HelpText"));
    m_text->setOpenLinks(false);
    // Qt applies the default style sheet only to HTML set afterwards, so it must be in place
    // before the first setHtml.
    m_text->document()->setDefaultStyleSheet(QString::fromLatin1(kTopicStyle));
    m_text->document()->setDocumentMargin(12);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(left);
    splitter->addWidget(m_text);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 570});
    splitter->setChildrenCollapsible(false);

    m_close = new QPushButton(QStringLiteral("&Close"));
    m_close->setObjectName(QStringLiteral("HelpClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    connect(m_search, &QLineEdit::textChanged, this, [this] { fillIndex(); });
    // Selecting row 0 emits currentRowChanged, and that is what shows the first hit.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        if (m_index->count() > 0) {
            m_index->setCurrentRow(0);
            m_index->setFocus();
        }
    });
    connect(m_index, &QListWidget::currentRowChanged, this, &HelpWindow::indexRowChanged);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

void HelpWindow::setDocument(const HelpDocument &document)
{
    m_document = document;
    fillIndex();
    if (m_current && !m_document.topic(m_current))
        m_current = 0;
}

void HelpWindow::fillIndex()
{
    const std::vector<int> contexts = m_document.search(m_search->text());
    // Otherwise clearing and reselecting would emit currentRowChanged, and indexRowChanged would
    // load topic text while the list is being rebuilt.
    const QSignalBlocker block(m_index);
    m_index->clear();
    int currentRow = -1;
    for (int context : contexts) {
        const HelpTopic *t = m_document.topic(context);
        // Passing the list as parent appends the item and gives the list ownership, so the new row
        // is count() - 1.
        auto *item = new QListWidgetItem(t->title, m_index);
        item->setData(kContextRole, context);
        if (context == m_current)
            currentRow = m_index->count() - 1;
    }
    // Still -1 when the topic on display is not among the hits: no row is selected, but its text
    // stays.
    m_index->setCurrentRow(currentRow);
    if (m_search->text().trimmed().isEmpty())
        m_found->setText(QStringLiteral("%1 topics").arg(contexts.size()));
    else if (contexts.empty())
        m_found->setText(QStringLiteral("No topic holds these words."));
    else
        m_found->setText(QStringLiteral("%1 of %2 topics").arg(contexts.size()).arg(m_document.topics().size()));
}

void HelpWindow::indexRowChanged(int row)
{
    if (row < 0)
        return;
    showTopicText(m_index->item(row)->data(kContextRole).toInt());
}

// Serves both a selected row and showContext. It leaves the index alone, so a call that comes from
// the list does not rebuild that list.
void HelpWindow::showTopicText(int context)
{
    m_current = context;
    if (const HelpTopic *t = m_document.topic(context))
        m_text->setHtml(helpTopicHtml(*t));
}

bool HelpWindow::showContext(int context)
{
    if (!m_document.topic(context)) {
        m_current = 0;
        m_index->setCurrentRow(-1);
        m_text->setHtml(QStringLiteral("<h2>Help</h2><p>No help is available for this topic (%1).</p>"
                                       "<p>Pick a topic from the index or search for a word.</p>")
                            .arg(context));
        return false;
    }
    showTopicText(context);
    const std::vector<int> listed = listedContexts();
    if (std::find(listed.begin(), listed.end(), context) == listed.end()) {
        // The search is dropped only if it hides the wanted topic. Its signal is blocked because
        // fillIndex runs below in either case.
        const QSignalBlocker block(m_search);
        m_search->clear();
    }
    fillIndex();
    return true;
}

void HelpWindow::setSearchText(const QString &text)
{
    m_search->setText(text);
}

std::vector<int> HelpWindow::listedContexts() const
{
    std::vector<int> contexts;
    for (int i = 0; i < m_index->count(); ++i)
        contexts.push_back(m_index->item(i)->data(kContextRole).toInt());
    return contexts;
}

void HelpWindow::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (e->key() == Qt::Key_Down && m_search->hasFocus() && m_index->count() > 0) {
        m_index->setFocus();
        // A row already selected is kept, so the text being read does not change; otherwise the
        // first hit is selected and shown.
        if (m_index->currentRow() < 0)
            m_index->setCurrentRow(0);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool loadHelpFile(const QString &path, HelpDocument &document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // addText appends, so a document already holding these topics would report each context as
    // used twice. Clearing waits until the file is open, so on failure the caller keeps what it
    // had.
    document = HelpDocument();
    document.addText(decodeTextBytes(file.readAll()), QFileInfo(path).fileName());
    return true;
}

QString locateHelpFile(const QString &helpFile)
{
    if (helpFile.isEmpty())
        return QString();
    // The path as given wins. After that only the file name counts, first in the folder of that
    // path, then in executableFolder().
    if (QFileInfo(helpFile).isFile())
        return helpFile;
    const QString name = QFileInfo(helpFile).fileName();
    for (const QString &folder : {QFileInfo(helpFile).absolutePath(), executableFolder()}) {
        const QString found = findFileNoCase(folder, name);
        if (QFileInfo(found).isFile())
            return found;
    }
    return QString();
}

HelpWindow *openHelpWindow()
{
    return theWindow().data();
}

HelpWindow *showHelpWindow(QWidget *parent, const HelpDocument &document, int context)
{
    QPointer<HelpWindow> &window = theWindow();
    const bool fresh = window.isNull();
    if (fresh) {
        window = new HelpWindow(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    } else if (window->parentWidget() != parent) {
        // setParent hides the window and can move it, so its place is saved and restored; show()
        // further down makes it visible again.
        const QRect place = window->geometry();
        window->setParent(parent, Qt::Window);   // stays usable beside a modal parent
        window->setGeometry(place);
    }
    // The document goes first because showContext looks the context up in it. An unknown context
    // still opens the window, with the message that no help is available.
    window->setDocument(document);
    window->showContext(context);
    if (fresh) {
        // Beside the asking window where there is room, else centred on its screen.
        QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            QRect r(QPoint(0, 0), window->size().boundedTo(area.size()));
            r.moveCenter(area.center());
            if (parent) {
                const QRect asker = parent->window()->frameGeometry();
                // Example with a help window 820 wide and an area ending at 1919: an asking window
                // ending at 999 gives 999 + 8 + 820 = 1827, so help starts at 1007. One ending at
                // 1199 would need 2027, so help stays centred.
                if (asker.right() + 8 + r.width() <= area.right())
                    r.moveTopLeft(QPoint(asker.right() + 8, qMax(area.top(), asker.top())));
            }
            window->setGeometry(r);
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window.data();
}

int controlHelpContext(QWidget *control)
{
    // The nearest positive helpContext wins, from the control up to its own window. The climb ends
    // there, so a dialog without one does not take the context of its parent window.
    for (QWidget *w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant v = w->property("helpContext");
        if (v.isValid() && v.toInt() > 0)
            return v.toInt();
    }
    return 0;
}

namespace {

class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(std::function<QString()> helpFile, std::function<int(QWidget *)> contextOf, QObject *parent)
        : QObject(parent)
        , m_helpFile(std::move(helpFile))
        , m_contextOf(std::move(contextOf))
    {
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        // The filter sits on the application and sees events for objects that are not widgets too,
        // so this test must come before the cast to QWidget.
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // F1 with Shift, Ctrl or Alt is left alone, the keypad flag does not matter, and holding
        // the key down asks for help once.
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
            key->isAutoRepeat())
            return false;
        // The key goes to the focused control of the active window first.
        auto *focus = static_cast<QWidget *>(receiver);
        if (focus->window()->property("handlesHelpKey").toBool())
            return false;
        const int context = m_contextOf(focus);
        if (context <= 0)
            return false;
        // m_helpFile is called at each key press, so the file name is the one valid at that
        // moment.
        services().help->showContext(focus->window(), m_helpFile(), context);
        return true;
    }

private:
    std::function<QString()> m_helpFile;
    std::function<int(QWidget *)> m_contextOf;
};

} // namespace

void installHelpKey(std::function<QString()> helpFile, std::function<int(QWidget *focus)> contextOf)
{
    // One filter at a time: a second call replaces the first, callbacks included. qApp owns the
    // filter, and the pointer turns null if the application deletes it first.
    static QPointer<HelpKeyFilter> installed;
    if (installed) {
        qApp->removeEventFilter(installed);
        delete installed;
    }
    installed = new HelpKeyFilter(std::move(helpFile), std::move(contextOf), qApp);
    qApp->installEventFilter(installed);
}

} // namespace velmar
