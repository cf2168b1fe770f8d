#pragma once
// Pushed onto the toolbar while autocomplete runs: every command from it is swallowed, so no
// button can start anything while the pieces fly. All other events pass as usual.

#include <wx/event.h>

class klCommandBlocker : public wxEvtHandler
{
public:
    bool ProcessEvent(wxEvent& event) override;
};
