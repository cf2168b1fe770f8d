#pragma once
// The game's command line: at most one file, which decides how the first puzzle is made, or one
// of the two switches the desktop's launcher actions use instead of a file.

#include <vector>
#include <wx/string.h>

enum class klStartFileKind {
    None,     ///< no file, or a file the game does not start from (it is ignored)
    Picture,  ///< a picture or a puzzle template (".klt"): a new puzzle is made from it
    Puzzle    ///< a puzzle file (".mko"): it is opened
};

/// What the game starts with when no file is named.
enum class klStartAction {
    Usual,     ///< the last puzzle when the player wants it back, else the new-puzzle flow
    NewPuzzle, ///< "--new": the new-puzzle flow, even when the last puzzle would be reopened
    Open       ///< "--open": the Open dialog, as File > Open shows it
};

struct klCommandLine {
    bool ok = true;  ///< false when the parser refused the command line (it has said why)
    wxString file;   ///< the file argument as given, empty when there was none
    klStartFileKind kind = klStartFileKind::None;
    klStartAction action = klStartAction::Usual;
};

/// Parses the arguments (the program path first, as in argv) with wx's command-line parser: one
/// optional "input file", or one of the switches "--new" and "--open". A refused command line
/// reports the parser's error and usage text through wxMessageOutput and returns ok = false.
klCommandLine klParseCommandLine(const std::vector<wxString>& args);

/// What the game does with a file named on the command line, judged by its extension alone.
klStartFileKind klStartFileKindOf(const wxString& file);
