#pragma once
// One piece size of one puzzle set: a folder of edge images that share one cell size, described
// by its "edges.cnf". A puzzle keeps the edge set it was cut with; a saved puzzle carries it as
// its edge-set block.

#include <memory>
#include <vector>
#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

class klEdge;
class klBinaryReader;
class klBinaryWriter;
class wxBitmap;
struct klEdgeSetBlock;

class klEdgeSet : public wxObject
{
public:
    explicit klEdgeSet(const wxString& directory = wxEmptyString);
    ~klEdgeSet() override;

    /// Loads the folder (the one given at construction when directory is empty). False without a
    /// message when it has no "edges.cnf". The edge images are read when an edge is first asked
    /// for: the game starts without decoding the images of every puzzle set it may never cut
    /// with. Undecodable images are then reported and skipped.
    bool Load(const wxString& directory = wxEmptyString);

    /// The edge at that position of its list, or null when the index is out of range.
    klEdge* GetHorizontalEdge(int index) const;
    klEdge* GetVerticalEdge(int index) const;
    /// The same edge's screen bitmap (made on first use; needs a display), or null.
    wxBitmap* GetHorizontalEdgeBitmap(int index) const;
    wxBitmap* GetVerticalEdgeBitmap(int index) const;
    int GetHorizontalEdgeCount() const;
    int GetVerticalEdgeCount() const;
    /// True when any edge is toothed.
    bool HasToothedEdges() const;

    /// The cell size from "edges.cnf", or that of the first horizontal edge when read from a file.
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const wxString& GetName() const { return m_name; }
    /// The piece-size key ("Puzzle/PieceSize") this edge set answers to.
    const wxString& GetSize() const { return m_size; }
    const wxString& GetDirectory() const { return m_directory; }

    /// The edge-set block of a puzzle file; false when an image cannot be encoded.
    bool ToBlock(klEdgeSetBlock& block) const;
    /// Replaces the contents with a block read from a puzzle file; false (and an empty set) when an
    /// image does not decode.
    bool FromBlock(const klEdgeSetBlock& block);
    /// ToBlock, then the block's bytes.
    bool Write(klBinaryWriter& writer) const;
    /// The block's bytes, then FromBlock.
    bool Read(klBinaryReader& reader);

private:
    void Clear();
    /// Reads the edge images of a loaded folder the first time they are needed.
    void LoadImagesOnFirstUse() const;
    void LoadEdgeImage(const wxString& folder, const wxString& name, const wxArrayString& toothed) const;

    // Filled on first use, hence mutable: to a caller the edges were there from Load on.
    mutable std::vector<std::unique_ptr<klEdge>> m_horizontal;
    mutable std::vector<std::unique_ptr<klEdge>> m_vertical;
    mutable wxString m_unreadFolder;  ///< the folder whose images are still to be read
    wxArrayString m_toothed;          ///< the unread folder's toothed edge images
    int m_width = 0;
    int m_height = 0;
    wxString m_directory;
    wxString m_name;
    wxString m_size;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(klEdgeSet);
};
