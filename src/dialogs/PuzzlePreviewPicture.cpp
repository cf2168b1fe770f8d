#include "dialogs/PuzzlePreviewPicture.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/log.h>

#include "library/PuzzleTemplate.h"
#include "library/PuzzleTemplateDocument.h"
#include "model/ImageData.h"
#include "formats/PictureSize.h"
#include "model/PuzzleGrid.h"
#include "model/TemporaryPicture.h"

namespace {

wxSize Times(const wxSize& size, double factor)
{
    return wxSize(int(size.x * factor), int(size.y * factor));
}

} // namespace

wxSize klPuzzlePreviewPicture::LargestPreviewSize(const wxSize& picture, double previewScale, const wxSize& display)
{
    const wxSize own = Times(picture, previewScale);
    const wxSize full = Times(klPuzzleGrid::GetCutPictureSize(picture, 100, display), previewScale);
    return wxSize(std::min(std::max(own.x, full.x), picture.x), std::min(std::max(own.y, full.y), picture.y));
}

bool klPuzzlePreviewPicture::Load(const wxString& path, double previewScale, const wxSize& display,
                                  const wxString& caption)
{
    m_image = wxImage();
    m_size = wxSize(0, 0);
    if (wxFileName(path).GetExt().Lower() != "klt")
        return Decode(path, klImageData::TypeFromPath(path), previewScale, display);

    klPuzzleTemplateDocument document;
    if (!document.LoadTemplate(path, caption))
        return false;
    const klImageData& data = document.GetTemplate()->GetPictureData();
    if (data.IsEmpty())
        return false;
    // The decoders read files; the copy goes when this returns.
    const klTemporaryPicture picture(data.GetBytes());
    return picture.IsOk() && Decode(picture.GetPath(), data.GetType(), previewScale, display);
}

bool klPuzzlePreviewPicture::Decode(const wxString& file, int imageType, double previewScale, const wxSize& display)
{
    wxLogNull quiet;  // a picture that cannot be read is the cutter's to report
    if (imageType == klImageData::kNone || !klIsPictureWithinLimit(file, imageType))
        return false;
    wxSize header;
    klReadPictureSize(file, imageType, header.x, header.y);
    const wxSize needed = LargestPreviewSize(header, previewScale, display);
    const bool reduce = needed.x > 0 && needed.y > 0;

    wxImage image;
    // The JPEG decoder can skip detail as it decodes: it halves the picture while it is larger
    // than these limits, which leaves it no smaller than needed. Other decoders give the full
    // size, which wx would halve with a slow filter; one rescale below does better.
    if (reduce && imageType == klImageData::kJpeg) {
        image.SetOption(wxIMAGE_OPTION_MAX_WIDTH, 2 * needed.x - 1);
        image.SetOption(wxIMAGE_OPTION_MAX_HEIGHT, 2 * needed.y - 1);
    }
    if (!image.LoadFile(file, wxBitmapType(imageType)) || !image.IsOk())
        return false;
    m_size = image.GetSize();
    if (image.HasOption(wxIMAGE_OPTION_ORIGINAL_WIDTH))
        m_size = wxSize(image.GetOptionInt(wxIMAGE_OPTION_ORIGINAL_WIDTH),
                        image.GetOptionInt(wxIMAGE_OPTION_ORIGINAL_HEIGHT));
    if (reduce && (image.GetWidth() > needed.x || image.GetHeight() > needed.y))
        image.Rescale(needed.x, needed.y, wxIMAGE_QUALITY_BOX_AVERAGE);
    m_image = image;
    return true;
}

wxImage klPuzzlePreviewPicture::Scale(const wxSize& size) const
{
    if (!m_image.IsOk() || size.x <= 0 || size.y <= 0)
        return wxImage();
    if (size == m_image.GetSize())
        return m_image;
    return m_image.Scale(size.x, size.y, wxIMAGE_QUALITY_BILINEAR);
}
