#include "calculators/household/size_tables.h"

namespace velmar::household {

int alignmentPosition(int selectedIndex)
{
    return selectedIndex & 0xFF;
}

QStringList alignedTexts(const SizeTable &table, int position)
{
    QStringList texts;
    for (const SizeColumn &c : table.columns)
        texts.append(position >= 0 && position < int(c.items.size()) ? QString::fromUtf8(c.items[position])
                                                                       : QString());
    return texts;
}

void alignSizes(Sheet &s, const SizeTable &table, const QString &box)
{
    const int position = alignmentPosition(s.index(box));
    for (const SizeColumn &c : table.columns)
        s.setIndex(QString::fromLatin1(c.box), position < int(c.items.size()) ? position : -1);
}

QStringList columnItems(const SizeColumn &column)
{
    QStringList items;
    for (const char *item : column.items)
        items.append(QString::fromUtf8(item));
    return items;
}

} // namespace velmar::household
