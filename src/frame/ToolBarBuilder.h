#pragma once
// The main frame's toolbar: its buttons in the small (16 x 15) or large (40 x 40) set. Each
// picture has a twin of twice its pixels ("new_2x.png", "new_large_2x.png"), which screens of
// scale factor 2 show instead of a blurred enlargement.

#include <functional>
#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/string.h>

class wxControl;
class wxFrame;
class wxToolBar;

/// Creates the frame's toolbar with every button and realises it. Button pictures are read from
/// iconDir ("new.png", "new_large.png", ... and their "_2x" twins). The bar is 25 pixels high
/// with small buttons and 40 with large ones. A control made by makeRightEnd (a child of the bar)
/// sits at its right end.
wxToolBar* klBuildToolBar(wxFrame* frame, bool smallButtons, const wxString& iconDir,
                          const std::function<wxControl*(wxToolBar*)>& makeRightEnd = {});

/// A button picture of exactly the given size: a larger picture is cropped from its top-left
/// corner, a smaller one padded with transparency, a missing or broken one left blank, so that
/// a damaged installation still gives a usable toolbar.
wxBitmap klLoadToolBitmap(const wxString& path, const wxSize& size);

/// The button picture at path, of exactly the given size, and its "_2x" twin (path with "_2x"
/// before the extension) at twice the size when there is one.
wxBitmapBundle klLoadToolBundle(const wxString& path, const wxSize& size);
