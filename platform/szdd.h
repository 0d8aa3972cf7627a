#pragma once
// SZDD ("compress.exe") files: the LZSS format with a 4096-byte window that the
// distribution folder uses for the data files.
//
// Layout: "SZDD" 0x88 0xF0 0x27 0x33, the method byte 'A', the last character of
// the original file name (or 0), the expanded length (32-bit little-endian), then
// the data: a flag byte whose bits, lowest first, tell for each of the next eight
// items whether it is a literal byte (1) or a two-byte reference (0) into the window
// (position = b1 | (b2 & 0xF0) << 4, length = (b2 & 0x0F) + 3). The window starts
// filled with blanks and is written from position 4096 - 16 on.
//
// The expander answers with the expanded size, or with a negative code that names
// what went wrong, numbered as the installer's error box expects them.

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace velmar::szdd {

enum ErrorCode : int {
    BadInHandle = -1,    // the source cannot be opened
    BadOutHandle = -2,   // the target cannot be created
    ReadError = -3,      // the source is not SZDD, is cut short or is inconsistent
    WriteError = -4,     // the target cannot be written
    GlobalAlloc = -5,
    GlobalLock = -6,
    BadValue = -7,
    UnknownAlgorithm = -8,   // SZDD with a method other than 'A'
};

inline constexpr std::size_t HeaderSize = 14;
inline constexpr std::size_t WindowSize = 4096;

// True when the bytes begin with the SZDD signature.
bool hasSignature(std::string_view bytes);

// The expanded length the header announces; false when there is no full header.
bool announcedLength(std::string_view bytes, std::uint32_t &length);

// Expands a whole SZDD image into `out`. Returns the expanded size or ReadError /
// UnknownAlgorithm. The output never grows past the announced length, and data
// that holds more or less than the announced length is ReadError.
std::int64_t expand(std::string_view compressed, std::string &out);

// Compresses `data` (at most 4 GiB - 1 bytes) into an SZDD image; `missingChar` is
// stored in the header as the last character of the original name.
std::string compress(std::string_view data, char missingChar = 0);

// Expands the file `source` into `target` through a temporary file that replaces
// the target only when everything was written, so a failure never destroys an
// existing target. Returns the expanded size or an ErrorCode.
std::int64_t expandFile(const QString &source, const QString &target);

// Compresses the file `source` into `target` (written the same safe way).
// False on any failure.
bool compressFile(const QString &source, const QString &target, char missingChar = 0);

} // namespace velmar::szdd
