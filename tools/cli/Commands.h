#pragma once
// The commands of mosaiko-cli that work on puzzles and image packs: each returns the program's exit code and
// writes its errors, in the game's words, to stderr.

class klCliArguments;

enum klCliExitCode { klCLI_SUCCESS = 0, klCLI_FAILED = 1, klCLI_BAD_COMMAND_LINE = 2 };

int klRunMake(const klCliArguments& args);
int klRunRender(const klCliArguments& args);
int klRunCheckEdges(const klCliArguments& args);
int klRunPack(const klCliArguments& args);
int klRunThumbnail(const klCliArguments& args);
