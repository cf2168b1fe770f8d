#pragma once
// The edge-set block of a puzzle file: the shapes a saved puzzle was cut with, so that it can be
// reopened even when the puzzle library on disk has changed.
//
//   string  size key of the edge set (the "Puzzle/PieceSize" value it answers to)
//   string  name of the edge set
//   int32   edge count: horizontal plus vertical edges
//   edge record, edge-count times: every horizontal edge in list order, then every vertical one
//
// Edge record:
//   int32   kind: 0 plain, 2 toothed
//   int32   horizontal: 1 horizontal, 0 vertical (any non-zero value reads as horizontal)
//   int32   N, the byte length of the image
//   N bytes a complete BMP file of the edge image (black strokes on white; no mask)
//
// The cell size is not stored: it is the width of the first horizontal edge image. Every edge
// must fit the slot of that cell, which the reader checks on the BMP headers before anything is
// decoded, so a small file cannot declare gigabytes of edge pixels.

#include <cstdint>
#include <string>
#include <vector>

class klBinaryReader;
class klBinaryWriter;

struct klEdgeRecord {
    std::int32_t kind = 0;
    bool horizontal = true;
    /// A complete BMP file.
    std::vector<std::uint8_t> bmp;
};

struct klEdgeSetBlock {
    // Limits a damaged or hostile file cannot get past: far above anything the game writes.
    static constexpr std::size_t kMaxTextBytes = 4096;
    static constexpr std::int32_t kMaxEdges = 1024;
    static constexpr std::int32_t kMaxImageBytes = 16 * 1024 * 1024;
    static constexpr std::int32_t kMaxImageSide = 4096;
    static constexpr std::int32_t kMaxCellSize = 1024;
    /// All edge images of a block together; the shipped sets hold well under a million.
    static constexpr std::int64_t kMaxTotalPixels = 16 * 1024 * 1024;

    std::string size;
    std::string name;
    /// Horizontal edges first, then vertical ones, as in the file.
    std::vector<klEdgeRecord> edges;

    /// Writes the block; false when the writer failed (a short write) or a record cannot be stored.
    bool Write(klBinaryWriter& writer) const;
    /// Reads a block, checking every count and length first; on failure the block is left empty
    /// and the reader is marked failed.
    bool Read(klBinaryReader& reader);

    /// True when the bytes start like a BMP file whose picture is no larger than kMaxImageSide
    /// each way, so that decoding it cannot be tricked into a huge allocation.
    static bool IsPlausibleBmp(const std::vector<std::uint8_t>& bmp);
    /// The size a plausible BMP declares; false (sizes untouched) for any other bytes.
    static bool GetBmpSize(const std::vector<std::uint8_t>& bmp, std::int32_t& width, std::int32_t& height);
    /// Whether an edge image of that length (along its side) and breadth stays inside the slot of
    /// every piece of the given cell size it is drawn for.
    static bool FitsSlot(std::int32_t length, std::int32_t breadth, std::int32_t cell);

    /// The cell size: the width of the first horizontal edge image, 0 when there is none.
    std::int32_t GetCellSize() const;
    /// True when every edge fits the slot of the cell size (of at most kMaxCellSize; without a
    /// horizontal edge, of that size) and all edges together stay within kMaxTotalPixels.
    bool FitsCell() const;
};
