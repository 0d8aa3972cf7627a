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

struct OverviewRow {
    QStringList cells;
    int depth = 0;      // tree level (0 top)
    int check = -1;     // -1 no check mark, else 0/1 (shown read-only)
    bool bold = false;
    int device = -1;    // Devices page: the row's device (index in the device list)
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
    QStringList columns;       // empty: "Variable | Value" pairs without a header
    bool tree = false;
    QList<OverviewRow> rows;
    QList<DetailButton> buttons;
};

struct OverviewSubPage {
    QString title;
    QStringList headings;      // texts shown above the groups
    QList<OverviewGroup> groups;
    QList<OverviewSubPage> children;   // nested sub-pages
};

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
