#pragma once
// Draws the edge sets of one puzzle set and writes them as the game's library folders.

#include "raster/RasterMask.h"

#include <string>
#include <vector>

/// One piece size: its folder, its "size" key (also shown as its name) and its cell size.
struct klSizeSpec {
    std::string folder;
    std::string size;
    int cell;
};

/// One puzzle set: its folder, name, description and the families its edges come from.
struct klSetSpec {
    enum Family { kClassic, kOrganic, kAngular };
    std::string folder;
    std::string name;
    std::string description;
    Family family;
    int plainEdges;   ///< per direction
    int toothedEdges; ///< per direction, also listed under "toothed"
};

/// Draws and writes the whole set below root; false (with a line on stderr) when a shape that
/// passes the checks cannot be found or a file cannot be written.
bool klWritePuzzleSet(const std::string& root, const klSetSpec& set, const std::vector<klSizeSpec>& sizes);
