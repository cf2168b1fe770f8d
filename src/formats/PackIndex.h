#pragma once
// The index file of an image pack (".gwi"): the pack's name, its series, its sources and the list
// of its pictures. The pictures themselves are in the data file of the same base name (".gwj",
// PackDataFile.h).
//
// All integers little-endian. Strings are scrambled with the file's key (PackKeyStream.h):
//   counted string  u16 length n; when n > 0: u16 start s, n scrambled bytes
//   fixed string    u16 start s, 4 scrambled bytes
//
//   header         u32 magic 0x93B467D3 | u16 version | u16 oldest version able to read it |
//                  u16 | u16 | u32 | u32 key | u32 offset of the pack block | u32 offset of the
//                  series block | u32 offset of the source table | u32 offset of the picture table |
//                  u32 extra (version >= 512 only)
//   pack block     id (fixed before version 512, counted from 512 on) | u32 | counted name |
//                  counted text
//   series block   u16 | u16 sequence number | u32 | counted | counted
//   source table   u16 count; per source: fixed code | u32 | five counted strings
//   picture table  u16 count; per picture: u16 id | counted name | counted | u32 | u32 |
//                  fixed source code | counted | counted description | u16 | u32 | u32 |
//                  u32 | u32 (version >= 512 only; older files repeat the two before)
//
// The fields this game does not use are kept under neutral names so that a pack survives a read
// and a write unchanged.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class wxOutputStream;

struct klPackSourceEntry
{
    std::string code;  ///< four characters
    std::uint32_t number = 0;
    std::array<std::string, 5> texts;
};

struct klPackImageEntry
{
    std::uint16_t id = 0;  ///< the picture's record in the data file
    std::string name;      ///< also the name of its thumbnail file
    std::string text;
    std::uint32_t values[2] = {};
    std::string sourceCode;  ///< four characters
    std::string note;
    std::string description;
    std::uint16_t flags = 0;
    std::uint32_t moreValues[4] = {};
    /// The source whose code equals sourceCode, else the first source; -1 without sources.
    int source = -1;
};

struct klPackIndex
{
    static constexpr std::uint32_t kMagic = 0x93B467D3;
    /// The newest layout this reader knows; a file is read when its version or the oldest
    /// version able to read it is not newer.
    static constexpr std::uint16_t kReaderVersion = 512;
    static constexpr std::uint16_t kOldestKnownVersion = 256;
    /// An index larger than this is not read (no real pack's index comes near it).
    static constexpr std::size_t kMaxFileBytes = 64u * 1024 * 1024;

    std::uint16_t version = kReaderVersion;
    std::uint16_t oldestVersion = kOldestKnownVersion;
    std::uint16_t headerWords[2] = {};
    std::uint32_t headerValue = 0;
    std::uint32_t key = 0;
    std::uint32_t extra = 0;

    std::string id;
    std::uint32_t packNumber = 0;
    std::string name;
    std::string text;

    std::uint16_t seriesNumber = 0;
    std::uint16_t sequenceNumber = 0;
    std::uint32_t seriesValue = 0;
    std::string seriesTexts[2];

    std::vector<klPackSourceEntry> sources;
    std::vector<klPackImageEntry> pictures;

    /// True when this reader understands a file of these versions.
    static bool IsReadableVersion(std::uint16_t version, std::uint16_t oldestVersion);
};

/// Reads an index from its bytes; every count and offset is checked against the bytes given.
/// False (index unspecified) for a damaged file, another kind of file or an unknown version.
bool klReadPackIndex(const std::uint8_t* data, std::size_t size, klPackIndex& index);
/// Writes index in the layout of its version, scrambled with its key. False when a list or
/// string is too long for the format, or the stream fails.
bool klWritePackIndex(const klPackIndex& index, wxOutputStream& out);
