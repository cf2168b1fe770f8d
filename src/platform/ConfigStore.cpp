#include "platform/ConfigStore.h"

#include <wx/filename.h>
#include <wx/log.h>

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
