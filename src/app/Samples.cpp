#include "app/Samples.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "platform/MessageBox.h"
#include "platform/Paths.h"

bool klCopySamples(const wxString& samplesDir, const wxString& destination)
{
    klEnsureDir(destination);
    wxDir source;
    {
        wxLogNull quiet;  // the message below says it once, in the game's words
        if (!wxDir::Exists(samplesDir) || !source.Open(samplesDir)) {
            klShowMessage(_("Warning: could not find the Mosaiko samples"), _("Message"),
                          wxOK | wxCENTRE);
            return false;
        }
    }
    wxLogNull quiet;  // a sample that cannot be copied is simply left out
    wxString name;
    for (bool more = source.GetFirst(&name, wxEmptyString, wxDIR_FILES); more;
         more = source.GetNext(&name)) {
        const wxString sample = samplesDir + wxFILE_SEP_PATH + name;
        if (klIsRegularFile(sample))
            wxCopyFile(sample, destination + wxFILE_SEP_PATH + name, true);
    }
    return true;
}
