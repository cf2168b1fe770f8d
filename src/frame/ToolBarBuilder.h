#pragma once
// The main frame's toolbar: its buttons in the small (16 x 15) or large (40 x 40) set.

#include <functional>
#include <wx/bitmap.h>
#include <wx/string.h>

class wxControl;
class wxFrame;
class wxToolBar;

/// Creates the frame's toolbar with every button and realises it. Button pictures are read from
/// iconDir ("new.png", "new_large.png", ...). The bar is 25 pixels high with small buttons and
/// 40 with large ones. A control made by makeRightEnd (a child of the bar) sits at its right end.
wxToolBar* klBuildToolBar(wxFrame* frame, bool smallButtons, const wxString& iconDir,
                          const std::function<wxControl*(wxToolBar*)>& makeRightEnd = {});

/// A button picture of exactly the given size: a larger picture is cropped from its top-left
/// corner, a smaller one padded with transparency, a missing or broken one left blank, so that
/// a damaged installation still gives a usable toolbar.
wxBitmap klLoadToolBitmap(const wxString& path, const wxSize& size);
