#pragma once
// A puzzle template: the picture of a puzzle ready for cutting, read from a template file
// (".klt"). The abstract template knows its kind and holds the picture; each kind of puzzle has
// its own template class that knows how to read it.

#include <wx/docview.h>
#include <wx/image.h>

#include "model/ImageData.h"

class klPuzzleTemplateDocument;
struct klTemplateFile;

class klPuzzleTemplate : public wxDocument
{
public:
    explicit klPuzzleTemplate(klPuzzleTemplateDocument* owner = nullptr, int kind = 0)
        : m_owner(owner), m_kind(kind)
    {
    }

    /// Takes the picture from a template file that was read; false when it cannot be decoded.
    virtual bool Read(const klTemplateFile& file) = 0;

    klPuzzleTemplateDocument* GetOwner() const { return m_owner; }
    int GetKind() const { return m_kind; }
    /// The decoded picture.
    const wxImage& GetPicture() const { return m_picture; }
    /// The picture file's bytes and image type, as a puzzle keeps them.
    const klImageData& GetPictureData() const { return m_pictureData; }
    /// Three texts a puzzle copies from its template; no template file fills them.
    const wxString& GetText(int index) const { return m_texts[index]; }

protected:
    klPuzzleTemplateDocument* m_owner;
    int m_kind;
    wxImage m_picture;
    klImageData m_pictureData;
    wxString m_texts[3];

    wxDECLARE_ABSTRACT_CLASS(klPuzzleTemplate);
};
