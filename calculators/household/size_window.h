#pragma once
// The drop-down boxes of a size table (shoe and ring windows): one editable box
// per column, kept aligned: a pick shows its position in every box of the
// table; text typed into a box, which selects nothing, empties them all.

#include "calculators/household/size_tables.h"

#include <QList>
#include <QObject>
#include <QRect>

#include <span>

class QComboBox;
class QWidget;

namespace velmar::household {

// Where one box and its label stand in their parent (design coordinates).
struct SizeBoxPlace {
    QRect label;
    QRect box;
    const char *caption;
};

class SizeBoxes : public QObject {
public:
    // Makes the boxes of `table` in `parent`, one per column in table order,
    // each at its place, with their labels (named <box>Label).
    SizeBoxes(QWidget *parent, const SizeTable &table, std::span<const SizeBoxPlace> places, const QString &hint);

    const QList<QComboBox *> &boxes() const { return m_boxes; }
    // Shows `position` in every box (see alignedTexts).
    void align(int position);
    // Texts shown with no item selected.
    void showUnselected(const QStringList &texts);

private:
    const SizeTable &m_table;
    QList<QComboBox *> m_boxes;
    bool m_aligning = false;
};

} // namespace velmar::household
