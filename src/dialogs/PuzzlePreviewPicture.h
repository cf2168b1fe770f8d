#pragma once
// The picture of a new puzzle as the properties preview shows it. A photo can be far larger than
// the preview ever draws it, so it is decoded once, at no more than the largest size the preview
// can need, and every puzzle size the player tries is scaled from that copy.

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

class klPuzzlePreviewPicture
{
public:
    /// Decodes the picture file, or the picture of a puzzle template (".klt"), at path.
    /// previewScale is the preview's pixels per screen pixel. False, silently, when the picture
    /// cannot be decoded or is larger than any puzzle may be: the cutter tells the player why.
    bool Load(const wxString& path, double previewScale, const wxSize& display, const wxString& caption);

    bool IsOk() const { return m_image.IsOk(); }
    /// The picture's size in its file; 0 x 0 when it did not load.
    const wxSize& GetSize() const { return m_size; }
    /// The size of the decoded copy: the full size, or less when the preview needs less.
    wxSize GetDecodedSize() const { return m_image.IsOk() ? m_image.GetSize() : wxSize(0, 0); }
    /// The picture at that size; an invalid image when it did not load or size is empty.
    wxImage Scale(const wxSize& size) const;

private:
    /// The largest size a picture of that size takes in a preview at that scale: at its own size
    /// or filling the display, whichever is larger, never more than the picture.
    static wxSize LargestPreviewSize(const wxSize& picture, double previewScale, const wxSize& display);

    bool Decode(const wxString& file, int imageType, double previewScale, const wxSize& display);

    wxImage m_image;
    wxSize m_size{0, 0};
};
