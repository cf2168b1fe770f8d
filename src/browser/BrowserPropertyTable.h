#pragma once
// The details of the selected file that the browser shows under its preview, as named values
// ("Pixel size:", "1920 x 1280 pixels"), in the order the plugin that takes the file adds them.

#include <utility>
#include <vector>

#include <wx/string.h>

class wxBrowserPropertyTable
{
public:
    using Entry = std::pair<wxString, wxString>;

    /// The most rows a plugin adds: type, pixel size, pieces, file size and date.
    static constexpr int kMaxRows = 5;

    void Clear() { m_entries.clear(); }
    void Add(const wxString& name, const wxString& value) { m_entries.emplace_back(name, value); }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    /// The value under name, empty when there is none.
    wxString GetValue(const wxString& name) const;

private:
    std::vector<Entry> m_entries;
};
