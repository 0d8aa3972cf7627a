#pragma once
// Copies of the conversion graph: the save-dialog texts of the four copy forms
// and the enhanced metafile that holds the chart's picture.

#include <QByteArray>
#include <QString>

class QImage;

namespace velmar {

inline const QString SaveGraphTitle = QStringLiteral("Save Graphic to File");
inline const QString BitmapFilter = QStringLiteral("BitMaps (*.bmp)");
inline const QString BitmapExtension = QStringLiteral("bmp");
inline const QString MetafileFilter = QStringLiteral("Enhanced Metafiles (*.emf)");
inline const QString MetafileExtension = QStringLiteral("emf");

// An enhanced metafile (EMF) of the image's size whose one drawing record
// stretches the image, as a 32-bit bottom-up device-independent bitmap, over the
// whole frame. `dotsPerInch` gives the frame's physical size. Empty for an
// empty image.
QByteArray bitmapMetafile(const QImage &image, int dotsPerInch = 96);

// `name` with `extension` appended when it has no extension of its own.
QString withDefaultExtension(const QString &name, const QString &extension);

} // namespace velmar
