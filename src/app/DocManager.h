#pragma once
// The document manager of the game: one puzzle open at a time.

#include <wx/docview.h>

class klDocManager : public wxDocManager
{
public:
    klDocManager() : wxDocManager(0, true) {}

    /// Remembers the file by its absolute path: a name relative to the folder the game was
    /// started in would not be found again from another one. The recovery copy is the game's
    /// own file, never one the player opened: it stays out of the history.
    void AddFileToHistory(const wxString& file) override;

private:
    wxDECLARE_DYNAMIC_CLASS(klDocManager);
};
