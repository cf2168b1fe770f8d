#include "platform/MessageBox.h"

#include <wx/msgdlg.h>

namespace {
klMessageCatcher* g_catcher = nullptr;
}

int klShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    if (g_catcher) {
        g_catcher->m_messages.push_back({text, caption, style});
        return g_catcher->m_answer;
    }
    return wxMessageBox(text, caption, style, parent);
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
