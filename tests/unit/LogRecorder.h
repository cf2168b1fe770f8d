#pragma once
// Catches what reaches wx's log while it exists: in the game, wx shows errors, warnings and
// messages in a log window of its own, beside the game's message.

#include <vector>
#include <wx/log.h>

class klLogRecorder : public wxLog
{
public:
    klLogRecorder() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~klLogRecorder() override { wxLog::SetActiveTarget(m_previous); }
    klLogRecorder(const klLogRecorder&) = delete;
    klLogRecorder& operator=(const klLogRecorder&) = delete;

    /// The texts a log window would have shown.
    const std::vector<wxString>& GetShown() const { return m_shown; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Message)
            m_shown.push_back(text);
    }

private:
    wxLog* m_previous;
    std::vector<wxString> m_shown;
};
