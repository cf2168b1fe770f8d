#include "frame/FileDropTarget.h"

#include "app/App.h"
#include "app/CommandLine.h"
#include "play/CommandGuard.h"

wxString klFileDropTarget::ChooseFile(const wxArrayString& files)
{
    for (const wxString& file : files)
        if (klStartFileKindOf(file) != klStartFileKind::None)
            return file;
    return wxString();
}

bool klFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files)
{
    const wxString file = ChooseFile(files);
    if (file.empty() || g_CommandDepth > 0)
        return false;
    wxGetApp().CallAfter([file] {
        // A command of its own: no menu command may start while the puzzle is being made.
        if (g_CommandDepth > 0)
            return;
        klCommandScope command;
        wxGetApp().OpenFile(file);
    });
    return true;
}
