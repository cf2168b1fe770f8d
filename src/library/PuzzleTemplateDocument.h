#pragma once
// A puzzle template file (".klt") being read: the header names the kind of puzzle, and the
// template of that kind reads the picture. Templates are opened directly, never through the
// document manager.

#include <memory>

#include <wx/docview.h>

#include "library/PuzzleTemplate.h"

class klPuzzleTemplateDocument : public wxDocument
{
public:
    klPuzzleTemplateDocument();
    ~klPuzzleTemplateDocument() override;

    /// The template kind at path, or 0 when the file is missing or no template.
    static int GetTemplateType(const wxString& path);

    /// Reads the header at path; false, silently, when the file cannot be opened or is no
    /// template. The kind is stored even when it is one the game cannot make.
    bool ReadTemplateHeader(const wxString& path);
    /// Makes the template object of a kind; false for a kind the game has none for.
    bool CreateTemplate(int kind);
    /// Reads the whole template. A file that cannot be opened is reported to the player (caption
    /// is the message's caption); every other failure returns false silently.
    bool LoadTemplate(const wxString& path, const wxString& caption);

    int GetKind() const { return m_kind; }
    /// The template read by LoadTemplate, or null.
    klPuzzleTemplate* GetTemplate() const { return m_template.get(); }

private:
    int m_kind = 0;
    std::unique_ptr<klPuzzleTemplate> m_template;

    wxDECLARE_DYNAMIC_CLASS(klPuzzleTemplateDocument);
};
