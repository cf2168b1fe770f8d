#include "platform/MessageBox.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

namespace {

klMessageCatcher* g_catcher = nullptr;

// A message without a window of its own belongs over the game's main window once that is on the
// screen; left to the desktop, it would open in a corner of the screen, far from the game.
wxWindow* OwnerOf(wxWindow* parent)
{
    if (parent)
        return parent;
    // Without a GUI application object (the tools, the tests without a display) there is no window.
    auto* app = dynamic_cast<wxApp*>(wxAppConsole::GetInstance());
    wxWindow* top = app ? app->GetTopWindow() : nullptr;
    return top && top->IsShown() && !top->IsBeingDeleted() ? top : nullptr;
}

}  // namespace

int klShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    wxWindow* owner = OwnerOf(parent);
    if (g_catcher) {
        g_catcher->m_messages.push_back({text, caption, style, owner});
        return g_catcher->m_answer;
    }
    return wxMessageBox(text, caption, style | wxCENTRE, owner);
}

klMessageCatcher::klMessageCatcher(int answer) : m_answer(answer), m_previous(g_catcher)
{
    g_catcher = this;
}

klMessageCatcher::~klMessageCatcher()
{
    g_catcher = m_previous;
}

std::vector<wxString> klMessageCatcher::GetTexts() const
{
    std::vector<wxString> texts;
    for (const Message& m : m_messages)
        texts.push_back(m.text);
    return texts;
}
