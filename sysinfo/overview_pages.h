#pragma once
// The pages of the system overview window, as plain data: each page is a set of
// sub-pages, each holding heading texts and groups; a group is a list (or a
// tree) of rows with its own columns, and may offer buttons that open a detail
// list. The window shows what these functions return.

#include "sysinfo/system_info.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmar::sysinfo {

inline constexpr int OverviewPageCount = 19;
inline constexpr quint32 AllOverviewPages = 0x7FFFF;
inline constexpr quint32 SummaryPages = 0x3FDFF;
inline constexpr quint32 ProcessPages = 0x40000;
inline constexpr quint32 DevicePages = 0x200;

// A row's bar: none, a bar at 0 to 100 %, or an empty greyed bar for a figure
// this system does not have.
inline constexpr int NoBar = -1;
inline constexpr int BarNotAvailable = -2;

struct OverviewRow {
    QStringList cells;
    int depth = 0;      // tree level (0 top)
    int check = -1;     // -1 no check mark, else 0/1 (shown read-only)
    bool bold = false;
    int device = -1;    // Devices page: the row's device (index in the device list)
    int bar = NoBar;    // a bar in the second column at this percent; its text is cells[1]
    bool navy = false;  // drawn navy (white while selected)
    bool operator==(const OverviewRow &) const = default;
};

struct DetailButton {
    QString caption, title;
    bool checkList = true;     // check-list form, else two-column list form
    QStringList lines;         // check list: "name=value"; list: "name=value" shown as two columns
    bool enabled = true;
};

struct OverviewGroup {
    QString title;             // may be empty
    QString hint;              // tool tip of the group's bars
    QStringList columns;       // empty: "Variable | Value" pairs without a header
    bool tree = false;
    QList<OverviewRow> rows;
    QList<DetailButton> buttons;
};

// A drop-down that chooses what a part of the page shows: one item per thing
// (monitor, adapter, drive), each with its own groups; the first is shown at
// every fill unless `selected` names another. An item with a suffix takes it
// once, as " [suffix]", the first time it is shown.
struct OverviewChoice {
    QString label;                        // shown before the drop-down
    QString name;                         // the drop-down's object name
    QStringList items;
    QStringList suffixes;                 // empty, or one per item
    QList<QList<OverviewGroup>> groups;   // one list per item
    int selected = 0;
};

struct OverviewSubPage {
    QString title;
    QStringList headings;      // texts shown above the groups
    QList<OverviewGroup> groups;
    QList<OverviewSubPage> children;   // nested sub-pages
    OverviewChoice choice;     // no items: no drop-down
};

// The item text of a choice once shown: the suffix appended once.
QString choiceItemShown(const QString &item, const QString &suffix);

struct OverviewPage {
    QString component;         // tsWksta ...
    QString caption;           // the tab's caption
    QList<OverviewSubPage> subPages;
};

// The tab caption and component name of page `index` before it is filled.
QString overviewPageComponent(int index);
QString overviewPageCaption(int index);
// The fill order of the pages (by index).
QList<int> overviewFillOrder();
// Fills page `index` from the probes.
OverviewPage overviewPage(const SystemInfo &info, int index);

// The Devices page's detail lists of one device: "Device Properties" (name=value
// lines, an empty name for a separator row) and its resources.
QStringList devicePropertyLines(const SystemInfo &info, int device);
QStringList deviceResourceLines(const SystemInfo &info, int device);
inline const QString NoResourceList = QStringLiteral("No resource list available.");

// Number formats of the memory page: "#,##" (0 shows empty) and "#,#0".
QString formatHashes(quint64 value);
QString formatHashZero(quint64 value);

} // namespace velmar::sysinfo
