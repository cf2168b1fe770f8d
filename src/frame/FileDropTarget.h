#pragma once
// Files dropped on the trays from a file manager: a picture or a puzzle template becomes a new
// puzzle and a puzzle file is opened, as when the game is started with it. The file is opened
// once the drop is over, so that the file manager is not kept waiting by the game's dialogs.

#include <wx/dnd.h>

class klFileDropTarget : public wxFileDropTarget
{
public:
    /// Takes the first file the game can start from; refuses the drop when there is none or
    /// while another command runs.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

    /// The first of files the game opens or makes a puzzle from; empty when there is none.
    static wxString ChooseFile(const wxArrayString& files);
};
