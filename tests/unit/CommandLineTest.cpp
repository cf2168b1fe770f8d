/*
 * Runs klParseCommandLine over a table of command lines and compares the result, the file, its
 * kind and the start action. The parser reports errors through wxMessageOutput, so a capturing
 * output is installed around each call to see whether the player was told anything.
 */
#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/msgout.h>

#include "app/CommandLine.h"

namespace {

// Collects what the parser tells the player instead of printing it.
class CapturedOutput : public wxMessageOutput
{
public:
    // Set returns the output that was active before, which the destructor puts back so that later
    // messages do not go to a destroyed object.
    CapturedOutput() : m_previous(wxMessageOutput::Set(this)) {}
    ~CapturedOutput() override { wxMessageOutput::Set(m_previous); }
    void Output(const wxString& text) override { m_text += text; }
    const wxString& GetText() const { return m_text; }

private:
    wxMessageOutput* m_previous;
    wxString m_text;
};

struct CommandLineCase {
    std::vector<wxString> args;  // after the program path
    bool ok;
    const char* file;
    klStartFileKind kind;
    // Rows that leave the action out expect Usual, the refused ones included.
    klStartAction action = klStartAction::Usual;
};

// The extension decides the kind regardless of case. An unknown or missing one is still accepted,
// with kind None, and the dot in "my.pictures/README" belongs to the folder and does not count.
// Refused lines leave the file empty.
const CommandLineCase cases[] = {
    {{}, true, "", klStartFileKind::None},
    {{"Castle.KLT"}, true, "Castle.KLT", klStartFileKind::Picture},
    {{"/pictures/Castle.mko"}, true, "/pictures/Castle.mko", klStartFileKind::Puzzle},
    {{"Castle.MKO"}, true, "Castle.MKO", klStartFileKind::Puzzle},
    {{"holiday.JPEG"}, true, "holiday.JPEG", klStartFileKind::Picture},
    {{"scan.pcx"}, true, "scan.pcx", klStartFileKind::Picture},
    {{"notes.txt"}, true, "notes.txt", klStartFileKind::None},
    {{"README"}, true, "README", klStartFileKind::None},
    {{"my.pictures/README"}, true, "my.pictures/README", klStartFileKind::None},
    {{"one.png", "two.png"}, false, "", klStartFileKind::None},
    {{"--fullscreen"}, false, "", klStartFileKind::None},
    // The launcher's actions: each switch alone, never two wishes at once.
    {{"--new"}, true, "", klStartFileKind::None, klStartAction::NewPuzzle},
    {{"--open"}, true, "", klStartFileKind::None, klStartAction::Open},
    {{"--new", "--open"}, false, "", klStartFileKind::None},
    {{"--open", "Castle.mko"}, false, "", klStartFileKind::None},
    {{"Castle.mko", "--new"}, false, "", klStartFileKind::None},
};

}  // namespace

TEST(CommandLine, AcceptsOneOptionalFileJudgedByItsExtensionOrOneLauncherSwitch)
{
    for (const CommandLineCase& c : cases) {
        // The parser expects the program path first, as in argv, so the case's words follow it.
        std::vector<wxString> args = {"/usr/bin/mosaiko"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(wxJoin(wxArrayString(args.size(), args.data()), ' ').ToStdString());

        // Created anew for each case and before parsing, so the text holds this case's messages
        // alone.
        CapturedOutput output;
        const klCommandLine result = klParseCommandLine(args);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.file, c.file);
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.action, c.action);
        // A refused command line says why and how to call the game; an accepted one says nothing.
        EXPECT_EQ(output.GetText().Contains("input file"), !c.ok) << output.GetText();
    }
}
