/*
 * Turns the argument list into a command, its operands and its options, or into one error text.
 * Parse walks the arguments once, looks each option up for the chosen command and checks its value
 * at once. CheckComplete then tests what can only be judged when everything has been read, such as
 * missing operands and options that exclude each other. Each failing check goes through Fail, so
 * the first problem found is the one reported.
 */
#include "cli/CliArguments.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// One option as one command accepts it; an option shared by several commands has a row for each.
struct OptionSpec
{
    const char* name;
    klCliArguments::Command command;
    bool takesValue;
};

using Cmd = klCliArguments::Command;

// "-o", "--tray" and "--size" appear under more than one command, so a lookup needs both the name
// and the command. A new option needs a row here, and a branch in CheckValue unless any text that
// is not empty will do.
const OptionSpec Options[] = {
    {"-o", Cmd::Make, true},           {"--library", Cmd::Make, true},   {"--set", Cmd::Make, true},
    {"--piece-size", Cmd::Make, true}, {"--percent", Cmd::Make, true},   {"--size", Cmd::Make, true},
    {"--edge-effect", Cmd::Make, true}, {"--layout", Cmd::Make, true},   {"--tray", Cmd::Make, true},
    {"--seed", Cmd::Make, true},       {"--timer", Cmd::Make, true},     {"--minutes", Cmd::Make, true},
    {"-o", Cmd::Render, true},         {"--tray", Cmd::Render, true},    {"--assembled", Cmd::Render, false},
    {"--size", Cmd::Render, true},     {"--look", Cmd::Render, true},    {"--zoom", Cmd::Render, true},
    {"--library", Cmd::CheckEdges, true},
    {"-o", Cmd::Pack, true},           {"--key", Cmd::Pack, true},       {"--name", Cmd::Pack, true},
    {"--series", Cmd::Pack, true},     {"--captions", Cmd::Pack, true},
};

const std::pair<const char*, Cmd> Commands[] = {
    {"make", Cmd::Make}, {"info", Cmd::Info}, {"render", Cmd::Render}, {"check-edges", Cmd::CheckEdges},
    {"pack", Cmd::Pack}, {"thumbnail", Cmd::Thumbnail}};

// The exact number of operands, not a minimum: Parse refuses one more than this and CheckComplete
// refuses fewer.
std::size_t OperandCount(Cmd command)
{
    switch (command) {
    case Cmd::CheckEdges:
        return 0;
    case Cmd::Thumbnail:
        return 3;
    default:
        return 1;
    }
}

// Null means that this command does not take the option, even if another command does.
const OptionSpec* FindOption(Cmd command, const std::string& name)
{
    for (const OptionSpec& spec : Options) {
        if (spec.command == command && name == spec.name)
            return &spec;
    }
    return nullptr;
}

// Compares the last four characters without regard to case, so "Pack.GWJ" passes. The path must be
// longer than four characters, which refuses a bare ".gwj" that has no name before the extension.
bool EndsWithDataExtension(const std::string& path)
{
    std::string extension = path.size() > 4 ? path.substr(path.size() - 4) : std::string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".gwj";
}

bool IsOneOf(const std::string& value, std::initializer_list<const char*> choices)
{
    return std::any_of(choices.begin(), choices.end(), [&value](const char* c) { return value == c; });
}

} // namespace

// Accepts a whole decimal number within the range of int, so callers can narrow the long without
// loss. The output may be overwritten even when the result is false.
bool klCliArguments::ParseInt(const std::string& text, long& value)
{
    // strtol would also take leading blanks and a plus sign.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-'))
        return false;
    // strtol reports overflow only through errno and never clears it, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    // The end pointer must have reached the terminator: "12x" stops at the x and is refused, and
    // so is a lone "-", where nothing is converted.
    return errno == 0 && *end == '\0' && value >= INT_MIN && value <= INT_MAX;
}

// The first character must be a digit or a point, which keeps out blanks, signs and the words for
// infinity and not-a-number that strtod would take.
bool klCliArguments::ParseZoom(const std::string& text, double& zoom)
{
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.'))
        return false;
    errno = 0;
    char* end = nullptr;
    zoom = std::strtod(text.c_str(), &end);
    return errno == 0 && *end == '\0' && zoom >= kMinZoom && zoom <= kMaxZoom;
}

// Splits at the first x: "640x480" gives "640" and "480", while "640x480x2" leaves "480x2", which
// ParseInt refuses. The outputs are written only on success.
bool klCliArguments::ParseSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h) ||
        w <= 0 || h <= 0)
        return false;
    width = int(w);
    height = int(h);
    return true;
}

const std::string& klCliArguments::GetInput() const
{
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return m_operands.empty() ? none : m_operands.front();
}

std::string klCliArguments::Get(const std::string& option) const
{
    const auto found = m_options.find(option);
    return found == m_options.end() ? std::string() : found->second;
}

// Returns false so that a check can record its message and leave in one statement.
bool klCliArguments::Fail(const std::string& error)
{
    m_error = error;
    return false;
}

// Checks one value by the option's name, after Parse has made sure that the command takes the
// option. The parsed numbers are dropped; m_options keeps the text.
bool klCliArguments::CheckValue(const std::string& option, const std::string& value)
{
    long number = 0;
    int w = 0, h = 0;
    double zoom = 0;
    // "--tray" has two meanings: a size such as 1920x1080 for make, and the tray number 1 or 2 for
    // render. The final branch serves free text such as file names and set names, which only must
    // not be empty.
    bool ok = true;
    // -1 is let through apart from the range; 0 and the other negative numbers are refused.
    if (option == "--percent")
        ok = ParseInt(value, number) && (number == -1 || (number >= 1 && number <= 1000));
    else if (option == "--zoom")
        ok = ParseZoom(value, zoom);
    else if (option == "--seed")
        ok = ParseInt(value, number);
    else if (option == "--key")
        ok = ParseInt(value, number) && number >= 1;
    else if (option == "--series")
        ok = ParseInt(value, number) && number >= 0 && number <= 65535;
    else if (option == "--minutes")
        ok = ParseInt(value, number) && number >= 1 && number <= 24 * 60;
    else if (option == "--size" || (option == "--tray" && m_command == Cmd::Make))
        ok = ParseSize(value, w, h);
    else if (option == "--tray")
        ok = IsOneOf(value, {"1", "2"});
    else if (option == "--edge-effect")
        ok = IsOneOf(value, {"None", "Shadow", "Outline", "Smart Outline"});
    else if (option == "--look")
        ok = IsOneOf(value, {"Classic", "Printed"});
    else if (option == "--layout")
        ok = IsOneOf(value, {"Random", "Grid"});
    else if (option == "--timer")
        ok = IsOneOf(value, {"No timer", "Timed play", "Beat the clock"});
    else
        ok = !value.empty();
    // Fail runs only when the value is bad, so a good value leaves the error text alone.
    return ok || Fail("invalid value \"" + value + "\" for " + option);
}

// Runs after the last argument, because options may come in any order and a clash shows only when
// all are known.
bool klCliArguments::CheckComplete()
{
    // Thumbnail is tested before the general case to get a message that names its three operands.
    if (m_command == Cmd::Thumbnail && m_operands.size() < OperandCount(m_command))
        return Fail("thumbnail needs IN OUT SIZE");
    if (m_operands.size() < OperandCount(m_command))
        return Fail("missing the file to work on");
    long size = 0;
    // Reading the third operand is within bounds because the count was checked above.
    if (m_command == Cmd::Thumbnail && !(ParseInt(m_operands[2], size) && size > 0))
        return Fail("invalid size \"" + m_operands[2] + "\"");
    if ((m_command == Cmd::Make || m_command == Cmd::Render || m_command == Cmd::Pack) && !Has("-o"))
        return Fail("missing -o OUTPUT");
    if (m_command == Cmd::Pack && !EndsWithDataExtension(Get("-o")))
        return Fail("the pack's data file must end in .gwj");
    // No command test is needed, since only render has "--zoom" in its table.
    if (Has("--zoom") && (Has("--assembled") || Has("--size")))
        return Fail("--zoom draws a tray at its own scale, without --assembled or --size");
    if (Has("--percent") && Has("--size") && m_command == Cmd::Make)
        return Fail("--percent and --size cannot be used together");
    // Get gives an empty string when "--timer" is absent, so "--minutes" alone fails here too.
    if (Has("--minutes") && Get("--timer") != "Beat the clock")
        return Fail("--minutes needs --timer \"Beat the clock\"");
    return true;
}

// Starts from a fresh object, so one instance can parse several lines without keeping old options
// or errors. For "make a.png --percent -1 -o b.mko" the loop stores a.png as the operand, takes -1
// as the value of "--percent" and b.mko as the value of "-o", then checks the whole.
bool klCliArguments::Parse(const std::vector<std::string>& args)
{
    *this = klCliArguments();
    if (args.empty())
        return Fail("missing a command");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        m_command = Cmd::Help;
        return true;
    }
    for (const auto& [name, command] : Commands) {
        if (args[0] == name)
            m_command = command;
    }
    // Still None means that no name in the table matched, which relies on the reset at the start.
    if (m_command == Cmd::None)
        return Fail("unknown command \"" + args[0] + "\"");

    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help wins over all that follows it, but an error earlier on the line has already
        // returned. Right after an option that takes a value, "--help" is consumed as that value
        // and does not get here.
        if (arg == "--help" || arg == "-h") {
            m_command = Cmd::Help;
            return true;
        }
        // A lone "-" counts as an operand.
        if (arg.size() > 1 && arg[0] == '-') {
            const OptionSpec* spec = FindOption(m_command, arg);
            if (!spec)
                return Fail("unknown option " + arg + " for " + args[0]);
            if (Has(arg))
                return Fail(arg + " given twice");
            // Tested before the value is fetched, which would otherwise read past the end of the
            // arguments.
            if (spec->takesValue && i + 1 == args.size())
                return Fail(arg + " needs a value");
            // A flag is stored with an empty string so that Has finds it. Taking a value moves the
            // index past it, so a value that starts with a dash is not read as an option; arg
            // still refers to the option's own element.
            m_options[arg] = spec->takesValue ? args[++i] : std::string();
            if (spec->takesValue && !CheckValue(arg, m_options[arg]))
                return false;
        } else if (m_operands.size() == OperandCount(m_command)) {
            return Fail("unexpected argument \"" + arg + "\"");
        } else {
            m_operands.push_back(arg);
        }
    }
    return CheckComplete();
}

// The option names, ranges and limits here are written by hand and must be changed together with
// the Options table, CheckValue and the zoom constants. The text must not contain a closing
// parenthesis directly followed by a double quote, which would end the raw string.
std::string klCliArguments::GetUsage()
{
    return R"(Usage: mosaiko-cli COMMAND [OPTIONS]

Works with Mosaiko's files without a window, using the game's own code: what it writes the
game opens, and the other way round.

Commands:
  make PICTURE_OR_TEMPLATE -o OUT.mko [options]
      Cut a picture (JPEG, PNG, GIF, BMP, PCX, TIFF) or a puzzle template (.klt) into a new
      puzzle file. A failed make leaves no output file behind.
        --library DIR        puzzle sets to use (default: the game's installed library)
        --set NAME           puzzle set (default: the game's default set)
        --piece-size SIZE    piece size of the set, e.g. Regular (default: the game's default)
        --percent N          puzzle size in percent of the tray size (default: the game's
                             default); "--percent -1" keeps the picture's own size
        --size WxH           puzzle size in pixels instead of --percent
        --edge-effect E      None, Shadow, Outline or "Smart Outline"
        --layout L           Random or Grid
        --tray WxH           size of the tray the pieces are laid out on, also the display size
                             that --percent refers to (default 1920x1080)
        --seed N             seed of the random cut and layout, to repeat a puzzle exactly
        --timer MODE         "No timer", "Timed play" or "Beat the clock"
        --minutes N          time limit for "Beat the clock"

  info FILE.mko
      Print the whole puzzle file as JSON on stdout: every header field, the picture's type
      and byte count, the edge set (size, name, edge counts) and every piece record in file
      order.

  render FILE.mko -o OUT.png [options]
      Draw a tray or the assembled picture of a puzzle file to a PNG file.
        --tray 1|2           the tray to draw (default 1)
        --assembled          draw the finished picture instead of a tray
        --size WxH           size of the drawing (default: the tray's or picture's size)
        --look L             Classic or Printed, as the game's "Piece look" (default Printed)
        --zoom Z             draw the tray's table as a window zoomed to Z shows it, from 0.01
                             to 4 (1 is 1:1, 0.25 a quarter), at most 4096 pixels each way

  check-edges [--library DIR]
      Check every edge set of a puzzle library (default: the game's installed library).

  pack FOLDER -o NAME.gwj [options]
      Make an image pack of the pictures in FOLDER: NAME.gwj holds each picture and a
      thumbnail made from it, NAME.gwi beside it lists them. Put both in the game's image
      pack folder; the game unpacks the thumbnails at its next start.
        --key N              key that scrambles the pack, 1 or more (default 1)
        --name NAME          the pack's name, which names its thumbnail folder (default: the
                             folder's name)
        --series N           series number, 0 to 65535 (default 1)
        --captions FILE      names and descriptions of the pictures: one line per picture,
                             FILE<TAB>NAME<TAB>DESCRIPTION (default: the file's name, no
                             description)

  thumbnail IN OUT SIZE
      Draw a PNG thumbnail of a puzzle file (its assembled picture with the pieces'
      outlines) or a puzzle template (its picture) for a file manager: at most SIZE
      pixels on its larger side, never larger than the picture, and at most 4096. IN is
      recognised by its contents. A file that cannot be drawn leaves OUT as it was.

  --help                     show this text

Exit status: 0 success, 1 the command failed (the game's message is on stderr), 2 the command
line is not valid, 3 the command is not part of this build.
)";
}
