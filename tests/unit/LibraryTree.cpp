/*
 * A test's puzzle library lives in a fresh directory that the constructor makes and the destructor
 * removes with all its contents; the methods in between fill it through paths relative to that
 * root.
 */
#include "LibraryTree.h"

#include "library/Edge.h"
#include "library/LibraryFiles.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>

klLibraryTree::klLibraryTree()
{
    wxString pattern = wxFileName::GetTempDir() + "/mosaiko-library-XXXXXX";
    // mkdtemp replaces the six X's in place, so it needs a writable buffer.
    wxCharBuffer buffer = pattern.fn_str();
    const char* made = mkdtemp(buffer.data());
    EXPECT_NE(made, nullptr);
    // An empty root marks a failed mkdtemp and keeps the destructor from removing anything.
    m_root = wxString(made ? made : "");
}

klLibraryTree::~klLibraryTree()
{
    if (!m_root.empty())
        wxFileName::Rmdir(m_root, wxPATH_RMDIR_RECURSIVE);
}

wxString klLibraryTree::Path(const wxString& relative) const { return m_root + "/" + relative; }

void klLibraryTree::MakeFolder(const wxString& relative) const
{
    ASSERT_TRUE(wxFileName::Mkdir(Path(relative), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
}

void klLibraryTree::WriteText(const wxString& relative, const wxString& text) const
{
    wxFileName::Mkdir(wxFileName(Path(relative)).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFile file(Path(relative), wxFile::write);
    ASSERT_TRUE(file.IsOpened());
    ASSERT_TRUE(file.Write(text, wxConvUTF8));
}

void klLibraryTree::WriteEdgeImage(const wxString& relative, const klRasterMask& strokes) const
{
    wxFileName::Mkdir(wxFileName(Path(relative)).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(klEdge::ImageFromStrokes(strokes).SaveFile(Path(relative), klImageTypeFromName(relative)));
}

klRasterMask klTestStrokes(int width, int height, int seed)
{
    klRasterMask strokes(width, height);
    // One stroke pixel per column: with seed 3 and height 10, column 4 gets row (12 + 3) % 10 = 5.
    for (int x = 0; x < width; ++x)
        strokes.Set(x, (x * seed + seed) % height, true);
    return strokes;
}
