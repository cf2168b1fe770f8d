/*
 * Fills a grid puzzle template from a template file's picture block, accepting it only if the kind
 * matches and the picture decodes.
 */
#include "library/GridPuzzleTemplate.h"

#include <wx/log.h>

#include "formats/TemplateFile.h"

wxIMPLEMENT_ABSTRACT_CLASS(klPuzzleTemplate, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(klGridPuzzleTemplate, klPuzzleTemplate);

bool klGridPuzzleTemplate::Read(const klTemplateFile& file)
{
    if (file.kind != m_kind || file.picture.bytes.empty())
        return false;
    klImageData data;
    data.FromBlock(file.picture);
    wxImage picture;
    {
        wxLogNull quiet;  // an undecodable picture is the caller's to report
        if (!data.Load(picture))
            return false;
    }
    // Assigned only after decoding succeeded, so a failed Read leaves the previous picture in
    // place.
    m_pictureData = std::move(data);
    m_picture = picture;
    return true;
}
