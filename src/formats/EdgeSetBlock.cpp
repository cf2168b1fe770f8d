/*
 * Writes and reads the edge images stored with a puzzle, and judges their sizes from the BMP
 * headers alone. Read checks the text and count first, then each record's length before its bytes,
 * and calls FitsCell last, because the cell size comes from the edges themselves. Failures are
 * recorded in the reader or writer, so one bad value fails the whole block and whatever the caller
 * reads or writes after it.
 */
#include "formats/EdgeSetBlock.h"

#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A record is at least its three int32 fields.
constexpr std::size_t kRecordHeaderBytes = 12;
// "BM", file header (14 bytes) and at least the width and height of the info header.
constexpr std::size_t kBmpMinBytes = 26;

// The caller must make sure that four bytes exist from at onwards; nothing is checked here.
std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::int32_t(std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
                        std::uint32_t(b[at + 3]) << 24);
}

bool ReadRecord(klBinaryReader& reader, klEdgeRecord& record)
{
    std::int32_t horizontal = 0;
    std::int32_t length = 0;
    if (!reader.ReadInt32(record.kind) || !reader.ReadInt32(horizontal) || !reader.ReadInt32(length))
        return false;
    if (length < 0 || length > klEdgeSetBlock::kMaxImageBytes || std::size_t(length) > reader.GetRemaining()) {
        reader.Fail();
        return false;
    }
    record.horizontal = horizontal != 0;
    if (!reader.ReadBytes(record.bmp, std::size_t(length)))
        return false;
    if (!klEdgeSetBlock::IsPlausibleBmp(record.bmp)) {
        reader.Fail();
        return false;
    }
    return true;
}

} // namespace

bool klEdgeSetBlock::Write(klBinaryWriter& writer) const
{
    // Failing before the first write keeps the whole block out of the stream, since a failed
    // writer ignores further calls. An oversized image found in the loop stops the output after
    // the edges before it.
    if (edges.size() > std::size_t(kMaxEdges))
        writer.Fail();
    writer.WriteString(size);
    writer.WriteString(name);
    writer.WriteInt32(std::int32_t(edges.size()));
    for (const klEdgeRecord& edge : edges) {
        if (edge.bmp.size() > std::size_t(kMaxImageBytes))
            writer.Fail();
        writer.WriteInt32(edge.kind);
        writer.WriteInt32(edge.horizontal ? 1 : 0);
        writer.WriteInt32(std::int32_t(edge.bmp.size()));
        writer.WriteBytes(edge.bmp);
    }
    return writer.IsOk();
}

bool klEdgeSetBlock::Read(klBinaryReader& reader)
{
    *this = klEdgeSetBlock();
    std::int32_t count = 0;
    bool ok = reader.ReadString(size, kMaxTextBytes) && reader.ReadString(name, kMaxTextBytes) &&
              reader.ReadInt32(count);
    // Each edge needs at least 12 bytes, so a count of 100 with fewer than 1200 bytes left is
    // refused before resize allocates the records.
    if (ok && (count < 0 || count > kMaxEdges || std::size_t(count) * kRecordHeaderBytes > reader.GetRemaining())) {
        reader.Fail();
        ok = false;
    }
    if (ok) {
        edges.resize(std::size_t(count));
        for (klEdgeRecord& edge : edges) {
            if (!ReadRecord(reader, edge)) {
                ok = false;
                break;
            }
        }
    }
    if (ok && !FitsCell()) {
        reader.Fail();
        ok = false;
    }
    // Drops the edges read before the failure, so no half-filled block remains.
    if (!ok)
        *this = klEdgeSetBlock();
    return ok;
}

bool klEdgeSetBlock::IsPlausibleBmp(const std::vector<std::uint8_t>& bmp)
{
    std::int32_t width, height;
    return GetBmpSize(bmp, width, height);
}

bool klEdgeSetBlock::GetBmpSize(const std::vector<std::uint8_t>& bmp, std::int32_t& width, std::int32_t& height)
{
    if (bmp.size() < kBmpMinBytes || bmp[0] != 'B' || bmp[1] != 'M')
        return false;
    const std::int32_t headerSize = Int32At(bmp, 14);
    std::int32_t w, h;
    if (headerSize == 12) {
        // The old OS/2 header keeps its sizes as two 16-bit values.
        w = bmp[18] | bmp[19] << 8;
        h = bmp[20] | bmp[21] << 8;
    } else {
        w = Int32At(bmp, 18);
        h = Int32At(bmp, 22);
    }
    // A negative height marks a top-down picture; its size is the absolute value.
    const long long absH = std::llabs(static_cast<long long>(h));
    // h was widened before llabs because the lowest int32 has no positive int32 counterpart.
    if (w <= 0 || w > kMaxImageSide || absH <= 0 || absH > kMaxImageSide)
        return false;
    width = w;
    height = std::int32_t(absH);
    return true;
}

bool klEdgeSetBlock::FitsSlot(std::int32_t length, std::int32_t breadth, std::int32_t cell)
{
    // An edge may be longer than its cell but not broader: for a cell of 100 the limits are 200 -
    // 50 = 150 along the side and 100 across.
    return length > 0 && breadth > 0 && length <= 2 * cell - cell / 2 && breadth <= cell;
}

std::int32_t klEdgeSetBlock::GetCellSize() const
{
    std::int32_t width = 0, height = 0;
    for (const klEdgeRecord& edge : edges) {
        if (edge.horizontal)
            return GetBmpSize(edge.bmp, width, height) ? width : 0;
    }
    return 0;
}

bool klEdgeSetBlock::FitsCell() const
{
    const bool anyHorizontal =
        std::any_of(edges.begin(), edges.end(), [](const klEdgeRecord& edge) { return edge.horizontal; });
    // Without a horizontal edge there is no width to take the cell from, so the largest cell sets
    // the limits: 1536 long and 1024 broad.
    const std::int32_t cell = anyHorizontal ? GetCellSize() : kMaxCellSize;
    if (cell <= 0 || cell > kMaxCellSize)
        return false;
    std::int64_t pixels = 0;
    for (const klEdgeRecord& edge : edges) {
        std::int32_t width = 0, height = 0;
        if (!GetBmpSize(edge.bmp, width, height))
            return false;
        // A vertical edge runs along its height, so its width is the breadth.
        const bool fits = edge.horizontal ? FitsSlot(width, height, cell) : FitsSlot(height, width, cell);
        pixels += std::int64_t(width) * height;
        if (!fits || pixels > kMaxTotalPixels)
            return false;
    }
    return true;
}
