#pragma once
// A throw-away folder in which a test builds a small puzzle library.

#include "raster/RasterMask.h"

#include <wx/string.h>

class klLibraryTree
{
public:
    klLibraryTree();
    ~klLibraryTree();
    klLibraryTree(const klLibraryTree&) = delete;
    klLibraryTree& operator=(const klLibraryTree&) = delete;

    /// The root folder (no separator at its end).
    const wxString& GetRoot() const { return m_root; }
    /// root + "/" + relative.
    wxString Path(const wxString& relative) const;
    /// Writes a text file, creating its folders.
    void WriteText(const wxString& relative, const wxString& text) const;
    /// Creates a folder (and its parents).
    void MakeFolder(const wxString& relative) const;
    /// Saves black strokes on white in the format the name's extension says.
    void WriteEdgeImage(const wxString& relative, const klRasterMask& strokes) const;

private:
    wxString m_root;
};

/// A small stroke pattern that differs with seed, so that edges can be told apart.
klRasterMask klTestStrokes(int width, int height, int seed);
