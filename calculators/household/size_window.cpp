#include "calculators/household/size_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace velmar::household {

SizeBoxes::SizeBoxes(QWidget *parent, const SizeTable &table, std::span<const SizeBoxPlace> places,
                     const QString &hint)
    : QObject(parent)
    , m_table(table)
{
    for (int i = 0; i < int(table.columns.size()) && i < int(places.size()); ++i) {
        const SizeColumn &column = table.columns[i];
        const SizeBoxPlace &place = places[i];
        auto *label = new QLabel(QString::fromUtf8(place.caption), parent);
        label->setObjectName(QString::fromLatin1(column.box) + QStringLiteral("Label"));
        label->setGeometry(place.label);
        auto *box = new QComboBox(parent);
        box->setObjectName(QString::fromLatin1(column.box));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->addItems(columnItems(column));
        box->setToolTip(hint);
        box->setGeometry(place.box);
        box->setMaxVisibleItems(16);
        label->setBuddy(box);
        m_boxes.append(box);
        connect(box, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (!m_aligning)
                align(alignmentPosition(index));
        });
        // Typing leaves the box without a selected item.
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (!m_aligning)
                align(alignmentPosition(-1));
        });
    }
}

void SizeBoxes::align(int position)
{
    m_aligning = true;
    const QStringList texts = alignedTexts(m_table, position);
    for (int i = 0; i < m_boxes.size(); ++i) {
        QComboBox *box = m_boxes[i];
        if (position >= 0 && position < box->count()) {
            box->setCurrentIndex(position);
            box->setEditText(texts[i]);
        } else {
            box->setCurrentIndex(-1);
            box->setEditText(QString());
        }
    }
    m_aligning = false;
}

void SizeBoxes::showUnselected(const QStringList &texts)
{
    m_aligning = true;
    for (int i = 0; i < m_boxes.size() && i < texts.size(); ++i) {
        m_boxes[i]->setCurrentIndex(-1);
        m_boxes[i]->setEditText(texts[i]);
    }
    m_aligning = false;
}

} // namespace velmar::household
