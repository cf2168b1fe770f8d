// mosaiko-cli: makes, prints, renders and checks the game's files without a window. The command
// line is described by klCliArguments::GetUsage (mosaiko-cli --help).

#include "Commands.h"
#include "cli/CliArguments.h"
#include "formats/PuzzleFile.h"
#include "formats/PuzzleFileJson.h"
#include "platform/PictureHandlers.h"

#include <cstdio>
#include <string>
#include <vector>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/strconv.h>

namespace {

// The values are taken from klCliExitCode, so codes returned here and those passed on from the
// klRun functions mean the same to a calling script.
enum ExitCode { Success = klCLI_SUCCESS, Failed = klCLI_FAILED, BadCommandLine = klCLI_BAD_COMMAND_LINE };

// Returns Failed so that a caller can print its message and leave in one statement.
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
    // The flush belongs to the test: stdout is buffered, so a full disk or a broken pipe may show
    // only when the buffer is written out, and the command must not report success then.
    if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size() || std::fflush(stdout) != 0)
        return Failed;
    return Success;
}

int Run(const klCliArguments& args)
{
    // Without a default label a compiler can warn when an enumerator has no case here.
    switch (args.GetCommand()) {
    case klCliArguments::Command::Help:
        std::fputs(klCliArguments::GetUsage().c_str(), stdout);
        return Success;
    case klCliArguments::Command::Info:
        return RunInfo(args);
    case klCliArguments::Command::Make:
        return klRunMake(args);
    case klCliArguments::Command::Render:
        return klRunRender(args);
    case klCliArguments::Command::CheckEdges:
        return klRunCheckEdges(args);
    case klCliArguments::Command::Pack:
        return klRunPack(args);
    case klCliArguments::Command::Thumbnail:
        return klRunThumbnail(args);
    case klCliArguments::Command::None:
        break;
    }
    // Reached for None, where there is no command to run.
    return BadCommandLine;
}

} // namespace

int main(int argc, char** argv)
{
    // Its destructor shuts wx down, so it stays alive to the end of main, around all code that
    // uses wx.
    wxInitializer wx;
    if (!wx.IsOk()) {
        std::fputs("mosaiko-cli: cannot start the wx library\n", stderr);
        return Failed;
    }
    // A file manager reads one line of stderr from the thumbnailer; wx's debug checks, with their
    // call stacks, are for the tests to find.
    wxSetAssertHandler(nullptr);
    wxInitAllImageHandlers();
    klUseGamePictureHandlers();
    klCliArguments args;
    if (!args.Parse(std::vector<std::string>(argv + 1, argv + argc))) {
        std::fprintf(stderr, "mosaiko-cli: %s\nTry \"mosaiko-cli --help\".\n", args.GetError().c_str());
        // Code 2 lets a script tell a mistyped command line from a command that ran and failed
        // with 1.
        return BadCommandLine;
    }
    return Run(args);
}
