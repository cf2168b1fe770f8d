#include "app/App.h"

#include <wx/frame.h>

bool klApp::OnInit()
{
    // Start-up is filled in step by step as the game's services arrive.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Glimmerwall Mosaiko");
    frame->Show();
    return true;
}
