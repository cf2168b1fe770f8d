/*
 * Reads puzzle template files at two depths: the header alone, to learn the kind, or the whole
 * file, to build the template object that decodes the picture. Both store the kind in the
 * document, which also owns the template, so a pointer from GetTemplate() lives no longer than the
 * document.
 */
#include "library/PuzzleTemplateDocument.h"

#include <wx/intl.h>

#include "formats/TemplateFile.h"
#include "library/GridPuzzleTemplate.h"
#include "platform/MessageBox.h"

wxIMPLEMENT_DYNAMIC_CLASS(klPuzzleTemplateDocument, wxDocument);

klPuzzleTemplateDocument::klPuzzleTemplateDocument() = default;

klPuzzleTemplateDocument::~klPuzzleTemplateDocument() = default;

int klPuzzleTemplateDocument::GetTemplateType(const wxString& path)
{
    klPuzzleTemplateDocument document;
    return document.ReadTemplateHeader(path) ? document.GetKind() : 0;
}

bool klPuzzleTemplateDocument::ReadTemplateHeader(const wxString& path)
{
    klTemplateFile file;
    const klTemplateFileError error = file.LoadHeader(path);
    // An unknown kind still counts as a template, so callers can tell it from a file that is none.
    if (error != klTemplateFileError::None && error != klTemplateFileError::UnknownKind)
        return false;
    m_kind = file.kind;
    return true;
}

bool klPuzzleTemplateDocument::CreateTemplate(int kind)
{
    m_kind = kind;
    // Any kind but 1 also drops a template made earlier.
    m_template.reset(kind == 1 ? new klGridPuzzleTemplate(this) : nullptr);
    return m_template != nullptr;
}

bool klPuzzleTemplateDocument::LoadTemplate(const wxString& path, const wxString& caption)
{
    klTemplateFile file;
    const klTemplateFileError error = file.Load(path);
    if (error == klTemplateFileError::CannotOpen) {
        klShowMessage(_("Sorry, cannot open this puzzle template file."), caption, wxOK | wxICON_EXCLAMATION);
        return false;
    }
    // A nonzero kind with an error goes on: kind 2 would be stored by CreateTemplate, which then
    // makes nothing.
    if (error == klTemplateFileError::NotTemplate || (error != klTemplateFileError::None && file.kind == 0))
        return false;
    // A template of a kind the game cannot make fails here, before its picture is looked at.
    if (!CreateTemplate(file.kind) || error != klTemplateFileError::None || !m_template->Read(file)) {
        m_template.reset();
        return false;
    }
    return true;
}
