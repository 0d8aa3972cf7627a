// Draws the program's own pictures (picture_painting.h) and writes them as the
// source file of the images the program carries (carried_pictures.h). Run by
// the build, without a display:
//   velmar_make_pictures OUTPUT.cpp
#include "app/carried_pictures.h"
#include "app/picture_painting.h"

#include "core/window_fonts.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <iterator>
#include <vector>

namespace {

// Builds a C++ source text in memory and writes it out in one step at the end. Each drawn image
// passes through addArray, which appends its pixels to the shared Written and returns an
// initializer that refers to them by name. main gathers these initializers into tables and puts
// them after the arrays, since the generated code must declare an array before using it.
struct Written {
    QByteArray arrays;   // the pixel arrays
    // Number of the next array; it only grows, so the names p0, p1 and so on stay unique.
    int count = 0;
};

// The image's pixels as an array; its name.
QByteArray addArray(Written &w, const QImage &drawn)
{
    // Fixes the layout at one 32-bit value per pixel, which the row cast below relies on.
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QByteArray name = "p" + QByteArray::number(w.count++);
    w.arrays += "const std::uint32_t " + name + "[] = {";
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // n runs on across rows, so lines break after eight values, not at row ends.
            w.arrays += (n++ % 8 == 0 ? "\n    " : " ");
            // Pads to eight digits: 0xff00 becomes 0x0000ff00u.
            w.arrays += "0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + "u,";
        }
    }
    w.arrays += "\n};\n";
    return "{" + QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) + ", " + name + "}";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmar_make_pictures OUTPUT.cpp\n");
        return 2;
    }
    // Must exist before fonts are used or text is painted.
    QGuiApplication app(argc, argv);
    // The design's "Arial" as the program draws it.
    velmar::useDesignFonts();

    Written w;
    QByteArray emblems;
    // Table order follows kEmblemSizes, so index i holds the emblem of size i in that list.
    for (const int size : velmar::kEmblemSizes)
        emblems += "    " + addArray(w, velmar::drawEmblem(size)) + ",\n";
    const QByteArray title = addArray(w, velmar::drawTitlePicture());
    const QByteArray button = addArray(w, velmar::drawButtonGlyph());
    QByteArray speed;
    for (const char *name : velmar::kSpeedButtonNames)
        speed += "    " + addArray(w, velmar::drawSpeedButtonGlyph(name)) + ",\n";
    static_assert(std::size(velmar::kEmblemSizes) == std::size(velmar::carried::kEmblems));
    static_assert(std::size(velmar::kSpeedButtonNames) == std::size(velmar::carried::kSpeedButtonGlyphs));

    QByteArray text = "// Written by velmar_make_pictures when the program was built; not to be edited.\n"
                      "#include \"app/carried_pictures.h\"\n\n"
                      "namespace velmar::carried {\n\nnamespace {\n\n";
    text += w.arrays;
    text += "\n} // namespace\n\n";
    // The written 5, like the 6 below, must match the array size declared in the header.
    text += "const Picture kEmblems[5] = {\n" + emblems + "};\n";
    text += "const Picture kTitlePicture = " + title + ";\n";
    text += "const Picture kButtonGlyph = " + button + ";\n";
    text += "const Picture kSpeedButtonGlyphs[6] = {\n" + speed + "};\n";
    text += "\n} // namespace velmar::carried\n";

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    // The target is replaced only by commit, so a failed write leaves an earlier file intact.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        std::fprintf(stderr, "velmar_make_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
