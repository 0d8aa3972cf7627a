#pragma once
// The enhanced metafile that holds a copy of the conversion graph's picture.

#include <QByteArray>

class QImage;

namespace velmar {

// An enhanced metafile (EMF) of the image's size whose one drawing record
// stretches the image, as a 32-bit bottom-up device-independent bitmap, over the
// whole frame. `dotsPerInch` gives the frame's physical size. Empty for an
// empty image.
QByteArray bitmapMetafile(const QImage &image, int dotsPerInch = 96);

} // namespace velmar
