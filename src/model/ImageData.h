#pragma once
// The bytes of a picture file and its image type, kept inside puzzles and templates so that a
// saved puzzle still has its picture when the original file is gone.
//
// In the puzzle file:  int32 image type | int32 byte count | the bytes

#include <cstdint>
#include <vector>

#include <wx/object.h>
#include <wx/string.h>

class klBinaryReader;
class klBinaryWriter;
class wxImage;
struct klImageDataBlock;

class klImageData : public wxObject
{
public:
    /// Image type numbers, used in code and in files.
    enum { kNone = -1, kBmp = 1, kTiff = 11, kGif = 13, kPng = 15, kJpeg = 17, kPcx = 21 };

    /// The image type of a file name from its extension (jpg, jpeg, gif, bmp, png, pcx, tif,
    /// tiff, any case); kNone for anything else.
    static int TypeFromPath(const wxString& path);

    /// Keeps the picture: a picture that is not JPEG is kept as the JPEG encoding of image when
    /// saveAsJpeg is on, otherwise (and always for JPEG) as the bytes of the file at path.
    bool Set(const wxString& path, int type, const wxImage& image, bool saveAsJpeg);
    bool Write(klBinaryWriter& out) const;
    /// Replaces the contents; false (contents unchanged) when the data is damaged.
    bool Read(klBinaryReader& in);
    /// The picture as the puzzle file's block, and back.
    klImageDataBlock ToBlock() const;
    void FromBlock(klImageDataBlock block);
    /// Decodes the kept bytes.
    bool Load(wxImage& image) const;

    int GetType() const { return m_type; }
    const std::vector<std::uint8_t>& GetBytes() const { return m_bytes; }
    bool IsEmpty() const { return m_bytes.empty(); }
    void Clear();

private:
    int m_type = kNone;
    std::vector<std::uint8_t> m_bytes;

    wxDECLARE_DYNAMIC_CLASS(klImageData);
};
