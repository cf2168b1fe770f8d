#pragma once
// The picture kept inside puzzle files and templates: the bytes of a complete picture file and
// the number of its image type.
//
//   int32   image type (1 BMP, 11 TIFF, 13 GIF, 15 PNG, 17 JPEG, 21 PCX)
//   int32   byte count N
//   N bytes the picture file

#include <cstddef>
#include <cstdint>
#include <vector>

class klBinaryReader;
class klBinaryWriter;

struct klImageDataBlock
{
    /// Pictures larger than this are refused before anything is allocated.
    static constexpr std::size_t MaxBytes = 256u * 1024 * 1024;

    std::int32_t type = -1;
    std::vector<std::uint8_t> bytes;

    /// True for the image type numbers the game can decode.
    static bool IsKnownType(std::int32_t type);

    /// Reads the block; fails on an unknown type, an empty picture or a count beyond what is left.
    bool Read(klBinaryReader& reader);
    void Write(klBinaryWriter& writer) const;
};
