#include "core/module_table.h"

#include "core/chemical_font.h"
#include "core/launcher.h"
#include "core/window_geometry.h"

#include <QDialog>
#include <QHash>

#include <algorithm>
#include <deque>

namespace velmar {

namespace {

// The declared windows: the entries stay where they are once made (a window
// keeps a pointer to its own), the table lists them in class-name order. The
// start declares every folder's windows in turn: the list is put in order
// when it is next read, once, not after each folder.
struct Table {
    std::deque<ModuleEntry> entries;
    QHash<QString, ModuleEntry *> byClassName;
    ModuleRows ordered;
    bool inOrder = true;
    int version = 0;
};

Table &table()
{
    static Table t;
    return t;
}

CategoryOpener theCategoryOpener = nullptr;

ModuleEntry *findEntry(const QString &className)
{
    return table().byClassName.value(className);
}

QStringList &refused()
{
    static QStringList names;
    return names;
}

void refuse(const QString &className)
{
    if (!refused().contains(className))
        refused().append(className);
}

// Two rows say the same of a window.
bool sameRow(const WindowRow &a, const WindowRow &b)
{
    const auto same = [](const char *x, const char *y) { return QLatin1String(x) == QLatin1String(y); };
    return same(a.formName, b.formName) && same(a.caption, b.caption)
           && same(a.geometry.prefix, b.geometry.prefix) && a.exitVariant == b.exitVariant && a.menu == b.menu
           && a.helpContext == b.helpContext;
}

} // namespace

const ModuleRows &moduleTable()
{
    Table &t = table();
    if (!t.inOrder) {
        std::stable_sort(t.ordered.begin(), t.ordered.end(), [](const ModuleEntry &a, const ModuleEntry &b) {
            return QLatin1String(a.className).compare(QLatin1String(b.className), Qt::CaseInsensitive) < 0;
        });
        t.inOrder = true;
    }
    return t.ordered;
}

const ModuleEntry *findModule(const QString &className)
{
    return findEntry(className);
}

const GeometryPrefix *moduleGeometry(const ModuleEntry &entry)
{
    return entry.geometryPrefix ? findGeometryPrefix(QString::fromLatin1(entry.geometryPrefix)) : nullptr;
}

void declareWindows(std::span<const WindowRow> rows)
{
    Table &t = table();
    bool added = false;
    for (const WindowRow &row : rows) {
        const QString className = QString::fromLatin1(row.className);
        if (const ModuleEntry *known = findEntry(className)) {
            if (known->row != &row && !sameRow(*known->row, row))
                refuse(className);
            continue;
        }
        t.entries.push_back(ModuleEntry{row.className, row.formName, row.caption, row.geometry.prefix,
                                        row.exitVariant, row.menu, row.helpContext, nullptr, &row});
        t.byClassName.insert(className, &t.entries.back());
        t.ordered.push_back(std::cref(t.entries.back()));
        added = true;
    }
    if (!added)
        return;
    t.inOrder = false;
    ++t.version;
}

void registerWindows(std::span<const WindowRow> rows)
{
    declareWindows(rows);
    for (const WindowRow &row : rows) {
        ModuleEntry *m = findEntry(QString::fromLatin1(row.className));
        if (row.open && m && m->row == &row)
            m->factory = row.open;
    }
}

int moduleTableVersion()
{
    return table().version;
}

QStringList refusedRegistrations()
{
    return refused();
}

bool registerWindow(const QString &className, WindowFactory factory)
{
    ModuleEntry *m = findEntry(className);
    if (!m) {
        refuse(className);
        return false;
    }
    m->factory = factory;
    return true;
}

void clearRegistrations()
{
    for (ModuleEntry &m : table().entries)
        m.factory = nullptr;
    theCategoryOpener = nullptr;
}

bool isAvailable(const QString &className)
{
    const ModuleEntry *m = findEntry(className);
    return m && m->factory;
}

QDialog *createWindow(const QString &className, QWidget *owner)
{
    const ModuleEntry *m = findEntry(className);
    if (!m || !m->factory)
        return nullptr;
    // Any window may draw in the chemical font: it is added before the first.
    useChemicalFont(owner);
    QDialog *window = m->factory(owner);
    if (!window)
        return nullptr;
    const QString form = QString::fromLatin1(m->formName);
    if (window->objectName().isEmpty())
        window->setObjectName(form);
    setFormVariable(form, window);
    return window;
}

void setCategoryOpener(CategoryOpener opener)
{
    theCategoryOpener = opener;
}

CategoryOpener categoryOpener()
{
    return theCategoryOpener;
}

bool openCategory(QWidget *opener, int category)
{
    if (!theCategoryOpener || category < 1 || category > 33)
        return false;
    theCategoryOpener(opener, category);
    return true;
}

} // namespace velmar
