#pragma once
// The finished puzzle's picture in the completion dialog: scaled to fit the panel, centred, with
// a thin sunken edge around it.

#include <wx/bitmap.h>
#include <wx/panel.h>

class klPuzzle;

class klCompletionPicture : public wxPanel
{
public:
    klCompletionPicture(wxWindow* parent, wxWindowID id, const klPuzzle& puzzle, const wxSize& size);

    const wxBitmap& GetPicture() const { return m_picture; }

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_picture;

    wxDECLARE_EVENT_TABLE();
};
