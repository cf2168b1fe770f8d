#pragma once
// The whole puzzle file as JSON, as the command-line companion prints it: every header field,
// the picture block's type and size, the edge set's size key, name and edge counts, and every
// piece record in file order.

#include <string>

struct klPuzzleFile;

std::string klPuzzleFileToJson(const klPuzzleFile& file);
