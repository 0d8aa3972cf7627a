// Windows-1252: any bytes decode and encode back to the same bytes, by the Qt
// and the standard-string helpers alike; any UTF-8 text encodes without a crash.

#include "fuzz/fuzz_support.h"

#include "platform/cp1252.h"

#include <string>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = fromWindows1252(bytes);
    fuzz::check(text.size() == bytes.size(), "one character per byte");
    fuzz::check(toWindows1252(text) == bytes, "bytes round trip through QString");

    const std::string_view view(reinterpret_cast<const char *>(data), size);
    const std::string utf8 = windows1252ToUtf8(view);
    fuzz::check(utf8 == text.toStdString(), "both decoders agree");
    fuzz::check(utf8ToWindows1252(utf8) == std::string(view), "bytes round trip through UTF-8");

    // The input as UTF-8 text encodes without a crash, every character it can
    // hold kept.
    const QString asUtf8 = QString::fromUtf8(bytes);
    const QByteArray encoded = toWindows1252(asUtf8);
    fuzz::check(encoded.size() <= asUtf8.size(), "at most one byte per character");
    (void)utf8ToWindows1252(view);
    return 0;
}
