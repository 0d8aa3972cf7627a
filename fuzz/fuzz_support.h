#pragma once
// Helpers shared by the fuzz targets: a private folder for files a reader must
// find on disk, and a check that stops the run with a message when a property
// fails (libFuzzer reports the abort with the input that caused it).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace velmar::fuzz {

// A folder of the fuzz process, removed when it ends.
inline const QString &scratchFolder()
{
    static QTemporaryDir dir;
    static const QString path = dir.path() + QLatin1Char('/');
    return path;
}

// Writes the input into `name` in the scratch folder and returns its path.
inline QString writeScratchFile(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = scratchFolder() + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    return path;
}

[[noreturn]] inline void fail(const char *what, std::string_view detail = {})
{
    std::fprintf(stderr, "fuzz property failed: %s [%s]\n", what, std::string(detail).c_str());
    std::abort();
}

inline void check(bool ok, const char *what, std::string_view detail = {})
{
    if (!ok)
        fail(what, detail);
}

// The same with a detail made only when the property fails (a detail made for
// every input would cost each run a string).
template <class Detail>
    requires std::is_invocable_r_v<std::string, Detail>
inline void check(bool ok, const char *what, const Detail &detail)
{
    if (!ok)
        fail(what, detail());
}

// True when a shown text would hold "nan" or "inf" in any case.
inline bool showsNanOrInf(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

} // namespace velmar::fuzz
