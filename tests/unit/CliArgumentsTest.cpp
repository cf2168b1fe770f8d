/*
 * Checks klCliArguments through tables of command lines: Parse takes the words after the program
 * name and either fills in the command, operands and options or returns false and leaves an error
 * text. The first test covers accepted lines and reads values back, the second covers refused
 * ones, and the third looks for the commands and options in the usage text. Many refused lines
 * differ in one detail from an accepted one, so the two tables together mark the limits.
 */
#include "cli/CliArguments.h"

#include <gtest/gtest.h>

using Command = klCliArguments::Command;

TEST(CliArguments, AcceptsEveryCommandWithItsOptions)
{
    // The input is the first operand, and it stays empty for a command that takes none. Several
    // rows sit on a limit: series 65535, zoom 4 and thumbnail size 2147483647 are the accepted
    // counterparts of values refused below.
    const struct {
        std::vector<std::string> args;
        Command command;
        std::string input;
    } cases[] = {
        {{"info", "a.mko"}, Command::Info, "a.mko"},
        {{"make", "photo.jpg", "-o", "out.mko", "--library", "lib", "--set", "Classic", "--piece-size", "Regular",
          "--percent", "-1", "--edge-effect", "Smart Outline", "--layout", "Grid", "--tray", "800x600", "--seed", "-7",
          "--timer", "Beat the clock", "--minutes", "10"},
         Command::Make, "photo.jpg"},
        {{"make", "t.klt", "--size", "640x480", "-o", "o.mko"}, Command::Make, "t.klt"},
        {{"render", "a.mko", "-o", "a.png", "--tray", "2", "--assembled", "--size", "100x50", "--look", "Classic"},
         Command::Render, "a.mko"},
        {{"check-edges"}, Command::CheckEdges, ""},
        {{"check-edges", "--library", "lib"}, Command::CheckEdges, ""},
        {{"pack", "photos", "-o", "sea010.gwj"}, Command::Pack, "photos"},
        {{"pack", "photos", "-o", "SEA.GWJ", "--key", "77", "--name", "Sea", "--series", "65535", "--captions", "c.txt"},
         Command::Pack, "photos"},
        {{"thumbnail", "a.mko", "a.png", "256"}, Command::Thumbnail, "a.mko"},
        {{"thumbnail", "t.klt", "t.png", "2147483647"}, Command::Thumbnail, "t.klt"},
        {{"render", "a.mko", "-o", "a.png", "--tray", "2", "--zoom", "0.25"}, Command::Render, "a.mko"},
        {{"render", "a.mko", "-o", "a.png", "--zoom", "4"}, Command::Render, "a.mko"},
        {{"--help"}, Command::Help, ""},
        {{"make", "--help"}, Command::Help, ""},
    };
    for (const auto& c : cases) {
        klCliArguments args;
        ASSERT_TRUE(args.Parse(c.args)) << c.args[0] << ": " << args.GetError();
        EXPECT_EQ(args.GetCommand(), c.command);
        EXPECT_EQ(args.GetInput(), c.input);
    }
    // The lines below pick rows by index, 1 for the long make line and 8 for the first thumbnail
    // line, so a row inserted before them shifts what is checked.
    klCliArguments make;
    ASSERT_TRUE(make.Parse(cases[1].args));
    EXPECT_EQ(make.Get("--percent"), "-1") << "a value that starts with a minus";
    EXPECT_EQ(make.Get("--edge-effect"), "Smart Outline");
    EXPECT_EQ(make.Get("-o"), "out.mko");
    EXPECT_FALSE(make.Has("--size"));
    klCliArguments thumbnail;
    ASSERT_TRUE(thumbnail.Parse(cases[8].args));
    EXPECT_EQ(thumbnail.GetOperands(), (std::vector<std::string>{"a.mko", "a.png", "256"}));
}

TEST(CliArguments, RefusesInvalidCommandLines)
{
    // Besides missing or surplus words, these rows cover rules between options: --percent excludes
    // --size, --zoom excludes --assembled, and --minutes is refused without the timer it belongs
    // to. The meaning of --tray depends on the command: make wants a size such as 800x600 and
    // refuses 2, while render wants a tray number, taking 2 but not 3. Option values are
    // case-sensitive, so "smart outline" fails where "Smart Outline" passes, yet pack accepts its
    // file extension in capitals.
    const std::vector<std::string> cases[] = {
        {},
        {"frobnicate"},
        {"info"},
        {"info", "a.mko", "b.mko"},
        {"info", "a.mko", "-o", "x"},
        {"make", "photo.jpg"},
        {"make", "photo.jpg", "-o"},
        {"make", "photo.jpg", "-o", "a", "-o", "b"},
        {"make", "photo.jpg", "-o", "o", "--percent", "50", "--size", "10x10"},
        {"make", "photo.jpg", "-o", "o", "--percent", "0"},
        {"render", "a.mko", "-o", "a.png", "--look", "Shiny"},
        {"make", "photo.jpg", "-o", "o", "--look", "Printed"},
        {"make", "photo.jpg", "-o", "o", "--percent", "+5"},
        {"make", "photo.jpg", "-o", "o", "--size", "10x"},
        {"make", "photo.jpg", "-o", "o", "--size", "-10x10"},
        {"make", "photo.jpg", "-o", "o", "--tray", "2"},
        {"make", "photo.jpg", "-o", "o", "--edge-effect", "smart outline"},
        {"make", "photo.jpg", "-o", "o", "--layout", "Spiral"},
        {"make", "photo.jpg", "-o", "o", "--seed", "99999999999"},
        {"make", "photo.jpg", "-o", "o", "--minutes", "5"},
        {"render", "a.mko", "-o", "a.png", "--tray", "3"},
        {"render", "a.mko", "-o", "a.png", "--zoom", "0"},
        {"render", "a.mko", "-o", "a.png", "--zoom", "4.5"},
        {"render", "a.mko", "-o", "a.png", "--zoom", "-1"},
        {"render", "a.mko", "-o", "a.png", "--zoom", "1x"},
        {"render", "a.mko", "-o", "a.png", "--zoom", "0.5", "--assembled"},
        {"render", "a.mko", "-o", "a.png", "--layout", "Grid"},
        {"check-edges", "extra"},
        {"pack", "photos"},
        {"pack", "photos", "-o", "sea.gwi"},
        {"pack", "photos", "-o", "gwj"},
        {"pack", "photos", "-o", "sea.gwj", "--key", "0"},
        {"pack", "photos", "-o", "sea.gwj", "--series", "65536"},
        {"pack", "photos", "-o", "sea.gwj", "--seed", "1"},
        {"thumbnail", "a.mko", "a.png"},
        {"thumbnail", "a.mko", "a.png", "0"},
        {"thumbnail", "a.mko", "a.png", "-128"},
        {"thumbnail", "a.mko", "a.png", "99999999999"},
        {"thumbnail", "a.mko", "a.png", "128px"},
        {"thumbnail", "a.mko", "a.png", ""},
        {"thumbnail", "a.mko", "a.png", "128", "extra"},
        {"thumbnail", "a.mko", "a.png", "128", "-o", "b.png"},
    };
    for (const std::vector<std::string>& c : cases) {
        klCliArguments args;
        // The whole line is joined for the failure message, because the first case is empty and
        // has no first word to show.
        std::string line;
        for (const std::string& arg : c)
            line += arg + " ";
        EXPECT_FALSE(args.Parse(c)) << line;
        // A refusal has to explain itself, so returning false without an error text fails too.
        EXPECT_FALSE(args.GetError().empty()) << line;
    }
}

TEST(CliArguments, HelpNamesEveryCommandAndOption)
{
    const std::string usage = klCliArguments::GetUsage();
    // These are plain substring searches, so the wording and order of the help text may change
    // freely as long as the words remain.
    for (const char* word : {"make", "info", "render", "check-edges", "-o", "--library", "--set", "--piece-size",
                             "--percent", "--size", "--edge-effect", "--layout", "--tray", "--seed", "--timer",
                             "--minutes", "--assembled", "--help", "pack", "--key", "--name", "--series",
                             "--captions", "thumbnail"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}
