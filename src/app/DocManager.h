#pragma once
// The document manager of the game: one puzzle open at a time.

#include <wx/docview.h>

class klDocManager : public wxDocManager
{
public:
    klDocManager() : wxDocManager(0, true) {}

private:
    wxDECLARE_DYNAMIC_CLASS(klDocManager);
};
