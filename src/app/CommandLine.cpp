/*
 * Turns the arguments into one start request: wx's parser checks the syntax, a count then rejects
 * combinations it would accept, and a named file is classified by its extension. A refused command
 * line returns early with ok false and the other fields at their defaults.
 */
#include "app/CommandLine.h"

#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/msgout.h>

#include "library/LibraryFiles.h"

klCommandLine klParseCommandLine(const std::vector<wxString>& args)
{
    static const wxCmdLineEntryDesc description[] = {
        {wxCMD_LINE_SWITCH, nullptr, "new", "start a new puzzle", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_SWITCH, nullptr, "open", "choose a puzzle file to open", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_PARAM, nullptr, nullptr, "input file", wxCMD_LINE_VAL_STRING,
         wxCMD_LINE_PARAM_OPTIONAL},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0}};

    // The parser wants argv; it copies the strings, so pointers into args are enough.
    std::vector<wxChar*> argv;
    for (const wxString& arg : args)
        argv.push_back(const_cast<wxChar*>(arg.wc_str()));
    // argv ends with a null pointer by convention; args.size() below leaves it out of the count.
    argv.push_back(nullptr);

    wxCmdLineParser parser(description, static_cast<int>(args.size()), argv.data());
    klCommandLine result;
    result.ok = parser.Parse(true) == 0;
    if (!result.ok)
        return result;
    const bool newPuzzle = parser.Found("new"), open = parser.Found("open");
    // The parser accepts a switch together with a file, so the sum catches it: "--new cat.mko"
    // gives 1 + 0 + 1 = 2 and is refused.
    if (int(newPuzzle) + int(open) + int(parser.GetParamCount()) > 1) {
        wxMessageOutput::Get()->Printf("Give a file, --new or --open, only one of them.\n");
        parser.Usage();
        result.ok = false;
        return result;
    }
    if (parser.GetParamCount() > 0) {
        result.file = parser.GetParam(0);
        result.kind = klStartFileKindOf(result.file);
    }
    // A file without a switch leaves the action at Usual, so kind has to be looked at as well.
    result.action = newPuzzle ? klStartAction::NewPuzzle : open ? klStartAction::Open : klStartAction::Usual;
    return result;
}

klStartFileKind klStartFileKindOf(const wxString& file)
{
    // Lower case makes "CAT.MKO" count as a puzzle just like "cat.mko".
    const wxString ext = wxFileName(file).GetExt().Lower();
    if (klImageTypeFromName(file) != wxBITMAP_TYPE_INVALID || ext == "klt")
        return klStartFileKind::Picture;
    if (ext == "mko")
        return klStartFileKind::Puzzle;
    return klStartFileKind::None;
}
