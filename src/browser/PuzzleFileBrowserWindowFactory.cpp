#include "browser/PuzzleFileBrowserWindowFactory.h"

#include "browser/PuzzleOptionsPanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(klFileBrowserWindowFactory, wxFileBrowserWindowFactory);

wxWindow* klFileBrowserWindowFactory::CreateExtraWindow(wxWindow* parent, long)
{
    return new klPuzzleOptionsPanel(parent, m_adjustProperties ? *m_adjustProperties : m_ownAdjustProperties);
}
