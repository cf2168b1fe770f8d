/*
 * Builds the main frame's toolbar by walking a fixed table of tools. For each button
 * klLoadToolBundle calls klLoadToolBitmap for the normal picture and again for its double-size
 * twin if that file exists. An unreadable picture becomes a blank one of the right size, so
 * loading never stops the build.
 */
#include "frame/ToolBarBuilder.h"

#include <algorithm>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/toolbar.h>

#include "play/CommandIds.h"

namespace {

// One button; its place in the table is its place on the bar. The tooltip is an untranslated key,
// looked up when the button is added.
struct Tool {
    int id;
    // The file name without its ending: "new" is read from "new.png" or "new_large.png".
    const char* bitmap;
    bool toggle;
    const char* tooltip;
};

// A null bitmap name marks a separator.
const Tool tools[] = {
    {wxID_NEW, "new", false, wxTRANSLATE("New puzzle")},
    {wxID_OPEN, "open", false, wxTRANSLATE("Open puzzle")},
    {wxID_SAVE, "save", false, wxTRANSLATE("Save puzzle")},
    {wxID_SEPARATOR, nullptr, false, nullptr},
    {wxID_UNDO, "undo", false, wxTRANSLATE("Undo")},
    {wxID_REDO, "redo", false, wxTRANSLATE("Redo")},
    {wxID_SEPARATOR, nullptr, false, nullptr},
    {klID_SHOW_TRAY1, "window1", true, wxTRANSLATE("Show Tray 1")},
    {klID_SHOW_TRAY2, "window2", true, wxTRANSLATE("Show Tray 2")},
    {wxID_SEPARATOR, nullptr, false, nullptr},
    {klID_HOME_PAGE, "home", false, wxTRANSLATE("Go to the Mosaiko home page")},
    {wxID_HELP, "help", false, wxTRANSLATE("Help")},
};

}  // namespace

wxBitmap klLoadToolBitmap(const wxString& path, const wxSize& size)
{
    wxImage image;
    if (wxFileName::FileExists(path)) {
        wxLogNull quiet;  // a broken picture leaves the button blank instead of raising a dialog
        image.LoadFile(path, wxBITMAP_TYPE_PNG);
    }
    // Create gives black pixels, so the alpha is what makes the button blank: 16 x 15 means 240
    // alpha bytes set to transparent.
    if (!image.IsOk()) {
        image.Create(size);
        image.InitAlpha();
        std::fill_n(image.GetAlpha(), size.x * size.y, wxIMAGE_ALPHA_TRANSPARENT);
    }
    // Alpha must exist before Resize, or the added border could not be transparent. With the
    // offset at (0, 0), a 48 x 48 picture cut to 40 x 40 loses its right 8 columns and bottom 8
    // rows.
    if (image.GetSize() != size) {
        if (!image.HasAlpha())
            image.InitAlpha();
        image.Resize(size, wxPoint(0, 0));
    }
    return wxBitmap(image);
}

wxBitmapBundle klLoadToolBundle(const wxString& path, const wxSize& size)
{
    wxVector<wxBitmap> bitmaps(1, klLoadToolBitmap(path, size));
    const wxFileName name(path);
    // "new_large.png" gives "new_large_2x.png", which is loaded at 80 x 80 when the button is 40 x
    // 40.
    const wxString twin = wxFileName(name.GetPath(), name.GetName() + "_2x", name.GetExt()).GetFullPath();
    // Without a twin, wx enlarges the picture itself.
    if (wxFileName::FileExists(twin))
        bitmaps.push_back(klLoadToolBitmap(twin, size * 2));
    return wxBitmapBundle::FromBitmaps(bitmaps);
}

wxToolBar* klBuildToolBar(wxFrame* frame, bool smallButtons, const wxString& iconDir,
                          const std::function<wxControl*(wxToolBar*)>& makeRightEnd)
{
    wxToolBar* bar = frame->CreateToolBar(wxBORDER_NONE | wxTB_FLAT | wxTB_HORIZONTAL,
                                          klID_TOOLBAR, "toolbar");
    bar->SetMargins(4, 4);
    const wxSize size = smallButtons ? wxSize(16, 15) : wxSize(40, 40);
    bar->SetToolBitmapSize(size);
    const wxString suffix = smallButtons ? ".png" : "_large.png";
    for (const Tool& tool : tools) {
        if (!tool.bitmap) {
            bar->AddSeparator();
            continue;
        }
        const wxBitmapBundle bitmap = klLoadToolBundle(iconDir + wxFILE_SEP_PATH + tool.bitmap + suffix, size);
        bar->AddTool(tool.id, wxEmptyString, bitmap, wxBitmapBundle(),
                     tool.toggle ? wxITEM_CHECK : wxITEM_NORMAL, wxGetTranslation(tool.tooltip),
                     wxEmptyString);
    }
    // An empty function, the default argument, leaves the bar without a right-end control.
    if (makeRightEnd) {
        // The toolbar lays out its own controls; a stretching space pushes this one to the end.
        bar->AddStretchableSpace();
        bar->AddControl(makeRightEnd(bar));
    }
    // Realize comes after the last tool, since wx shows added tools only then. The height is set
    // afterwards because Realize lays the bar out itself; the width is kept.
    bar->Realize();
    bar->SetSize(bar->GetSize().x, smallButtons ? 25 : 40);
    return bar;
}
