/*
 * Parses a puzzle template from bytes or from a path and reports the first thing that stops it.
 * The Load methods fetch bytes and hand them to the Read methods, and both of those start with
 * ReadHeaderFrom, so magic, version and kind are judged alike. Load checks the header on its own
 * first, then reads the file again as a whole.
 */
#include "formats/TemplateFile.h"

#include "formats/BinaryReader.h"
#include "formats/FileBytes.h"

#include <cstring>

namespace {

// The header is 33 bytes; reading more than this to learn a template's kind would be waste.
constexpr std::size_t HeaderBytes = 33;
// The picture starts after 33 header bytes and two int32 fields of 4 bytes each.
constexpr std::size_t MaxFileBytes = HeaderBytes + 8 + klImageDataBlock::MaxBytes;

klTemplateFileError ReadHeaderFrom(klBinaryReader& reader, klTemplateFile& file)
{
    std::string magic;
    if (!reader.ReadString(magic, std::strlen(klTemplateFile::Magic)) || magic != klTemplateFile::Magic)
        return klTemplateFileError::NotTemplate;
    // Bytes that end inside the header, say after 30, have the magic but no complete kind, so they
    // count as damaged.
    if (!reader.ReadDouble(file.version) || !reader.ReadInt32(file.kind))
        return klTemplateFileError::Damaged;
    return file.kind == 1 ? klTemplateFileError::None : klTemplateFileError::UnknownKind;
}

} // namespace

klTemplateFileError klTemplateFile::ReadHeader(const std::vector<std::uint8_t>& bytes)
{
    klBinaryReader reader(bytes);
    return ReadHeaderFrom(reader, *this);
}

klTemplateFileError klTemplateFile::Read(const std::vector<std::uint8_t>& bytes)
{
    klBinaryReader reader(bytes);
    // Clears the picture first, so that a reused object keeps no old one when the header is
    // refused.
    picture = klImageDataBlock();
    const klTemplateFileError header = ReadHeaderFrom(reader, *this);
    if (header != klTemplateFileError::None)
        return header;
    if (!picture.Read(reader)) {
        picture = klImageDataBlock();
        return klTemplateFileError::Damaged;
    }
    return klTemplateFileError::None;
}

klTemplateFileError klTemplateFile::LoadHeader(const wxString& path)
{
    std::vector<std::uint8_t> bytes;
    if (klReadFileStart(path, HeaderBytes, bytes) != klFileBytesResult::Ok)
        return klTemplateFileError::CannotOpen;
    return ReadHeader(bytes);
}

klTemplateFileError klTemplateFile::Load(const wxString& path)
{
    // A foreign file is refused on its first bytes, however large it is.
    const klTemplateFileError header = LoadHeader(path);
    if (header != klTemplateFileError::None)
        return header;
    std::vector<std::uint8_t> bytes;
    switch (klReadFileBytes(path, MaxFileBytes, bytes)) {
    case klFileBytesResult::Ok:
        return Read(bytes);
    case klFileBytesResult::TooLarge:
        return klTemplateFileError::Damaged;
    default:
        return klTemplateFileError::CannotOpen;
    }
}

std::int32_t klTemplateFile::GetTemplateType(const wxString& path)
{
    klTemplateFile file;
    const klTemplateFileError error = file.LoadHeader(path);
    // An unknown kind such as 2 is returned as 2.
    return error == klTemplateFileError::None || error == klTemplateFileError::UnknownKind ? file.kind : 0;
}
