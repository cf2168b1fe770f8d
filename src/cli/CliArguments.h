#pragma once
// The command line of mosaiko-cli: a subcommand, its operands and its options, checked before
// anything runs so that a mistyped option never half-makes a file.
//
//   make PICTURE_OR_TEMPLATE -o OUT.mko [--library DIR] [--set NAME] [--piece-size SIZE]
//        [--percent N | --size WxH] [--edge-effect EFFECT] [--layout Random|Grid] [--tray WxH]
//        [--seed N] [--timer MODE] [--minutes N]
//   info FILE.mko
//   render FILE.mko -o OUT.png [--tray 1|2] [--assembled] [--size WxH] [--zoom Z]
//   check-edges [--library DIR]
//   pack FOLDER -o NAME.gwj [--key N] [--name NAME] [--series N] [--captions FILE]
//   thumbnail IN OUT SIZE
//
// An option's value is always the next argument, so "--percent -1" is the picture's own size.

#include <map>
#include <string>
#include <vector>

class klCliArguments
{
public:
    enum class Command { None, Help, Make, Info, Render, CheckEdges, Pack, Thumbnail };

    /// Parses argv[1..]; false with GetError() set when the command line is not valid.
    bool Parse(const std::vector<std::string>& args);

    Command GetCommand() const { return m_command; }
    /// The first operand (picture, template, puzzle file or photo folder); empty for check-edges.
    const std::string& GetInput() const;
    /// Every operand in order; thumbnail has three: IN, OUT and SIZE.
    const std::vector<std::string>& GetOperands() const { return m_operands; }
    bool Has(const std::string& option) const { return m_options.count(option) != 0; }
    /// The value given for an option ("" for a flag or an option not given).
    std::string Get(const std::string& option) const;
    const std::string& GetError() const { return m_error; }

    /// Reads "WxH" with both sides positive.
    static bool ParseSize(const std::string& text, int& width, int& height);
    static bool ParseInt(const std::string& text, long& value);
    /// Reads a zoom such as "0.25" between kMinZoom and kMaxZoom.
    static bool ParseZoom(const std::string& text, double& zoom);
    static constexpr double kMinZoom = 0.01, kMaxZoom = 4.0;

    /// The text --help prints.
    static std::string GetUsage();

private:
    bool Fail(const std::string& error);
    bool CheckValue(const std::string& option, const std::string& value);
    bool CheckComplete();

    Command m_command = Command::None;
    std::vector<std::string> m_operands;
    std::map<std::string, std::string> m_options;
    std::string m_error;
};
