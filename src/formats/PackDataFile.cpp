/*
 * Reads and writes a pack of scrambled pictures: a header, then records holding an id, a full-size
 * block and a thumbnail block, then a directory of record offsets. Reading starts with ReadHeader,
 * which sets the file size, key stream and sorted index that the picture calls rely on. For
 * writing, the constructor puts down a provisional header, AddPicture appends records, and Finish
 * adds the directory and rewrites the header with its position. Write errors gather in one flag
 * that decides what Finish returns.
 */
#include "formats/PackDataFile.h"

#include <algorithm>
#include <limits>
#include <wx/stream.h>

#include "formats/BinaryWriter.h"
#include "formats/PackIndex.h"
#include "formats/PackKeyStream.h"

namespace {

// From this version on the header ends with one more u32, making it 28 bytes; the reader needs
// only the first 24.
constexpr std::uint16_t kExtraFieldVersion = 512;
constexpr std::size_t kShortHeaderBytes = 24;
constexpr std::size_t kCopyChunk = 64 * 1024;
/// u16, u32, u32 length; the start position follows only when the length is not 0.
constexpr std::uint64_t kBlockHeaderBytes = 10;

std::uint32_t LittleEndian(const std::uint8_t* b, std::size_t count)
{
    // Bytes are taken from the last down: 0x34 0x12 gives 0x1234. The result has room for four.
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | b[i];
    return value;
}

} // namespace

bool klPackDataFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t count)
{
    // Written as a subtraction because offset + count could wrap round and pass.
    if (offset > m_size || count > m_size - offset)
        return false;
    if (m_in.SeekI(wxFileOffset(offset)) == wxInvalidOffset)
        return false;
    m_in.Read(buffer, count);
    return m_in.LastRead() == count;
}

template<typename T> bool klPackDataFile::ReadValueAt(std::uint64_t offset, T& value)
{
    std::uint8_t bytes[sizeof(T)];
    if (!ReadAt(offset, bytes, sizeof bytes))
        return false;
    value = T(LittleEndian(bytes, sizeof bytes));
    return true;
}

bool klPackDataFile::ReadHeader()
{
    const wxFileOffset length = m_in.GetLength();
    if (length == wxInvalidOffset || length < 0)
        return false;
    m_size = std::uint64_t(length);
    std::uint8_t header[kShortHeaderBytes];
    if (!ReadAt(0, header, sizeof header))
        return false;
    m_version = std::uint16_t(LittleEndian(header + 4, 2));
    const std::uint16_t oldestVersion = std::uint16_t(LittleEndian(header + 6, 2));
    m_key = LittleEndian(header + 12, 4);
    const std::uint32_t check = LittleEndian(header + 16, 4);
    const std::uint32_t directory = LittleEndian(header + 20, 4);
    if (!klPackIndex::IsReadableVersion(m_version, oldestVersion) || m_key == 0 ||
        !klPackKeyStream::IsCheckValue(m_key, check))
        return false;
    m_keys = klGetPackKeyStream(m_key);
    return ReadDirectory(directory);
}

bool klPackDataFile::ReadDirectory(std::uint32_t offset)
{
    std::uint16_t count = 0;
    // Reading the count has shown that offset lies inside the file, so the subtraction cannot
    // wrap. Three slots need 4 + 12 = 16 bytes.
    if (!ReadValueAt(offset, count) || m_size - offset < 4 + std::uint64_t(count) * 4)
        return false;
    std::vector<std::uint8_t> bytes(std::size_t(count) * 4);
    if (count > 0 && !ReadAt(offset + 4, bytes.data(), bytes.size()))
        return false;
    m_slotCount = count;
    m_offsets.assign(count, 0);
    m_records.clear();
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        const std::uint32_t record = LittleEndian(&bytes[slot * 4], 4);
        std::uint16_t id = 0;
        // A slot pointing past the end holds no picture.
        if (record == 0 || !ReadValueAt(record, id))
            continue;
        m_offsets[slot] = record;
        m_records.emplace_back(id, slot);
    }
    // Sorted by id, then slot, the order the binary search in FindRecord depends on.
    std::sort(m_records.begin(), m_records.end());
    return true;
}

std::uint64_t klPackDataFile::FindRecord(std::uint16_t id) const
{
    // Walking down from slot min(count, id) - 1, the first record with the id is the one in the
    // highest slot below that bound; looked up by id, not walked, so that a hostile directory of
    // 65535 slots costs no more than a real one.
    const std::size_t first = std::min<std::size_t>(m_slotCount, id);
    if (first == 0)
        return 0;
    // With 10 slots and id 5 the bound is slot 4: given (5,2) and (5,7) the search stops at (5,7),
    // and the entry before it, slot 2, is the answer.
    const auto bound = std::upper_bound(m_records.begin(), m_records.end(),
                                        std::make_pair(id, std::uint32_t(first - 1)));
    if (bound == m_records.begin() || std::prev(bound)->first != id)
        return 0;
    return m_offsets[std::prev(bound)->second];
}

bool klPackDataFile::ReadBlockHeader(std::uint64_t offset, Block& block)
{
    std::uint8_t header[kBlockHeaderBytes];
    if (!ReadAt(offset, header, sizeof header))
        return false;
    block.length = LittleEndian(header + 6, 4);
    block.dataOffset = offset + kBlockHeaderBytes;
    // An empty block has no start position, so dataOffset already points just past it.
    if (block.length == 0)
        return true;
    if (!ReadValueAt(block.dataOffset, block.start))
        return false;
    block.dataOffset += 2;
    return block.dataOffset <= m_size && block.length <= m_size - block.dataOffset;
}

bool klPackDataFile::FindBlock(std::uint16_t id, klPackPicturePart part, Block& block)
{
    const std::uint64_t record = FindRecord(id);
    if (record == 0 || !m_keys || !ReadBlockHeader(record + 2, block))
        return false;
    // The thumbnail's block begins right where the full-size data ends. For a record at 1000 the
    // first header is at 1002 and its data at 1014; with 300 bytes of data the thumbnail's header
    // is at 1314.
    if (part == klPackPicturePart::Thumbnail &&
        !ReadBlockHeader(block.dataOffset + (block.length > 0 ? block.length : 0), block))
        return false;
    return block.length > 0;
}

bool klPackDataFile::CopyPicture(std::uint16_t id, klPackPicturePart part, wxOutputStream& out)
{
    Block block;
    if (!FindBlock(id, part, block))
        return false;
    std::vector<std::uint8_t> chunk(std::min<std::size_t>(kCopyChunk, block.length));
    // 150000 bytes go out as 65536, 65536 and 18928. Chunks already written stay in out when a
    // later one fails.
    for (std::size_t done = 0; done < block.length; done += chunk.size()) {
        chunk.resize(std::min<std::size_t>(chunk.size(), block.length - done));
        if (!ReadAt(block.dataOffset + done, chunk.data(), chunk.size()))
            return false;
        // Passing done keeps the key stream in step across chunks, as if the block were
        // unscrambled in one call.
        m_keys->Apply(chunk.data(), chunk.size(), block.start, done);
        out.Write(chunk.data(), chunk.size());
        if (out.LastWrite() != chunk.size())
            return false;
    }
    return true;
}

bool klPackDataFile::ReadPicture(std::uint16_t id, klPackPicturePart part, std::vector<std::uint8_t>& bytes,
                                 std::size_t maxBytes)
{
    Block block;
    if (!FindBlock(id, part, block) || block.length > maxBytes)
        return false;
    bytes.resize(block.length);
    if (!ReadAt(block.dataOffset, bytes.data(), bytes.size()))
        return false;
    m_keys->Apply(bytes.data(), bytes.size(), block.start);
    return true;
}

klPackDataWriter::klPackDataWriter(wxOutputStream& out, std::uint32_t key, std::uint16_t version,
                                   std::uint16_t oldestVersion)
    : m_out(out), m_key(key), m_version(version), m_oldestVersion(oldestVersion), m_keys(klGetPackKeyStream(key))
{
    // Holds the place until Finish knows the directory's offset.
    WriteHeader(0);
}

void klPackDataWriter::WriteHeader(std::uint32_t directoryOffset)
{
    klBinaryWriter writer(m_out);
    writer.WriteUInt32(0);
    writer.WriteUInt16(m_version);
    writer.WriteUInt16(m_oldestVersion);
    writer.WriteUInt32(0);
    writer.WriteUInt32(m_key);
    writer.WriteUInt32(klPackKeyStream::MakeCheckValue(m_key));
    writer.WriteUInt32(directoryOffset);
    if (m_version >= kExtraFieldVersion)
        writer.WriteUInt32(0);
    m_failed |= !writer.IsOk();
}

void klPackDataWriter::WriteBlock(const std::vector<std::uint8_t>& bytes)
{
    klBinaryWriter writer(m_out);
    writer.WriteUInt16(0);
    writer.WriteUInt32(0);
    writer.WriteUInt32(std::uint32_t(bytes.size()));
    if (!bytes.empty()) {
        std::vector<std::uint8_t> scrambled(bytes);
        m_keys->Apply(scrambled.data(), scrambled.size(), m_nextStart);
        writer.WriteUInt16(m_nextStart);
        writer.WriteBytes(scrambled);
        // The next block carries on where this one stopped in the key table, wrapping at its size.
        // Each block stores its own start, so it can be read without the ones before it.
        m_nextStart = std::uint16_t((m_nextStart + bytes.size()) % klPackKeyStream::kTableSize);
    }
    m_failed |= !writer.IsOk();
}

void klPackDataWriter::AddPicture(std::uint16_t id, const std::vector<std::uint8_t>& fullSize,
                                  const std::vector<std::uint8_t>& thumbnail)
{
    const wxFileOffset offset = m_out.TellO();
    // Offsets are stored as u32 and the slot count as u16. The header comes first, so a record can
    // never start at 0, and a negative position means the stream cannot tell where it is.
    if (offset <= 0 || std::uint64_t(offset) > std::numeric_limits<std::uint32_t>::max() ||
        m_slots.size() == std::numeric_limits<std::uint16_t>::max() ||
        fullSize.size() > std::numeric_limits<std::uint32_t>::max()) {
        m_failed = true;
        return;
    }
    // FindRecord considers only slots below the id, so at most id - 1 pictures may come before
    // this one: ids 1, 2, 3 added in that order are all found.
    m_slots.push_back(std::uint32_t(offset));
    klBinaryWriter writer(m_out);
    writer.WriteUInt16(id);
    m_failed |= !writer.IsOk();
    WriteBlock(fullSize);
    WriteBlock(thumbnail);
}

bool klPackDataWriter::Finish()
{
    const wxFileOffset directory = m_out.TellO();
    if (m_failed || directory <= 0 || std::uint64_t(directory) > std::numeric_limits<std::uint32_t>::max())
        return false;
    klBinaryWriter writer(m_out);
    writer.WriteUInt16(std::uint16_t(m_slots.size()));
    writer.WriteUInt16(0);
    for (std::uint32_t offset : m_slots)
        writer.WriteUInt32(offset);
    const wxFileOffset end = m_out.TellO();
    // The stream must be seekable and begin at the pack's first byte. The second header is as long
    // as the first, so it replaces it without touching the records.
    if (!writer.IsOk() || m_out.SeekO(0) == wxInvalidOffset)
        return false;
    WriteHeader(std::uint32_t(directory));
    return !m_failed && m_out.SeekO(end) != wxInvalidOffset;
}
