/*
 * Converts a pack index between its stored bytes and a klPackIndex, in both directions. Reading
 * starts with the header, which yields the version, the key and four offsets; each block is then
 * parsed at its own offset, with StringReader unscrambling the strings, and the pictures are
 * linked to their sources last. Writing builds the blocks in memory first, because the header in
 * front of them needs their offsets. The version decides the same three layout differences on both
 * sides: the header's extra value, the form of the id and the last two values of a picture.
 */
#include "formats/PackIndex.h"

#include <limits>
#include <wx/mstream.h>

#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"
#include "formats/PackKeyStream.h"

namespace {

constexpr std::uint16_t kLongIdVersion = 512;
constexpr std::size_t kFixedLength = 4;
// The header fields of a version below 512 added up: 4 + 2 + 2 + 2 + 2 + 4 + 4, and four offsets
// of 4 bytes, make 36. Every offset written depends on this matching what klWritePackIndex puts
// out.
constexpr std::size_t kShortHeaderBytes = 36;

// Holds references only, so the reader and the key stream must outlive it. Strings are taken from
// the reader's current position, so calls must follow the order of the fields in the file.
class StringReader
{
public:
    StringReader(klBinaryReader& in, const klPackKeyStream& keys) : m_in(in), m_keys(keys) {}

    bool Counted(std::string& value)
    {
        std::uint16_t length = 0;
        if (!m_in.ReadUInt16(length))
            return false;
        value.clear();
        // An empty string ends after its length; trying to read a start position here would
        // swallow part of the next field.
        return length == 0 || Scrambled(value, length);
    }
    bool Fixed(std::string& value) { return Scrambled(value, kFixedLength); }

private:
    bool Scrambled(std::string& value, std::size_t length)
    {
        std::uint16_t start = 0;
        std::vector<std::uint8_t> bytes;
        if (!m_in.ReadUInt16(start) || !m_in.ReadBytes(bytes, length))
            return false;
        // Any stored start will do, as Apply reduces it modulo the table size: 1030 begins at
        // table byte 6.
        m_keys.Apply(bytes.data(), bytes.size(), start);
        value.assign(bytes.begin(), bytes.end());
        return true;
    }

    klBinaryReader& m_in;
    const klPackKeyStream& m_keys;
};

class StringWriter
{
public:
    StringWriter(klBinaryWriter& out, const klPackKeyStream& keys) : m_out(out), m_keys(keys) {}

    void Counted(const std::string& value)
    {
        // The length field has 16 bits, so a longer string would be stored with a cut length and a
        // reader would lose its place after it. Failing the writer makes klWritePackIndex return
        // false.
        if (value.size() > std::numeric_limits<std::uint16_t>::max()) {
            m_out.Fail();
            return;
        }
        m_out.WriteUInt16(std::uint16_t(value.size()));
        if (!value.empty())
            Scrambled(value);
    }
    void Fixed(std::string value)
    {
        // Pads with spaces or cuts to four characters: "ABCDE" is stored as "ABCD", and a shorter
        // code reads back with its padding.
        value.resize(kFixedLength, ' ');
        Scrambled(value);
    }

private:
    // Start positions walk round the table so that equal strings look different on disk.
    void Scrambled(const std::string& value)
    {
        const std::uint16_t start = m_nextStart;
        // This run keeps the old position and only the next one moves: ten bytes written from 1020
        // leave the next start at (1020 + 10 + 7) mod 1024 = 13.
        m_nextStart = std::uint16_t((m_nextStart + value.size() + 7) % klPackKeyStream::kTableSize);
        std::vector<std::uint8_t> bytes(value.begin(), value.end());
        m_keys.Apply(bytes.data(), bytes.size(), start);
        m_out.WriteUInt16(start);
        m_out.WriteBytes(bytes);
    }

    klBinaryWriter& m_out;
    const klPackKeyStream& m_keys;
    std::uint16_t m_nextStart = 0;
};

struct Offsets
{
    std::uint32_t pack = 0, series = 0, sources = 0, pictures = 0;
};

bool ReadHeader(klBinaryReader& in, klPackIndex& index, Offsets& offsets)
{
    std::uint32_t magic = 0;
    if (!in.ReadUInt32(magic) || magic != klPackIndex::kMagic || !in.ReadUInt16(index.version) ||
        !in.ReadUInt16(index.oldestVersion) ||
        !klPackIndex::IsReadableVersion(index.version, index.oldestVersion))
        return false;
    // The four offsets are only stored here; klReadPackIndex seeks to them later. Before version
    // 512 the extra value is not in the file, and index.extra keeps what it held.
    return in.ReadUInt16(index.headerWords[0]) && in.ReadUInt16(index.headerWords[1]) &&
           in.ReadUInt32(index.headerValue) && in.ReadUInt32(index.key) && in.ReadUInt32(offsets.pack) &&
           in.ReadUInt32(offsets.series) && in.ReadUInt32(offsets.sources) && in.ReadUInt32(offsets.pictures) &&
           (index.version < kLongIdVersion || in.ReadUInt32(index.extra));
}

bool ReadPackBlock(klBinaryReader& in, StringReader& strings, klPackIndex& index)
{
    const bool idRead = index.version < kLongIdVersion ? strings.Fixed(index.id) : strings.Counted(index.id);
    return idRead && in.ReadUInt32(index.packNumber) && strings.Counted(index.name) && strings.Counted(index.text);
}

bool ReadSeriesBlock(klBinaryReader& in, StringReader& strings, klPackIndex& index)
{
    return in.ReadUInt16(index.seriesNumber) && in.ReadUInt16(index.sequenceNumber) &&
           in.ReadUInt32(index.seriesValue) && strings.Counted(index.seriesTexts[0]) &&
           strings.Counted(index.seriesTexts[1]);
}

bool ReadSources(klBinaryReader& in, StringReader& strings, klPackIndex& index)
{
    std::uint16_t count = 0;
    if (!in.ReadUInt16(count))
        return false;
    // An index that is read into again must not keep its old entries; ReadPictures does the same
    // with its list.
    index.sources.clear();
    for (std::uint16_t i = 0; i < count; ++i) {
        klPackSourceEntry source;
        if (!strings.Fixed(source.code) || !in.ReadUInt32(source.number))
            return false;
        for (std::string& text : source.texts) {
            if (!strings.Counted(text))
                return false;
        }
        index.sources.push_back(std::move(source));
    }
    return true;
}

bool ReadPicture(klBinaryReader& in, StringReader& strings, std::uint16_t version, klPackImageEntry& picture)
{
    if (!in.ReadUInt16(picture.id) || !strings.Counted(picture.name) || !strings.Counted(picture.text) ||
        !in.ReadUInt32(picture.values[0]) || !in.ReadUInt32(picture.values[1]) ||
        !strings.Fixed(picture.sourceCode) || !strings.Counted(picture.note) ||
        !strings.Counted(picture.description) || !in.ReadUInt16(picture.flags) ||
        !in.ReadUInt32(picture.moreValues[0]) || !in.ReadUInt32(picture.moreValues[1]))
        return false;
    // An older record ends here and the next bytes belong to the following picture, so the last
    // two values are copied instead of read: 5 and 9 give 5, 9, 5, 9.
    if (version < kLongIdVersion) {
        picture.moreValues[2] = picture.moreValues[0];
        picture.moreValues[3] = picture.moreValues[1];
        return true;
    }
    return in.ReadUInt32(picture.moreValues[2]) && in.ReadUInt32(picture.moreValues[3]);
}

bool ReadPictures(klBinaryReader& in, StringReader& strings, klPackIndex& index)
{
    std::uint16_t count = 0;
    if (!in.ReadUInt16(count))
        return false;
    index.pictures.clear();
    for (std::uint16_t i = 0; i < count; ++i) {
        klPackImageEntry picture;
        if (!ReadPicture(in, strings, index.version, picture))
            return false;
        index.pictures.push_back(std::move(picture));
    }
    return true;
}

// Needs both lists complete, so it runs after all blocks are read. The first source with an equal
// code wins over later duplicates. With sources "AAAA" and "BBBB", a picture coded "BBBB" gets 1
// and one coded "CCCC" falls back to 0.
void LinkSources(klPackIndex& index)
{
    for (klPackImageEntry& picture : index.pictures) {
        picture.source = index.sources.empty() ? -1 : 0;
        for (std::size_t s = 0; s < index.sources.size(); ++s) {
            if (index.sources[s].code == picture.sourceCode) {
                picture.source = int(s);
                break;
            }
        }
    }
}

// Writes the four blocks and notes where each begins. out must write into body, because the
// offsets are taken from body's position. One StringWriter serves all blocks, so the start
// positions carry on from block to block.
void WriteBody(const klPackIndex& index, std::size_t headerBytes, klBinaryWriter& out, Offsets& offsets,
               wxMemoryOutputStream& body)
{
    const klPackKeyStream keys(index.key);
    StringWriter strings(out, keys);
    // Offsets count from the start of the file, while body starts after the header: the pack block
    // lands at 36, or at 40 from version 512 on.
    auto here = [&] { return std::uint32_t(headerBytes + std::size_t(body.TellO())); };

    offsets.pack = here();
    if (index.version < kLongIdVersion)
        strings.Fixed(index.id);
    else
        strings.Counted(index.id);
    out.WriteUInt32(index.packNumber);
    strings.Counted(index.name);
    strings.Counted(index.text);

    offsets.series = here();
    out.WriteUInt16(index.seriesNumber);
    out.WriteUInt16(index.sequenceNumber);
    out.WriteUInt32(index.seriesValue);
    strings.Counted(index.seriesTexts[0]);
    strings.Counted(index.seriesTexts[1]);

    offsets.sources = here();
    // klWritePackIndex has already refused lists of more than 65535 entries, so neither this cast
    // nor the one for the pictures cuts a count.
    out.WriteUInt16(std::uint16_t(index.sources.size()));
    for (const klPackSourceEntry& source : index.sources) {
        strings.Fixed(source.code);
        out.WriteUInt32(source.number);
        for (const std::string& text : source.texts)
            strings.Counted(text);
    }

    offsets.pictures = here();
    out.WriteUInt16(std::uint16_t(index.pictures.size()));
    for (const klPackImageEntry& picture : index.pictures) {
        out.WriteUInt16(picture.id);
        strings.Counted(picture.name);
        strings.Counted(picture.text);
        out.WriteUInt32(picture.values[0]);
        out.WriteUInt32(picture.values[1]);
        strings.Fixed(picture.sourceCode);
        strings.Counted(picture.note);
        strings.Counted(picture.description);
        out.WriteUInt16(picture.flags);
        out.WriteUInt32(picture.moreValues[0]);
        out.WriteUInt32(picture.moreValues[1]);
        if (index.version >= kLongIdVersion) {
            out.WriteUInt32(picture.moreValues[2]);
            out.WriteUInt32(picture.moreValues[3]);
        }
    }
}

} // namespace

// A newer file is still accepted when it declares that an older reader can cope: version 768 with
// oldest version 512 passes, 768 with 600 does not. Versions below 256 are refused whatever they
// declare.
bool klPackIndex::IsReadableVersion(std::uint16_t version, std::uint16_t oldestVersion)
{
    return version >= kOldestKnownVersion && (version <= kReaderVersion || oldestVersion <= kReaderVersion);
}

bool klReadPackIndex(const std::uint8_t* data, std::size_t size, klPackIndex& index)
{
    klBinaryReader in(data, size);
    Offsets offsets;
    if (!ReadHeader(in, index, offsets))
        return false;
    // The key is known only once the header is read. This pointer keeps the table alive for
    // strings, which holds just a reference to it.
    const std::shared_ptr<const klPackKeyStream> keys = klGetPackKeyStream(index.key);
    StringReader strings(in, *keys);
    // Seeking before each block means the blocks may lie in any order or have gaps between them.
    if (!in.SeekTo(offsets.pack) || !ReadPackBlock(in, strings, index) || !in.SeekTo(offsets.series) ||
        !ReadSeriesBlock(in, strings, index) || !in.SeekTo(offsets.sources) || !ReadSources(in, strings, index) ||
        !in.SeekTo(offsets.pictures) || !ReadPictures(in, strings, index))
        return false;
    LinkSources(index);
    return true;
}

bool klWritePackIndex(const klPackIndex& index, wxOutputStream& out)
{
    const std::size_t limit = std::numeric_limits<std::uint16_t>::max();
    if (!klPackIndex::IsReadableVersion(index.version, index.oldestVersion) || index.sources.size() > limit ||
        index.pictures.size() > limit)
        return false;
    const std::size_t headerBytes = kShortHeaderBytes + (index.version >= kLongIdVersion ? 4 : 0);
    wxMemoryOutputStream body;
    klBinaryWriter bodyWriter(body);
    Offsets offsets;
    WriteBody(index, headerBytes, bodyWriter, offsets, body);
    // Nothing has reached out so far, so a string too long for the format leaves the caller's
    // stream untouched.
    if (!bodyWriter.IsOk())
        return false;

    klBinaryWriter writer(out);
    writer.WriteUInt32(klPackIndex::kMagic);
    writer.WriteUInt16(index.version);
    writer.WriteUInt16(index.oldestVersion);
    writer.WriteUInt16(index.headerWords[0]);
    writer.WriteUInt16(index.headerWords[1]);
    writer.WriteUInt32(index.headerValue);
    writer.WriteUInt32(index.key);
    writer.WriteUInt32(offsets.pack);
    writer.WriteUInt32(offsets.series);
    writer.WriteUInt32(offsets.sources);
    writer.WriteUInt32(offsets.pictures);
    // These are the 4 bytes headerBytes allows for from version 512 on; both conditions must
    // change together.
    if (index.version >= kLongIdVersion)
        writer.WriteUInt32(index.extra);
    std::vector<std::uint8_t> bytes(body.GetSize());
    body.CopyTo(bytes.data(), bytes.size());
    writer.WriteBytes(bytes);
    return writer.IsOk();
}
