// mosaiko-cli: makes, prints, renders and checks the game's files without a window. The command
// line is described by klCliArguments::GetUsage (mosaiko-cli --help).

#include "cli/CliArguments.h"
#include "formats/PuzzleFile.h"
#include "formats/PuzzleFileJson.h"

#include <cstdio>
#include <string>
#include <vector>
#include <wx/init.h>
#include <wx/strconv.h>

namespace {

enum ExitCode { Success = 0, Failed = 1, BadCommandLine = 2, NotInThisBuild = 3 };

int Report(const std::string& file, const wxString& message)
{
    std::fprintf(stderr, "mosaiko-cli: %s: %s\n", file.c_str(), static_cast<const char*>(message.utf8_str()));
    return Failed;
}

int RunInfo(const klCliArguments& args)
{
    klPuzzleFile file;
    const klPuzzleFileError error = file.Load(wxString(args.GetInput().c_str(), *wxConvFileName));
    if (error != klPuzzleFileError::None)
        return Report(args.GetInput(), klPuzzleFileErrorMessage(error));
    const std::string json = klPuzzleFileToJson(file);
    if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size() || std::fflush(stdout) != 0)
        return Failed;
    return Success;
}

// Making, rendering and checking edge sets need the puzzle cutter and the puzzle library.
int RunNotYetAvailable(const char* command)
{
    std::fprintf(stderr, "mosaiko-cli: %s arrives with the puzzle cutter; this build cannot run it yet.\n", command);
    return NotInThisBuild;
}

int Run(const klCliArguments& args)
{
    switch (args.GetCommand()) {
    case klCliArguments::Command::Help:
        std::fputs(klCliArguments::GetUsage().c_str(), stdout);
        return Success;
    case klCliArguments::Command::Info:
        return RunInfo(args);
    case klCliArguments::Command::Make:
        return RunNotYetAvailable("make");
    case klCliArguments::Command::Render:
        return RunNotYetAvailable("render");
    case klCliArguments::Command::CheckEdges:
        return RunNotYetAvailable("check-edges");
    case klCliArguments::Command::None:
        break;
    }
    return BadCommandLine;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    if (!wx.IsOk()) {
        std::fputs("mosaiko-cli: cannot start the wx library\n", stderr);
        return Failed;
    }
    klCliArguments args;
    if (!args.Parse(std::vector<std::string>(argv + 1, argv + argc))) {
        std::fprintf(stderr, "mosaiko-cli: %s\nTry \"mosaiko-cli --help\".\n", args.GetError().c_str());
        return BadCommandLine;
    }
    return Run(args);
}
