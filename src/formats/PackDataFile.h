#pragma once
// The data file of an image pack (".gwj"): for every picture of the pack's index (PackIndex.h)
// a full-size JPEG and a small JPEG thumbnail, each scrambled with the file's key
// (PackKeyStream.h). A pack may hold a thousand large pictures, so the file is never read whole:
// the reader seeks to what it needs and copies a picture out in pieces.
//
// All integers little-endian.
//   header     u32 | u16 version | u16 oldest version able to read it | u32 | u32 key |
//              u32 check value | u32 offset of the picture directory | u32 extra (version >= 512)
//   directory  u16 count | u16 | count x u32 offset of a picture record (0 = none)
//   record     u16 picture id | block 1 (the full-size picture) | block 2 (the thumbnail)
//   block      u16 | u32 | u32 length L; when L > 0: u16 start s, L scrambled bytes (a JPEG file)
//
// A file is ours only when its key is at least 1 and its check value is one the key allows.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class klPackKeyStream;
class wxInputStream;
class wxOutputStream;

enum class klPackPicturePart
{
    FullSize,   ///< block 1
    Thumbnail,  ///< block 2
};

class klPackDataFile
{
public:
    /// in must be seekable and know its length (a file or a memory stream); it must outlive this.
    explicit klPackDataFile(wxInputStream& in) : m_in(in) {}

    /// Reads and tests the header and reads the directory. False for another kind of file, an
    /// unknown version, a key or check value that is not ours, or a directory beyond the end.
    bool ReadHeader();

    std::uint16_t GetVersion() const { return m_version; }
    std::uint32_t GetKey() const { return m_key; }

    /// Copies one part of picture id, unscrambled, to out. False (out may have received part of
    /// the picture) when the file has no such picture, the part is empty or runs past the end.
    bool CopyPicture(std::uint16_t id, klPackPicturePart part, wxOutputStream& out);
    /// The same into memory, refusing parts larger than maxBytes before anything is allocated.
    bool ReadPicture(std::uint16_t id, klPackPicturePart part, std::vector<std::uint8_t>& bytes,
                     std::size_t maxBytes);

private:
    struct Block
    {
        std::uint64_t dataOffset = 0;  ///< where the scrambled bytes start
        std::uint32_t length = 0;
        std::uint16_t start = 0;
    };

    bool ReadDirectory(std::uint32_t offset);
    /// The record of picture id: found from slot min(count, id) - 1 down to slot 0.
    std::uint64_t FindRecord(std::uint16_t id) const;
    bool FindBlock(std::uint16_t id, klPackPicturePart part, Block& block);
    bool ReadBlockHeader(std::uint64_t offset, Block& block);
    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t count);
    template<typename T> bool ReadValueAt(std::uint64_t offset, T& value);

    wxInputStream& m_in;
    std::uint64_t m_size = 0;
    std::uint16_t m_version = 0;
    std::uint32_t m_key = 0;
    std::shared_ptr<const klPackKeyStream> m_keys;
    std::size_t m_slotCount = 0;
    /// (picture id, directory slot) of every record the directory points at, sorted.
    std::vector<std::pair<std::uint16_t, std::uint32_t>> m_records;
    std::vector<std::uint32_t> m_offsets;
};

/// Writes a data file: a header to be completed, then one record per picture, then the
/// directory, then the header again with the directory's place. out must be seekable.
class klPackDataWriter
{
public:
    klPackDataWriter(wxOutputStream& out, std::uint32_t key, std::uint16_t version = 512,
                     std::uint16_t oldestVersion = 256);

    /// Appends the record of picture id at the next directory slot. A reader looks for picture
    /// id N from slot N - 1 down, so the pictures are best numbered 1, 2, 3, ... in order.
    void AddPicture(std::uint16_t id, const std::vector<std::uint8_t>& fullSize,
                    const std::vector<std::uint8_t>& thumbnail);
    /// Writes the directory and completes the header; false when anything failed to write.
    bool Finish();

private:
    void WriteHeader(std::uint32_t directoryOffset);
    void WriteBlock(const std::vector<std::uint8_t>& bytes);

    wxOutputStream& m_out;
    std::uint32_t m_key;
    std::uint16_t m_version;
    std::uint16_t m_oldestVersion;
    std::shared_ptr<const klPackKeyStream> m_keys;
    std::vector<std::uint32_t> m_slots;
    std::uint16_t m_nextStart = 0;
    bool m_failed = false;
};
