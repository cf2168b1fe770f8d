// The key=value files of the puzzle library and themes (".cnf", theme files): parsed, then every
// group and entry read back as the game reads its keys.
#include "FuzzTarget.h"

#include "platform/ConfigStore.h"

namespace {

void ReadGroup(wxFileConfig& config, int depth)
{
    wxString name;
    long cookie = 0;
    for (bool more = config.GetFirstEntry(name, cookie); more; more = config.GetNextEntry(name, cookie)) {
        wxString text;
        long number = 0;
        config.Read(name, &text);
        config.Read(name, &number);
    }
    if (depth > 8)
        return;
    wxArrayString groups;
    for (bool more = config.GetFirstGroup(name, cookie); more; more = config.GetNextGroup(name, cookie))
        groups.Add(name);
    for (const wxString& group : groups) {
        const wxString path = config.GetPath();
        config.SetPath(group);
        ReadGroup(config, depth + 1);
        config.SetPath(path);
    }
}

} // namespace

MOSAIKO_FUZZ_TARGET(config)
{
    const std::unique_ptr<wxFileConfig> config = klParseConfigBytes(data, size);
    ReadGroup(*config, 0);
}
