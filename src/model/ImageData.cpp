/*
 * Keeps a picture as encoded bytes plus an image type, and decodes it only on request. Set fills
 * the pair from a file or by encoding an image in memory, and Load turns it back into pixels.
 * Writing and reading pass through a klImageDataBlock, which carries the same pair.
 */
#include "model/ImageData.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"
#include "formats/ImageDataBlock.h"
#include "formats/PictureSize.h"
#include "library/LibraryFiles.h"

wxIMPLEMENT_DYNAMIC_CLASS(klImageData, wxObject);

namespace {

bool ReadWholeFile(const wxString& path, std::vector<std::uint8_t>& bytes)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    // Empty files and failed length queries stop here, as do files above the block's limit, before
    // any memory is reserved for them.
    if (length <= 0 || std::uint64_t(length) > klImageDataBlock::MaxBytes)
        return false;
    std::vector<std::uint8_t> read(static_cast<std::size_t>(length));
    if (file.Read(read.data(), read.size()) != read.size())
        return false;
    // Swapped in only after a complete read, so a short read leaves the caller's bytes alone.
    bytes.swap(read);
    return true;
}

bool EncodeJpeg(const wxImage& image, std::vector<std::uint8_t>& bytes)
{
    wxMemoryOutputStream out;
    if (!image.IsOk() || !image.SaveFile(out, wxBITMAP_TYPE_JPEG))
        return false;
    bytes.resize(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    return !bytes.empty();
}

} // namespace

int klImageData::TypeFromPath(const wxString& path)
{
    // The image type numbers of our files are wx's bitmap type numbers.
    const wxBitmapType type = klImageTypeFromName(path);
    return type == wxBITMAP_TYPE_INVALID ? kNone : int(type);
}

bool klImageData::Set(const wxString& path, int type, const wxImage& image, bool saveAsJpeg)
{
    m_type = type;
    if (type == kNone)
        return false;
    // The re-encoding is kept in memory: there is no need for a temporary file.
    std::vector<std::uint8_t> bytes;
    // A PNG with saveAsJpeg on is encoded from image and its type becomes 17; with it off, the
    // file's bytes and type 15 are kept. JPEG files are never encoded again, which would lose
    // quality.
    if (type != kJpeg && saveAsJpeg) {
        if (EncodeJpeg(image, bytes))
            m_type = kJpeg;
    } else {
        // A failed read needs no check here: bytes stays empty, and the final test reports it.
        ReadWholeFile(path, bytes);
    }
    m_bytes.swap(bytes);
    return !m_bytes.empty();
}

bool klImageData::Write(klBinaryWriter& out) const
{
    ToBlock().Write(out);
    return out.IsOk();
}

bool klImageData::Read(klBinaryReader& in)
{
    // Read into a local block first, so damaged data cannot half replace the picture.
    klImageDataBlock block;
    if (!block.Read(in))
        return false;
    FromBlock(std::move(block));
    return true;
}

klImageDataBlock klImageData::ToBlock() const
{
    klImageDataBlock block;
    block.type = m_type;
    block.bytes = m_bytes;
    return block;
}

void klImageData::FromBlock(klImageDataBlock block)
{
    m_type = block.type;
    m_bytes = std::move(block.bytes);
}

bool klImageData::Load(wxImage& image) const
{
    // The size limit is checked on the encoded bytes, before decoding allocates the full image.
    if (m_bytes.empty() || m_type == kNone || !klIsPictureWithinLimit(m_bytes, m_type))
        return false;
    wxMemoryInputStream in(m_bytes.data(), m_bytes.size());
    wxLogNull quiet;  // the caller tells the player in the game's words
    return image.LoadFile(in, wxBitmapType(m_type)) && image.IsOk();
}

void klImageData::Clear()
{
    m_type = kNone;
    m_bytes.clear();
}
