#include "browser/PuzzleFileBrowserWindowFactory.h"

#include "app/App.h"
#include "app/Samples.h"
#include "browser/PuzzleOptionsPanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(klFileBrowserWindowFactory, wxFileBrowserWindowFactory);

wxWindow* klFileBrowserWindowFactory::CreateExtraWindow(wxWindow* parent, long)
{
    return new klPuzzleOptionsPanel(parent, m_adjustProperties ? *m_adjustProperties : m_ownAdjustProperties);
}

klBrowserPlaces klFileBrowserWindowFactory::GetPlaces() const
{
    const wxString& packs = wxGetApp().GetSettings().m_puzzlePackDir;
    if (packs.empty())
        return {};
    return {{_("Mosaiko Samples"), klSamplesFolder(packs)}, {_("Glimmerwall Images"), packs}};
}
