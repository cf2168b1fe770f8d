/*
 * Moves an embedded picture between a binary stream and memory, with reading and writing held to
 * the same size limit.
 */
#include "formats/ImageDataBlock.h"

#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"

bool klImageDataBlock::IsKnownType(std::int32_t type)
{
    switch (type) {
    case 1: case 11: case 13: case 15: case 17: case 21:
        return true;
    default:
        return false;
    }
}

bool klImageDataBlock::Read(klBinaryReader& reader)
{
    std::int32_t count = 0;
    if (!reader.ReadInt32(type) || !reader.ReadInt32(count))
        return false;
    if (!IsKnownType(type) || count <= 0 || std::size_t(count) > MaxBytes) {
        // The reader is failed as well, not just this call.
        reader.Fail();
        return false;
    }
    return reader.ReadBytes(bytes, std::size_t(count));
}

void klImageDataBlock::Write(klBinaryWriter& writer) const
{
    // Checked before the first write, so a refused picture leaves no half block.
    if (bytes.size() > MaxBytes) {
        writer.Fail();
        return;
    }
    writer.WriteInt32(type);
    writer.WriteInt32(std::int32_t(bytes.size()));
    writer.WriteBytes(bytes);
}
