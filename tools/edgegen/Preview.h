#pragma once
// A picture of a small puzzle cut with one edge set, its pieces pulled slightly apart, for the
// documentation: readers see the shapes a puzzle set gives.

#include <wx/string.h>

class klEdgeSet;

/// Cuts rows x columns pieces with edges drawn from a fixed seed and saves the picture as PNG.
bool klWritePreview(const klEdgeSet& set, int rows, int columns, const wxString& path);
