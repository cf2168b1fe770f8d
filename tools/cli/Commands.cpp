/*
 * Carries out the commands of the command-line tool: making a puzzle file, rendering one to PNG,
 * checking edge sets, writing a pack and saving a thumbnail. Each klRun function takes the parsed
 * arguments, lets the game's own code do the work and returns klCLI_SUCCESS or klCLI_FAILED. Where
 * that code would open message boxes, a klMessageCatcher is created before the first such call,
 * and its texts go to stderr. Small helpers turn options into values and supply a fallback for
 * those left out.
 */
#include "Commands.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include "cli/CliArguments.h"
#include "settings/Settings.h"
#include "library/EdgeSet.h"
#include "library/EdgeSetCheck.h"
#include "library/PuzzleSet.h"
#include "library/PuzzleSets.h"
#include "model/NewPuzzle.h"
#include "model/PuzzleGrid.h"
#include "model/PuzzleIO.h"
#include "model/PuzzlePiece.h"
#include "model/Random.h"
#include "model/TableSize.h"
#include "model/Thumbnail.h"
#include "packs/PackWriter.h"
#include "platform/MessageBox.h"
#include "platform/ProgramPath.h"
#include "platform/RasterConversion.h"

namespace {

const wxSize kDefaultTray(1920, 1080);
const char* const kCaption = "Mosaiko";

// Uses wx's file name conversion, so that a path typed on the command line still names the same
// file when wx opens it.
wxString FromArgument(const std::string& text)
{
    return wxString(text.c_str(), *wxConvFileName);
}

// Returns the failure code so that a caller can report and leave in one statement.
int Report(const std::string& subject, const wxString& message)
{
    std::fprintf(stderr, "mosaiko-cli: %s: %s\n", subject.c_str(), static_cast<const char*>(message.utf8_str()));
    return klCLI_FAILED;
}

/// Everything the game would have shown in message boxes, on stderr.
int ReportCaught(const std::string& subject, const klMessageCatcher& messages, const wxString& fallback)
{
    // The fallback is for failures that raised no message; otherwise the caught texts say more and
    // it is dropped.
    if (messages.GetMessages().empty())
        return Report(subject, fallback);
    for (const wxString& text : messages.GetTexts())
        Report(subject, text);
    return klCLI_FAILED;
}

// A value that ParseSize rejects is treated like a missing option and gives the fallback.
wxSize SizeOption(const klCliArguments& args, const std::string& option, const wxSize& fallback)
{
    int width = 0, height = 0;
    if (!args.Has(option) || !klCliArguments::ParseSize(args.Get(option), width, height))
        return fallback;
    return wxSize(width, height);
}

long IntOption(const klCliArguments& args, const std::string& option, long fallback)
{
    long value = fallback;
    if (args.Has(option))
        klCliArguments::ParseInt(args.Get(option), value);
    return value;
}

// An explicit --library wins. Otherwise the program folder is worked out from the executable's
// path, with the lambda telling which candidate folders exist, and PuzzleSets is looked for there.
wxString LibraryFolder(const klCliArguments& args)
{
    if (args.Has("--library"))
        return FromArgument(args.Get("--library"));
    const wxString programDir = klProgramDirFromExecutable(
        klGetExecutablePath(), [](const wxString& dir) { return wxFileName::DirExists(dir); });
    return klMakeProgramPath(programDir, "PuzzleSets");
}

// A library that loads but holds no sets counts as a failure too. Nothing is printed here; the
// caller reports, using the messages it caught.
bool LoadLibrary(const klCliArguments& args, klPuzzleSets& library)
{
    const wxString folder = LibraryFolder(args);
    if (!wxFileName::DirExists(folder))
        return false;
    return library.Load(folder) && library.GetCount() > 0;
}

wxString StringOption(const klCliArguments& args, const std::string& option, const wxString& fallback)
{
    return args.Has(option) ? FromArgument(args.Get(option)) : fallback;
}

} // namespace

int klRunMake(const klCliArguments& args)
{
    const std::string& input = args.GetInput();
    const wxString output = FromArgument(args.Get("-o"));
    // Supplies the fallbacks for the set, piece size, layout, edge effect, percentage and timer
    // options.
    const klSettings defaults;
    // Has to exist before the library is loaded, so that messages from loading are caught as well.
    klMessageCatcher messages;

    klPuzzleSets library;
    if (!LoadLibrary(args, library))
        return ReportCaught(input, messages, "cannot load the puzzle library " + LibraryFolder(args));
    const wxSize tray = SizeOption(args, "--tray", kDefaultTray);
    klCutOptions options;
    options.edgeSet = library.FindEdgeSet(StringOption(args, "--set", defaults.m_puzzleSet),
                                          StringOption(args, "--piece-size", defaults.m_pieceSize));
    options.displaySize = tray;
    options.traySize = tray;
    options.saveAsJpeg = defaults.m_saveAsJPEG;
    // Any layout name other than exactly "Random" leaves the random layout off.
    options.randomLayout = StringOption(args, "--layout", defaults.m_initialLayout) == "Random";
    options.caption = kCaption;

    klNewPuzzleChoice choice;
    choice.percent = int(IntOption(args, "--percent", defaults.m_puzzleSize));
    // Without --size this is wxDefaultSize, -1 by -1, which no real size equals.
    choice.size = SizeOption(args, "--size", wxDefaultSize);
    choice.edgeEffect = klPuzzle::EdgeEffectFromName(StringOption(args, "--edge-effect", defaults.m_edgeEffect));

    // Giving the same --seed starts the same random sequence again; without it the current time in
    // seconds is the seed.
    klRandom random(std::uint32_t(IntOption(args, "--seed", long(std::time(nullptr)))));
    const wxString path = FromArgument(input);
    if (!wxFileName::FileExists(path))
        return Report(input, _("Sorry, cannot find this file."));
    // Kind 0 creates no puzzle. The null pointer then fails the cast below, where the caught
    // messages are reported.
    const int kind = klCheckPuzzleKind(path, options.caption);
    std::unique_ptr<klPuzzle> puzzle;
    if (kind != 0)
        puzzle = klMakeNewPuzzle(path, kind, choice, options, random);
    // wxDynamicCast gives null for a null pointer as well as for a puzzle that is not a
    // klPuzzleGrid, so one check covers both.
    auto* grid = wxDynamicCast(puzzle.get(), klPuzzleGrid);
    if (!grid)
        return ReportCaught(input, messages, "cannot make the puzzle");

    const int timerMode = klTimerModeFromName(StringOption(args, "--timer", defaults.m_timedPlayMode));
    grid->SetTimerMode(timerMode);
    grid->SetInitialTimerMode(timerMode);
    // The countdown is kept in milliseconds: 10 minutes become 600000.
    if (timerMode == klTIMER_BEAT_THE_CLOCK)
        grid->SetCountdown(int(IntOption(args, "--minutes", defaults.m_timedPlayDuration) * 60000));

    // A fresh puzzle lies on Tray 1, row by row.
    klTrayOrders trays;
    // The list only borrows the pieces; the puzzle owns them and must live until the file is
    // saved.
    for (const auto& piece : grid->GetPieces())
        trays.tray1.push_back(piece.get());
    if (!klSavePuzzleFile(output, *grid, trays))
        return Report(args.Get("-o"), "save failed");
    return klCLI_SUCCESS;
}

namespace {

const klPixel kTrayColour = klRgb(120, 120, 120);

// No tray is drawn larger than a 4K screen shows: pieces further out lie outside the drawing, as
// they lie outside the game's window, and a file cannot ask for terabytes of tray.
const wxSize kMaxTrayExtent(4096, 4096);

// Large enough for every piece of the list where it lies, up to kMaxTrayExtent.
wxSize TrayExtent(const std::vector<klPuzzlePiece*>& pieces)
{
    // Starting at 1x1 gives an empty tray a valid picture size.
    wxSize extent(1, 1);
    for (const klPuzzlePiece* piece : pieces) {
        const wxRect rect = piece->GetRect(false);
        // GetRight and GetBottom name the last pixel inside the rectangle, hence the + 1: a piece
        // at x = 100 that is 50 wide has its right edge at 149 and needs a width of 150.
        extent.IncTo(wxSize(rect.GetRight() + 1, rect.GetBottom() + 1));
    }
    extent.DecTo(kMaxTrayExtent);
    return extent;
}

} // namespace

// Chooses one of three pictures: --assembled comes first, then --zoom, then the plain tray at full
// size. The first ignores where the pieces lie; the other two draw one tray, the second if --tray
// is "2" and the first otherwise.
int klRunRender(const klCliArguments& args)
{
    const std::string& input = args.GetInput();
    klMessageCatcher messages;
    klRandom random;
    klCutOptions options;
    options.caption = kCaption;
    klTrayOrders trays;
    std::unique_ptr<klPuzzle> puzzle =
        klOpenPuzzleFile(FromArgument(input), random, nullptr, nullptr, options, trays);
    auto* grid = wxDynamicCast(puzzle.get(), klPuzzleGrid);
    if (!grid)
        return ReportCaught(input, messages, "cannot open the puzzle");

    grid->SetPieceLook(klPuzzle::PieceLookFromName(args.Has("--look") ? wxString(args.Get("--look")) : "Printed"));
    klRasterImage image;
    if (args.Has("--assembled")) {
        const wxSize size = grid->GetSize(false);
        image = klRasterImage(size.x, size.y, kTrayColour);
        // Each piece where it belongs, as the finished puzzle shows it.
        for (const auto& piece : grid->GetPieces())
            grid->DrawPiece(*piece, image, piece->GetHomePosition(), 1);
    } else if (args.Has("--zoom")) {
        // The whole table a window would scroll over, drawn as that window shows it at the zoom.
        const std::vector<klPuzzlePiece*>& pieces = args.Get("--tray") == "2" ? trays.tray2 : trays.tray1;
        double zoom = 1;
        klCliArguments::ParseZoom(args.Get("--zoom"), zoom);
        const wxSize table = klGetTableSizeHolding(wxSize(1, 1), pieces);
        // Rounded up so that a partly covered last pixel is kept: 1001 at zoom 0.5 gives 501. The
        // cap that follows therefore limits the finished picture, not the unscaled table.
        wxSize size(int(std::ceil(table.x * zoom)), int(std::ceil(table.y * zoom)));
        size.DecTo(kMaxTrayExtent);
        image = klRasterImage(size.x, size.y, kTrayColour);
        grid->DrawPiecesScaled(pieces, image, klViewScale{zoom, 0, 0});
    } else {
        const std::vector<klPuzzlePiece*>& pieces = args.Get("--tray") == "2" ? trays.tray2 : trays.tray1;
        const wxSize size = TrayExtent(pieces);
        image = klRasterImage(size.x, size.y, kTrayColour);
        grid->DrawPieces(pieces, image, wxPoint(0, 0));
    }

    wxImage picture = klImageFromRaster(image);
    // The fallback is the picture's own size, so without --size nothing is rescaled. A given size
    // is applied as it stands, even if it changes the proportions.
    const wxSize wanted = SizeOption(args, "--size", picture.GetSize());
    if (wanted != picture.GetSize())
        picture.Rescale(wanted.x, wanted.y, wxIMAGE_QUALITY_HIGH);
    wxLogNull quiet;  // the failure is reported below in one line
    if (!picture.SaveFile(FromArgument(args.Get("-o")), wxBITMAP_TYPE_PNG))
        return Report(args.Get("-o"), "cannot write the picture");
    return klCLI_SUCCESS;
}

int klRunCheckEdges(const klCliArguments& args)
{
    klMessageCatcher messages;
    klPuzzleSets library;
    // Report takes a std::string, so the folder is converted once, as UTF-8, for all the lines
    // below.
    const std::string folder(LibraryFolder(args).utf8_str());
    if (!LoadLibrary(args, library))
        return ReportCaught(folder, messages, "cannot load the puzzle library");
    int problems = 0;
    // A library can load and still have raised messages; each one counts as a problem and makes
    // the command fail in the end.
    for (const wxString& text : messages.GetTexts()) {
        Report(folder, text);
        ++problems;
    }
    for (int s = 0; s < library.GetCount(); ++s) {
        const klPuzzleSet* set = library.GetPuzzleSet(s);
        for (int e = 0; e < set->GetEdgeSetCount(); ++e) {
            const klEdgeSet* edgeSet = set->GetEdgeSet(e);
            const std::string name(wxString(set->GetName() + "/" + edgeSet->GetSize()).utf8_str());
            // A faulty set does not stop the loop, so one run lists the problems of all sets.
            const std::vector<wxString> found = klCheckEdgeSet(*edgeSet);
            for (const wxString& problem : found)
                Report(name, problem);
            problems += int(found.size());
            // The verdict for each set goes to stdout while the problems go to stderr, so the two
            // can be redirected separately.
            std::printf("%s: %s\n", name.c_str(), found.empty() ? "ok" : "FAILED");
        }
    }
    return problems == 0 ? klCLI_SUCCESS : klCLI_FAILED;
}

int klRunPack(const klCliArguments& args)
{
    klPackWriterOptions options;
    // The name is text rather than a path, so it is read as UTF-8 and not through the file name
    // conversion.
    options.packName = wxString::FromUTF8(args.Get("--name"));
    // The key and the series number fall back to the values klPackWriterOptions starts with.
    options.key = std::uint32_t(IntOption(args, "--key", long(options.key)));
    options.sequenceNumber = std::uint16_t(IntOption(args, "--series", options.sequenceNumber));
    wxString error;
    // Captions are read before the pack is written, so a bad caption file ends the command before
    // klWritePack is called.
    if (args.Has("--captions") && !klReadPackCaptions(FromArgument(args.Get("--captions")), options.captions, error))
        return Report(args.Get("--captions"), error);
    if (!klWritePack(FromArgument(args.GetInput()), FromArgument(args.Get("-o")), options, error))
        return Report(args.GetInput(), error);
    return klCLI_SUCCESS;
}

int klRunThumbnail(const klCliArguments& args)
{
    // A file manager runs this on every file it shows: one line at most, and nothing written but
    // a whole thumbnail.
    const std::vector<std::string>& operands = args.GetOperands();
    // The operands go by position and three are required: the two paths handed to klSaveThumbnail,
    // then the size. Errors are reported under the first path.
    long size = 0;
    klCliArguments::ParseInt(operands[2], size);  // checked by the parser
    wxString error;
    if (!klSaveThumbnail(FromArgument(operands[0]), FromArgument(operands[1]), int(size), error))
        return Report(operands[0], error);
    return klCLI_SUCCESS;
}
