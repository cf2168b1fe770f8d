#pragma once
// The grid puzzle: a rectangular picture cut into square cells, every inner side given a randomly
// chosen edge image of an edge set. Cutting draws each piece's outline into its own slot of one
// mask and fills the inside; slots are 2t x 2t and never overlap, so no fill can reach another
// piece.
//
// Mask layout: the slot of the piece in column c, row r has its top-left corner (the piece's mask
// origin) at (2t c, 2t r); the piece's cell is drawn a quarter of the slot in, at mask origin +
// (t / 2, t / 2), so the slot maps one to one onto the piece's bitmap rectangle, which starts at
// home position - (t / 2, t / 2) in the picture.

#include <memory>
#include <vector>

#include "formats/PuzzleFile.h"
#include "model/Puzzle.h"
#include "model/PuzzleLook.h"

class klBitMask;
class klEdge;
class klEdgeSet;

class klPuzzleGrid : public klPuzzle
{
public:
    /// Most pieces a puzzle may have: beyond, no tray could show them and memory runs out.
    static constexpr long long kMaxPieces = klPuzzleFile::MaxPieces;

    explicit klPuzzleGrid(klRandom& random, const wxString& picturePath = wxEmptyString);
    ~klPuzzleGrid() override;

    /// The size a picture gets on screen: percent -1 keeps it; otherwise the longer side of the
    /// picture becomes that percentage of the display's side and the other side follows.
    static wxSize GetPuzzleSize(const wxSize& image, int percent, const wxSize& display);
    /// The size Create cuts a picture at: its puzzle size, or its own size when the puzzle size
    /// is empty or too large to rescale to.
    static wxSize GetCutPictureSize(const wxSize& image, int percent, const wxSize& display);
    /// The same for a puzzle size given in pixels, as a puzzle file gives it.
    static wxSize GetCutPictureSize(const wxSize& image, const wxSize& wanted);
    /// The side t of the square cells an edge set cuts: the width of its first horizontal edge,
    /// 0 when it has none.
    static int GetCellWidth(const klEdgeSet& edgeSet);
    /// Columns and rows of whole cells of side t in a picture of that size; 0 x 0 when t <= 0.
    static wxSize GetGridSize(const wxSize& picture, int t);
    /// The number of pieces Create cuts a picture of that size into with the edge set.
    static int CountPieces(const wxSize& image, int percent, const wxSize& display, const klEdgeSet& edgeSet);

    /// Loads the picture, scales it, and cuts it with BuildPieces. Every failure has been shown
    /// to the player when this returns false, except a missing file or an unknown image type.
    bool Create(const wxString& picturePath, int imageType, int percent, const wxSize& size, int edgeEffect,
                int flags, const klCutOptions& options) override;
    /// Cuts the picture: new pieces (unless the puzzle already has them), their edges, the mask,
    /// neighbours, and with layOut a layout on Tray 1. Columns and rows -1 follow the picture.
    bool BuildPieces(int columns, int rows, klEdgeSet* edgeSet, int edgeEffect, bool layOut,
                     const klCutOptions& options);

    void CollectGroup(klPuzzlePiece* piece, std::vector<klPuzzlePiece*>& group) const override;
    bool IsComplete(const klPieceRecorder* pending = nullptr) const override;
    klPuzzlePiece* GetPiece(int id) const override;
    wxSize GetSize(bool withFrame) const override;
    void DrawPieces(const std::vector<klPuzzlePiece*>& list, klRasterImage& dest, const wxPoint& offset,
                    const klRect* clip = nullptr, klMaskedBlitter* blitter = nullptr) const override;
    void DrawPiece(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& position, int mode,
                   const klRect* clip = nullptr, klMaskedBlitter* blitter = nullptr) const override;
    void DrawPiecesScaled(const std::vector<klPuzzlePiece*>& list, klRasterImage& dest, const klViewScale& scale,
                          const klRect* clip = nullptr, klMaskedBlitter* blitter = nullptr) const override;
    void DrawPieceScaled(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& cell,
                         const klViewScale& scale, const klRect* clip = nullptr,
                         klMaskedBlitter* blitter = nullptr) const override;
    bool HitTest(const klPuzzlePiece& piece, const wxPoint& point) const override;
    void SetPieceLook(int look) override;

    /// A random index of a vertical (or horizontal) edge image; 0 without edge set.
    int ChooseEdge(bool vertical);
    /// Like ChooseEdge, preferring a toothed edge: gives up after 51 draws.
    int ChooseToothedEdge(bool vertical);
    /// Whether none of the four sides of the piece at (row, column) is toothed.
    bool HasNoToothedSide(const klPuzzlePiece& piece, int row, int column) const;

    /// Takes pieces read from a puzzle file, in any order; each goes to the place its id names.
    /// False (and no pieces) unless the ids are exactly 0 to columns x rows - 1. Create then
    /// rebuilds the mask for them, keeping their edges.
    bool AdoptPieces(int columns, int rows, std::vector<std::unique_ptr<klPuzzlePiece>> pieces);

    klEdgeSet* GetEdgeSet() const { return m_edgeSet; }
    /// The puzzle keeps and finally deletes an edge set read from its file, and takes its cell
    /// size from it.
    void AdoptEdgeSet(std::unique_ptr<klEdgeSet> edgeSet);
    /// t x t.
    const wxSize& GetCellSize() const { return m_cellSize; }
    /// 2t x 2t.
    const wxSize& GetBitmapSize() const { return m_bitmapSize; }

    /// The edge image on the given side (0 top .. 3 left) of the piece at (row, column); null on
    /// the border or for an index the edge set lacks.
    const klEdge* SideEdge(const klPuzzlePiece& piece, int row, int column, int side) const;
    /// The printed look of that side of the piece at (row, column); null before the cut.
    const klSideLook* SideLook(const klPuzzlePiece& piece, int row, int column, int side) const;
    /// The printed looks of every side, made with the mask.
    const klPuzzleLook& GetLook() const { return m_look; }

private:
    /// The picture of a JPEG kept at its own size, decoded from its bytes (read from the file
    /// first when the puzzle has none yet) straight into m_picture; false, with nothing changed but
    /// the bytes read, where the general path must do it: another format, a scaled picture, CMYK
    /// colours or a decoder error.
    bool DecodeJpegAtItsOwnSize(int percent, const wxSize& size, int flags, const wxSize& display);
    /// Draws the outline of the piece into its slot and fills it; false when it does not close.
    /// The slot is drawn in slot, a bit mask of one slot, then copied into the mask.
    bool DrawMaskPiece(int row, int column, klPuzzlePiece& piece, klBitMask& slot);
    bool CanCut(const klEdgeSet& edgeSet, int t) const;
    void CreatePieces(int t);
    void ToothedPass();
    void LinkNeighbours();
    /// Makes the printed look's data for the cut pieces; without it pieces are drawn classic.
    void BuildLook();

    wxSize m_cellSize;
    wxSize m_bitmapSize;
    klEdgeSet* m_edgeSet = nullptr;
    std::unique_ptr<klEdgeSet> m_ownedEdgeSet;
    klPuzzleLook m_look;

    wxDECLARE_ABSTRACT_CLASS(klPuzzleGrid);
};
