// The adapters of the rows that offer entries to choose from: drop-down
// choices, lists, lists of several choices and grids of text cells
// (calculator_frame_kinds.h), and the steps of a list's or choice's handle
// (ListControl, ChoiceControl in calculator_frame.h).

#include "core/calculator_frame.h"
#include "core/calculator_frame_kinds.h"

#include "core/design_texts.h"

#include "platform/incremental_list.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <iterator>

namespace velmar::frame {

namespace {

using namespace design;

// ---- Choices (drop-down lists) ------------------------------------------------------------

QStringList comboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// A choice whose text can be typed. Qt's setEditable() makes the drop-down
// list at once (with the style's pop-up lists), which a window of a few dozen
// such boxes pays for at every opening though the lists are seldom opened: the
// line is given here, and the list set up as setEditable() sets it when it
// first drops down.
// A box taking a line makes it a completer over its entries at once, most of
// what a window of many boxes costs to open (Shoe Size has 42). A stand-in
// keeps it from doing so, and the box gets the very same completer (inline,
// without regard to case, over its entries) when the user first comes to
// its line. One stand-in, which completes nothing, serves every box.
QCompleter *standInCompleter()
{
    static QPointer<QCompleter> standIn;
    if (!standIn)
        standIn = new QCompleter(QCoreApplication::instance());
    return standIn;
}

class CompleterOnFirstUse : public QObject {
public:
    CompleterOnFirstUse(QComboBox *box, QLineEdit *line)
        : QObject(line)
        , m_box(box)
    {
        line->setCompleter(standInCompleter());
        // The box hands the keys and the focus it gets to its line itself,
        // past the line's event filters: both are watched.
        line->installEventFilter(this);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (!m_done && (type == QEvent::FocusIn || type == QEvent::KeyPress || type == QEvent::InputMethod
                        || type == QEvent::MouseButtonPress))
            complete();
        return false;
    }

private:
    void complete()
    {
        m_done = true;
        QLineEdit *line = m_box->lineEdit();
        line->removeEventFilter(this);
        m_box->removeEventFilter(this);
        auto *completer = new QCompleter(m_box->model(), line);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        completer->setCompletionColumn(m_box->modelColumn());
        m_box->setCompleter(completer);
    }

    QComboBox *m_box;
    bool m_done = false;
};

class EditableChoice : public QComboBox {
public:
    explicit EditableChoice(QWidget *parent)
        : QComboBox(parent)
    {
        auto *line = new QLineEdit(this);
        line->setPalette(palette());
        new CompleterOnFirstUse(this, line);
        setLineEdit(line);
    }

    void showPopup() override
    {
        if (isEditable())
            view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QComboBox::showPopup();
    }
};

QWidget *buildChoice(const design::Choice &row, QWidget *parent)
{
    QComboBox *box = row.editable ? new EditableChoice(parent) : new QComboBox(parent);
    if (row.editable)
        box->setInsertPolicy(QComboBox::NoInsert);
    const QStringList items = itemsOf(row.items);
    box->addItems(items);
    box->setCurrentIndex(startIndex(row) < items.size() ? startIndex(row) : 0);
    takeOnlyPattern(box, row.pattern);
    return box;
}

void pullChoice(QWidget *w, Sheet &s, const QString &name)
{
    auto *box = static_cast<QComboBox *>(w);
    s.setIndex(name, box->currentIndex());
    if (box->isEditable() && box->currentText() != s.text(name))
        s.setEditText(name, box->currentText());
}

void pushChoice(QWidget *w, const Sheet &s, const QString &name)
{
    auto *box = static_cast<QComboBox *>(w);
    if (comboItems(box) != s.items(name)) {
        box->clear();
        box->addItems(s.items(name));
    }
    box->setCurrentIndex(s.index(name));
    if (box->isEditable() && box->currentText() != s.text(name))
        box->setEditText(s.text(name));
}

// The text typed into an editable choice.
bool editChoice(QWidget *w, QObject *context, const std::function<void()> &edited)
{
    QLineEdit *line = static_cast<QComboBox *>(w)->lineEdit();
    if (line)
        QObject::connect(line, &QLineEdit::textEdited, context, edited);
    return line;
}

bool selectChoice(QWidget *w, Selection how)
{
    QLineEdit *line = static_cast<QComboBox *>(w)->lineEdit();
    return line && selectLine(line, how);
}

// ---- Lists ---------------------------------------------------------------------------------------

QStringList listItems(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

QWidget *buildList(const design::List &row, QWidget *parent)
{
    QListWidget *list = nullptr;
    if (row.typeAhead) {
        auto *typed = new IncrementalListBox(parent);
        typed->setScrollHint(QAbstractItemView::PositionAtTop);
        typed->setBeepOnNoMatch(!row.quiet);
        typed->setEscapeClearsSelection(row.escapeClears);
        list = typed;
    } else {
        list = new QListWidget(parent);
    }
    if (row.columns == FittedColumns) {
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(true);
        list->setResizeMode(QListView::Adjust);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    list->addItems(itemsOf(row.items));
    if (startIndex(row) < list->count())
        list->setCurrentRow(startIndex(row));
    return list;
}

// The entries of a list of the height (and in the columns) its row gives,
// following its width and lettering as the window scales.
class EntryGrid : public QObject {
public:
    EntryGrid(QListWidget *list, int itemHeight, int columns)
        : QObject(list)
        , m_list(list)
        , m_itemHeight(itemHeight)
        , m_columns(columns)
        , m_designPixels(list->font().pixelSize())
    {
        list->setUniformItemSizes(true);
        if (columns > 0) {
            list->setFlow(QListView::TopToBottom);
            list->setWrapping(true);
            list->setResizeMode(QListView::Adjust);
        }
        list->installEventFilter(this);
        QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, this, [this] { apply(); });
        apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply()
    {
        const int pixels = m_list->font().pixelSize();
        const int height = pixels > 0 && m_designPixels > 0
                               ? (m_itemHeight * pixels + m_designPixels / 2) / m_designPixels
                               : m_itemHeight;
        if (m_columns > 0) {
            m_list->setGridSize(QSize((m_list->width() - 4) / m_columns, std::max(height, 1)));
            return;
        }
        for (int i = 0; i < m_list->count(); ++i)
            m_list->item(i)->setSizeHint(QSize(0, std::max(height, 1)));
    }

    QListWidget *m_list;
    int m_itemHeight;
    int m_columns;
    int m_designPixels;   // of the lettering the row gives it
};

// A list in one column whose entries are laid out as entries of one size
// where that changes nothing: each entry a line of characters the list's
// lettering has (no other font fills in, which could make a line taller),
// with no looks of its own, and narrower than the list. Qt then measures one
// entry instead of every one (the inorganic list has 2,136). Entries added or
// changed are looked at as they come, all of them again when the lettering
// changes.
class UniformEntries : public QObject {
public:
    explicit UniformEntries(QListWidget *list)
        : QObject(list)
    {
        list->installEventFilter(this);
        QAbstractItemModel *model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { measure(first, last); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    constexpr int Shaping[] = {Qt::DisplayRole, Qt::FontRole, Qt::DecorationRole, Qt::SizeHintRole};
                    if (roles.isEmpty() || std::any_of(std::begin(Shaping), std::end(Shaping),
                                                       [&](int role) { return roles.contains(role); }))
                        measure(from.row(), to.row());
                });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { measureAll(); });
        measureAll();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            measureAll();
        else if (event->type() == QEvent::Resize)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    // Room left for an entry's text at the least: the list's inside, less a
    // scroll bar and more than the margins the style gives an entry.
    static constexpr int Slack = 16;

    // The list, or null once it is being destroyed: its model, a child
    // destroyed before this one, resets as it goes, when the list is no longer
    // a list but only a widget.
    QListWidget *list() const { return qobject_cast<QListWidget *>(parent()); }

    void measureAll()
    {
        m_oneLine = true;
        m_widest = 0;
        m_advances.clear();
        if (QListWidget *l = list())
            measure(0, l->count() - 1);
    }

    // The entries `first` to `last`; the characters' advances are each looked
    // up once, and their sum is an entry's width within a pixel or two (kerning).
    void measure(int first, int last)
    {
        QListWidget *const view = list();
        if (!view)
            return;
        const QFontMetricsF metrics(view->font());
        for (int i = first; i <= last && m_oneLine; ++i) {
            const QListWidgetItem *item = view->item(i);
            if (!item || item->data(Qt::FontRole).isValid() || item->data(Qt::DecorationRole).isValid() ||
                item->data(Qt::SizeHintRole).isValid()) {
                m_oneLine = false;
                break;
            }
            qreal width = 0;
            for (const QChar c : item->text()) {
                auto known = m_advances.constFind(c.unicode());
                if (known == m_advances.cend()) {
                    const bool plain = c.unicode() >= 0x20 && !c.isSurrogate() && metrics.inFont(c);
                    known = m_advances.insert(c.unicode(), plain ? metrics.horizontalAdvance(c) : -1);
                }
                if (*known < 0) {
                    m_oneLine = false;
                    break;
                }
                width += *known;
            }
            m_widest = std::max(m_widest, width);
        }
        apply();
    }

    void apply()
    {
        QListWidget *const view = list();
        if (!view)
            return;
        const int room = view->contentsRect().width() -
                         view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) - Slack;
        const bool uniform = m_oneLine && m_widest <= room;
        if (view->uniformItemSizes() != uniform)
            view->setUniformItemSizes(uniform);
    }

    QHash<char16_t, qreal> m_advances;
    bool m_oneLine = true;
    qreal m_widest = 0;
};

// Once its lettering is given: the entries' height and columns.
void bindList(QWidget *w, FrameHooks &window)
{
    const Control *row = window.row(w->objectName());
    if (!row)
        return;
    std::visit(
        [w](const auto &r) {
            if constexpr (requires { r.itemHeight; }) {
                if (r.itemHeight > 0 || r.columns > 0)
                    new EntryGrid(static_cast<QListWidget *>(w), r.itemHeight, r.columns);
                else if (r.columns == 0)
                    new UniformEntries(static_cast<QListWidget *>(w));
            }
        },
        *row);
}

void pullList(QWidget *w, Sheet &s, const QString &name)
{
    auto *list = static_cast<QListWidget *>(w);
    s.setItems(name, listItems(list), list->currentRow());
    if (const auto *typed = qobject_cast<const IncrementalListBox *>(list))
        s.typeSearch(name, typed->searchString());
}

void pushList(QWidget *w, const Sheet &s, const QString &name)
{
    auto *list = static_cast<QListWidget *>(w);
    if (listItems(list) != s.items(name)) {
        list->clear();
        list->addItems(s.items(name));
    }
    list->setCurrentRow(s.index(name));
    if (auto *typed = qobject_cast<IncrementalListBox *>(list); typed && s.search(name).isEmpty())
        typed->forgetSearch();
}

// A type-ahead list's search changed: a letter found an entry, Backspace,
// and the release of Esc, which forgot it.
bool editList(QWidget *w, QObject *context, const std::function<void()> &edited)
{
    auto *typed = qobject_cast<IncrementalListBox *>(w);
    if (!typed)
        return false;
    QObject::connect(typed, &IncrementalListBox::searchStringChanged, context, edited);
    QObject::connect(typed, &IncrementalListBox::keyReleased, context, [edited](int key) {
        if (key == Qt::Key_Escape)
            edited();
    });
    return true;
}

QWidget *buildMultiList(const design::MultiList &row, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->addItems(itemsOf(row.items));
    if (startIndex(row) >= 0 && startIndex(row) < list->count())
        list->item(startIndex(row))->setSelected(true);
    return list;
}

void pullMultiList(QWidget *w, Sheet &s, const QString &name)
{
    auto *list = static_cast<QListWidget *>(w);
    QList<int> chosen;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            chosen.append(i);
    if (listItems(list) != s.items(name))
        s.setItems(name, listItems(list));
    s.setChosen(name, chosen);
    s.setCaret(name, list->currentRow());
}

void pushMultiList(QWidget *w, const Sheet &s, const QString &name)
{
    auto *list = static_cast<QListWidget *>(w);
    if (listItems(list) != s.items(name)) {
        list->clear();
        list->addItems(s.items(name));
    }
    const QList<int> chosen = s.chosen(name);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(chosen.contains(i));
    if (list->currentRow() != s.caret(name))
        list->setCurrentRow(s.caret(name), QItemSelectionModel::NoUpdate);
}

// ---- Grids of text cells -------------------------------------------------------------------------

// No fixed row or column, the current row chosen whole, no cell typed into;
// Tab leaves the grid and the arrows move its row.
QWidget *buildGrid(const design::Grid &row, QWidget *parent)
{
    auto *grid = new QTableWidget(row.rows, std::max(row.columns, 1), parent);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    if (row.itemHeight > 0)
        grid->verticalHeader()->setDefaultSectionSize(row.itemHeight);
    if (startIndex(row) >= 0 && startIndex(row) < row.rows)
        grid->setCurrentCell(startIndex(row), 0);
    return grid;
}

void pullGrid(QWidget *w, Sheet &s, const QString &name)
{
    auto *grid = static_cast<QTableWidget *>(w);
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (const QTableWidgetItem *item = grid->item(r, c))
                s.setCell(name, r, c, item->text());
    s.setIndex(name, grid->currentRow());
}

void pushGrid(QWidget *w, const Sheet &s, const QString &name)
{
    auto *grid = static_cast<QTableWidget *>(w);
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QString text = s.cell(name, r, c);
            QTableWidgetItem *item = grid->item(r, c);
            if (!item && text.isEmpty())
                continue;
            if (!item) {
                item = new QTableWidgetItem;
                grid->setItem(r, c, item);
            }
            if (item->text() != text)
                item->setText(text);
        }
    if (grid->currentRow() != s.index(name))
        grid->setCurrentCell(s.index(name), std::max(grid->currentColumn(), 0));
}

// Another row made current (a click, an arrow); a move within the row is none.
void watchGrid(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    QObject::connect(static_cast<QTableWidget *>(w), &QTableWidget::currentCellChanged, context,
                     [changed](int row, int, int previousRow, int) {
                         if (row != previousRow)
                             changed();
                     });
}

// ---- What a control the window made outside its table shows (its report text) -------------

QString listText(const QListWidget *list)
{
    return list->currentItem() ? list->currentItem()->text() : QString();
}

} // namespace

const KindAdapter ChoiceKind{.kind = "choice", .build = built<design::Choice, buildChoice>, .pull = pullChoice,
                             .push = pushChoice, .watch = watchSignal<QComboBox, &QComboBox::currentIndexChanged>,
                             .surface = Surface::Editor, .shown = shownAs<QComboBox, &QComboBox::currentText>,
                             .edit = editChoice, .select = selectChoice};
const KindAdapter ListKind{.kind = "list", .build = built<design::List, buildList>, .pull = pullList, .push = pushList,
                           .watch = watchSignal<QListWidget, &QListWidget::currentRowChanged>,
                           .surface = Surface::Editor, .shown = shownAs<QListWidget, listText>, .bind = bindList,
                           .edit = editList};
const KindAdapter MultiListKind{.kind = "list of several choices", .build = built<design::MultiList, buildMultiList>,
                                .pull = pullMultiList, .push = pushMultiList,
                                .watch = watchSignal<QListWidget, &QListWidget::itemSelectionChanged>,
                                .surface = Surface::Editor, .bind = bindList};
const KindAdapter GridKind{.kind = "grid", .build = built<design::Grid, buildGrid>, .pull = pullGrid, .push = pushGrid,
                           .watch = watchGrid, .surface = Surface::Editor};

} // namespace velmar::frame

namespace velmar {

void EntriesControl::onEntries(SheetHandler handler) const
{
    frame::FrameHooks *window = m_window;
    const auto listed = [window, key = QString::fromLatin1(m_name),
                         handler = std::move(handler)](const QStringList &entries, int chosen) {
        window->run(nullptr, [&](Sheet &s) {
            if (s.items(key) != entries)
                s.setItems(key, entries, chosen);
            handler(s);
        });
    };
    // Entries added to the control other than by the sheet (whose writes
    // come with the control's signals blocked).
    QWidget *w = m_control;
    const auto watch = [w, window](QAbstractItemModel *model, const std::function<void()> &added) {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, window->window(), [w, added] {
            if (!w->signalsBlocked())
                added();
        });
    };
    if (auto *box = qobject_cast<QComboBox *>(w))
        watch(box->model(), [box, listed] { listed(frame::comboItems(box), box->currentIndex()); });
    else if (auto *list = qobject_cast<QListWidget *>(w))
        watch(list->model(), [list, listed] { listed(frame::listItems(list), list->currentRow()); });
}

void EntriesControl::onActivate(SheetHandler handler) const
{
    frame::FrameHooks *window = m_window;
    const auto activated = [window, handler = std::move(handler)] { window->run(nullptr, handler); };
    if (auto *box = qobject_cast<QComboBox *>(m_control))
        QObject::connect(box, &QComboBox::activated, window->window(), activated);
    else if (auto *list = qobject_cast<QListWidget *>(m_control))
        QObject::connect(list, &QListWidget::itemDoubleClicked, window->window(), activated);
}

void ListControl::scrollWith(const ListControl &other) const
{
    auto *one = static_cast<QAbstractScrollArea *>(m_control);
    auto *two = static_cast<QAbstractScrollArea *>(other.m_control);
    // A scroll bar across the foot of one would take a row's height from it alone.
    for (QAbstractScrollArea *list : {one, two})
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(one->verticalScrollBar(), &QScrollBar::valueChanged, two->verticalScrollBar(),
                     &QScrollBar::setValue);
    QObject::connect(two->verticalScrollBar(), &QScrollBar::valueChanged, one->verticalScrollBar(),
                     &QScrollBar::setValue);
}

} // namespace velmar
