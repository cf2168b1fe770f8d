#pragma once
// Every message the game shows the player goes through klShowMessage, so that the tests without
// a display can see exactly what a player would have been told (klMessageCatcher).

#include <vector>
#include <wx/string.h>

class wxWindow;

/// Shows a modal message box (wxMessageBox styles) and returns the button pressed (wxOK, wxYES, ...).
/// Without a parent it is shown over the application's top window when that is on the screen.
int klShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent = nullptr);

/// While one exists, messages are recorded instead of shown and answered with a fixed button.
class klMessageCatcher
{
public:
    struct Message {
        wxString text;
        wxString caption;
        long style;
        wxWindow* parent;  ///< the window the message is shown over; null for none
    };

    explicit klMessageCatcher(int answer = wxOK);
    ~klMessageCatcher();
    klMessageCatcher(const klMessageCatcher&) = delete;
    klMessageCatcher& operator=(const klMessageCatcher&) = delete;

    const std::vector<Message>& GetMessages() const { return m_messages; }
    /// The texts alone, for short assertions.
    std::vector<wxString> GetTexts() const;
    void Clear() { m_messages.clear(); }

private:
    friend int klShowMessage(const wxString&, const wxString&, long, wxWindow*);

    int m_answer;
    std::vector<Message> m_messages;
    klMessageCatcher* m_previous;
};
