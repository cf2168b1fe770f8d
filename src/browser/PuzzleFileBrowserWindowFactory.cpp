/*
 * Supplies the browser with the options panel and the two named picture folders, both taken from
 * the settings when there are any.
 */
#include "browser/PuzzleFileBrowserWindowFactory.h"

#include "browser/PuzzleOptionsPanel.h"
#include "settings/Settings.h"

wxIMPLEMENT_DYNAMIC_CLASS(klFileBrowserWindowFactory, wxFileBrowserWindowFactory);

wxWindow* klFileBrowserWindowFactory::CreateExtraWindow(wxWindow* parent, long)
{
    return new klPuzzleOptionsPanel(parent, m_settings ? m_settings->m_adjustPuzzleSettings : m_ownAdjustProperties);
}

klBrowserPlaces klFileBrowserWindowFactory::GetPlaces() const
{
    const wxString packs = m_settings ? m_settings->m_puzzlePackDir : wxString();
    // The samples folder is derived from the pack folder, so without one neither place is offered.
    if (packs.empty())
        return {};
    return {{_("Mosaiko Samples"), klSamplesFolder(packs)}, {_("Glimmerwall Images"), packs}};
}
