#pragma once
// The font of the windows: Arial (Liberation Sans stands in for it) at a height in
// pixels, as the windows' design gives their fonts.

#include <QFont>

namespace velmar {

QFont arialFont(int pixelSize, bool bold = false, bool italic = false);

} // namespace velmar
