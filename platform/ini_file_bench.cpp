// Times the settings file as the program uses it at start: a custom.ini of a
// used installation (window geometry of many windows, colours, options), read a
// setting at a time through a fresh IniFile each, as every handler does:
//   velmar_ini_file_bench [settings read]
// Printed: the mean time of one read (of a file older than two seconds, as at a
// start, and of one just changed), of a start's worth of reads (81), and of one
// write; beside them, in the same run, Qt's QSettings on the same file (it
// parses once and keeps the file in memory) and a bare open-read-close of it.

#include "platform/ini_file.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace velmar;
using Clock = std::chrono::steady_clock;

namespace {

double nanoseconds(Clock::duration d, long count)
{
    return std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(count);
}

} // namespace

int main(int argc, char **argv)
{
    const long reads = argc > 1 ? std::max(1L, std::atol(argv[1])) : 20000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("custom.ini"));
    QByteArray text;
    std::vector<std::pair<QString, QString>> keys;
    for (int w = 0; w < 60; ++w) {
        const QString section = QStringLiteral("Window%1").arg(w);
        text += "[" + section.toUtf8() + "]\n";
        for (const char *key : {"Top", "Left", "Width", "Height", "Max"}) {
            text += QByteArray(key) + "=" + QByteArray::number(100 + w) + "\n";
            keys.emplace_back(section, QString::fromLatin1(key));
        }
        text += "\n";
    }
    text += "[Colors]\nMainBackground=15790320\nButtonColor=12632256\n\n[Decimal]\nDecimal Places=15\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return 1;
    file.close();

    // Spread over the file as a start's reads are.
    std::vector<std::pair<QString, QString>> wanted;
    for (std::size_t i = 0; i < 81; ++i)
        wanted.push_back(keys[(i * 37) % keys.size()]);

    long sum = 0;
    const auto timeReads = [&] {
        const auto start = Clock::now();
        for (long i = 0; i < reads; ++i) {
            const auto &[section, key] = wanted[static_cast<std::size_t>(i) % wanted.size()];
            sum += IniFile(path).readInteger(section, key, 0);
        }
        return nanoseconds(Clock::now() - start, reads);
    };
    // A file changed in the last two seconds is read again and compared on every
    // read; at a start the file is older than that.
    const double iniReadFresh = timeReads();
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const double iniRead = timeReads();

    auto start = Clock::now();
    for (long i = 0; i < reads; ++i) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            sum += f.readAll().size();
    }
    const double bareRead = nanoseconds(Clock::now() - start, reads);

    QSettings settings(path, QSettings::IniFormat);
    start = Clock::now();
    for (long i = 0; i < reads; ++i) {
        const auto &[section, key] = wanted[static_cast<std::size_t>(i) % wanted.size()];
        sum += settings.value(section + QLatin1Char('/') + key, 0).toInt();
    }
    const double qsettingsRead = nanoseconds(Clock::now() - start, reads);

    const long writes = std::max(1L, reads / 200);
    start = Clock::now();
    for (long i = 0; i < writes; ++i)
        IniFile(path).writeInteger(QStringLiteral("Window7"), QStringLiteral("Top"), static_cast<int>(i));
    const double iniWrite = nanoseconds(Clock::now() - start, writes);

    std::printf("settings file of %lld bytes, %zu keys\n", static_cast<long long>(text.size()), keys.size());
    std::printf("IniFile read:        %10.0f ns   81 reads (a start): %8.1f us\n", iniRead, iniRead * 81 / 1000);
    std::printf("  of a file changed within 2 s: %10.0f ns\n", iniReadFresh);
    std::printf("QSettings read:      %10.0f ns   ratio IniFile / QSettings: %.2f\n", qsettingsRead,
                iniRead / qsettingsRead);
    std::printf("open-read-close:     %10.0f ns   ratio IniFile / open-read-close: %.2f\n", bareRead,
                iniRead / bareRead);
    std::printf("IniFile write:       %10.0f ns   (written through a temporary file and a rename)\n", iniWrite);
    std::printf("(checksum %ld)\n", sum);
    return 0;
}
