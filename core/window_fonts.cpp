#include "core/window_fonts.h"

#include <QString>

namespace velmar {

QFont arialFont(int pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace velmar
