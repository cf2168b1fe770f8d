#pragma once
// The application object: owns the game's long-lived services and runs start-up and shutdown.

#include <wx/app.h>

class klApp : public wxApp
{
public:
    bool OnInit() override;
};

wxDECLARE_APP(klApp);
