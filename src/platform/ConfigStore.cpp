#include "platform/ConfigStore.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>

#include "platform/Paths.h"

std::unique_ptr<wxFileConfig> klOpenConfigStore(const wxString& file)
{
    klEnsureDir(wxFileName(file).GetPath());
    wxLogNull quiet;  // an unreadable file reads as an empty store
    auto config = std::make_unique<wxFileConfig>(wxString(), wxString(), file, wxString(),
                                                 wxCONFIG_USE_LOCAL_FILE);
    config->SetExpandEnvVars(false);
    return config;
}

bool klFlushConfigStore(wxFileConfig& config)
{
    wxLogNull quiet;
    return config.Flush();
}

namespace {

bool HasEmptyKey(const wxString& line)
{
    const wxString text = wxString(line).Trim(false);
    if (text.empty() || text[0] == ';' || text[0] == '#' || text[0] == '[')
        return false;
    return text.BeforeFirst('=').Trim().empty();
}

} // namespace

std::unique_ptr<wxFileConfig> klParseConfigBytes(const void* data, std::size_t size)
{
    const wxString text(static_cast<const char*>(data), wxConvAuto(), size);
    wxString kept;
    for (const wxString& line : wxSplit(text, '\n', '\0')) {
        if (!HasEmptyKey(line))
            kept << line << '\n';
    }
    const wxScopedCharBuffer utf8 = kept.utf8_str();
    wxMemoryInputStream in(utf8.data(), utf8.length());
    wxLogNull quiet;
    return std::make_unique<wxFileConfig>(in, wxConvUTF8);
}
