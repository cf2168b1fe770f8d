/*
 * Converts one puzzle piece to and from a fixed run of int32 values through the binary reader and
 * writer. Read and Write must keep the same order, and the count between the leading values and
 * the side lists sets how many entries follow.
 */
#include "formats/PieceRecord.h"

#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"

bool klPieceRecord::Read(klBinaryReader& reader)
{
    std::int32_t* const leading[] = {&id, &maskX, &maskY, &x, &y, &homeX, &homeY, &cellW, &cellH,
                                     &bitmapHomeX, &bitmapHomeY, &bitmapW, &bitmapH, &tray};
    for (std::int32_t* value : leading)
        reader.ReadInt32(*value);
    tray = tray == 1 ? 1 : 2;

    std::int32_t count = 0;
    if (!reader.ReadInt32(count))
        return false;
    // Checked before the lists are sized, so a negative or huge count never becomes an allocation;
    // 21 fails, 0 gives empty lists.
    if (count < 0 || count > MaxSides) {
        reader.Fail();
        return false;
    }
    neighbours.assign(std::size_t(count), -1);
    connected.assign(std::size_t(count), false);
    for (std::int32_t& neighbour : neighbours)
        reader.ReadInt32(neighbour);
    for (std::size_t side = 0; side < connected.size(); ++side) {
        std::int32_t flag = 0;
        reader.ReadInt32(flag);
        connected[side] = flag != 0;
    }
    reader.ReadInt32(rightEdge);
    return reader.ReadInt32(bottomEdge);
}

void klPieceRecord::Write(klBinaryWriter& writer) const
{
    // Checked before anything is written, because one stored count serves both lists.
    if (neighbours.size() != connected.size() || neighbours.size() > std::size_t(MaxSides)) {
        writer.Fail();
        return;
    }
    for (std::int32_t value : {id, maskX, maskY, x, y, homeX, homeY, cellW, cellH, bitmapHomeX, bitmapHomeY,
                               bitmapW, bitmapH, tray})
        writer.WriteInt32(value);
    writer.WriteInt32(std::int32_t(neighbours.size()));
    for (std::int32_t neighbour : neighbours)
        writer.WriteInt32(neighbour);
    for (bool flag : connected)
        writer.WriteInt32(flag ? 1 : 0);
    writer.WriteInt32(rightEdge);
    writer.WriteInt32(bottomEdge);
}
