#pragma once
// The model of one jigsaw: the picture, its pieces, the mask that gives the pieces their shapes,
// and the puzzle-wide state the puzzle file keeps (size, timer, completion). The picture is never
// cut into per-piece bitmaps: a piece is drawn by copying its bitmap rectangle of the picture
// through its slot of the one mask.

#include <memory>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include "model/ImageData.h"
#include "raster/BitMask.h"
#include "raster/MaskRuns.h"
#include "raster/Pyramid.h"
#include "raster/RasterImage.h"
#include "raster/ViewScale.h"
#include "raster/Rect.h"

class klEdgeSet;
class klMaskedBlitter;
class klPuzzlePiece;
class klPuzzleTemplate;
class klPieceRecorder;
class klProgressObserver;
class klRandom;

/// Edge effect numbers, as the settings name them and the puzzle file stores them.
enum klEdgeEffect { klEDGE_UNKNOWN = 0, klEDGE_NONE = 1, klEDGE_SHADOW = 2, klEDGE_OUTLINE = 3, klEDGE_SMART_OUTLINE = 4 };

/// How pieces look: "Classic" copies them through the mask as they always were; "Printed" gives
/// them smooth outlines, a bevel and a shadow (a display choice, not kept in the puzzle file).
enum klPieceLook { klLOOK_CLASSIC = 0, klLOOK_PRINTED = 1 };

/// Flags of klPuzzle::Create.
enum {
    klCREATE_SETTINGS_EDGE_SET = 2, ///< cut with the edge set the settings name (klCutOptions::edgeSet)
    klCREATE_GIVEN_SIZE = 4,        ///< scale the picture to the given size instead of a percentage
    klCREATE_LAY_OUT = 8,           ///< scatter the pieces over Tray 1 afterwards
};

/// What cutting needs from outside the model: settings, display facts and the progress display.
struct klCutOptions
{
    /// The edge set named by "Puzzle/PuzzleSet" and "Puzzle/PieceSize"; null when not found.
    klEdgeSet* edgeSet = nullptr;
    /// The display's size, for sizing by percentage.
    wxSize displaySize;
    /// "Misc/SaveAsJPEG": keep a picture that is not JPEG as its JPEG encoding.
    bool saveAsJpeg = true;
    /// The client size of Tray 1, for the layout.
    wxSize traySize;
    /// "Puzzle/InitialLayout" is "Random" (otherwise a shuffled grid).
    bool randomLayout = true;
    /// Caption of every message: the application title.
    wxString caption;
    /// Named in the message about a failed cut.
    wxString supportAddress;
    /// The name messages give the picture when it is cut from a temporary copy of one inside a
    /// puzzle file or template: that file's path. Empty: the picture's own path.
    wxString pictureName;
    /// Shown progress; may be null.
    klProgressObserver* progress = nullptr;
};

class klPuzzle : public wxObject
{
public:
    /// Kind number of a grid puzzle, the only kind there is.
    static constexpr int kGridKind = 1;

    /// A new empty puzzle of the given kind (1: grid), or null for an unknown kind. The puzzle
    /// draws its edges and layouts from random, which must outlive it.
    static std::unique_ptr<klPuzzle> CreatePuzzle(int kind, klRandom& random);
    /// The number of an edge-effect name ("None", "Shadow", "Outline", "Smart Outline"); 0 else.
    static int EdgeEffectFromName(const wxString& name);

    klPuzzle(klRandom& random, const wxString& picturePath);
    ~klPuzzle() override;
    klPuzzle(const klPuzzle&) = delete;
    klPuzzle& operator=(const klPuzzle&) = delete;

    /// Loads and scales a picture and cuts it (flags: klCREATE_...): the picture bytes the puzzle
    /// already keeps (a reopened puzzle's), else the file at picturePath. False after the reason
    /// has been shown, or silently for a missing file or an unknown image type.
    virtual bool Create(const wxString& picturePath, int imageType, int percent, const wxSize& size, int edgeEffect,
                        int flags, const klCutOptions& options) = 0;
    /// Cuts the template's picture as Create cuts a picture file (the settings' edge set, laid
    /// out; a size other than wxDefaultSize instead of the percent); false after the player has
    /// been told why, or when the template is of another kind.
    bool CreateFromTemplate(const klPuzzleTemplate& puzzleTemplate, int percent, const wxSize& size,
                            int edgeEffect, const klCutOptions& options);
    /// Scatters the pieces over a tray of the rectangle's size, at random or in a shuffled grid.
    /// A tray too small for a cell still gets a layout, all pieces near its top-left corner.
    virtual bool ArrangePieces(const wxRect& tray, bool random);
    /// Lays the pieces out afresh for a tray window of this size and returns the size of the
    /// table they now lie on (klGetTableSize): a puzzle that fits the window is arranged over it
    /// as ArrangePieces does; a larger one over its larger table, the random layout then putting
    /// every piece in a place of its own, none over another.
    wxSize LayOut(const wxSize& window, bool random);
    /// Appends the piece and, depth first, every piece reachable from it over connected sides
    /// that is not in the list yet.
    virtual void CollectGroup(klPuzzlePiece* piece, std::vector<klPuzzlePiece*>& group) const = 0;
    /// Whether every inner side of every piece is connected, reading pending copies where a
    /// change being prepared has them.
    virtual bool IsComplete(const klPieceRecorder* pending = nullptr) const = 0;
    /// The piece with that id; null for -1 or any id that names no piece.
    virtual klPuzzlePiece* GetPiece(int id) const = 0;
    /// The assembled puzzle's size in pixels, plus 2 on each axis with a frame.
    virtual wxSize GetSize(bool withFrame) const = 0;
    /// Draws the visible pieces of list (the first at the bottom) at their positions plus offset;
    /// with a clip, no pixel outside it changes. Pieces go through blitter when one is given.
    virtual void DrawPieces(const std::vector<klPuzzlePiece*>& list, klRasterImage& dest, const wxPoint& offset,
                            const klRect* clip = nullptr, klMaskedBlitter* blitter = nullptr) const = 0;
    /// Draws one piece, visible or not, with its cell's top-left (mode 1) or its bitmap's
    /// top-left (mode 0) at position.
    virtual void DrawPiece(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& position, int mode,
                           const klRect* clip = nullptr, klMaskedBlitter* blitter = nullptr) const = 0;
    /// Draws the visible pieces of list (the first at the bottom), lying on a table, into a window
    /// that shows the table at scale; with a clip (window pixels), no pixel outside it changes.
    /// At zoom 1 with a whole-pixel origin the pixels are DrawPieces' own.
    virtual void DrawPiecesScaled(const std::vector<klPuzzlePiece*>& list, klRasterImage& dest,
                                  const klViewScale& scale, const klRect* clip = nullptr,
                                  klMaskedBlitter* blitter = nullptr) const = 0;
    /// Draws one piece, visible or not, with its cell's top-left at the table point cell, into a
    /// window that shows the table at scale.
    virtual void DrawPieceScaled(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& cell,
                                 const klViewScale& scale, const klRect* clip = nullptr,
                                 klMaskedBlitter* blitter = nullptr) const = 0;
    /// Whether point lies on the piece's opaque pixels where the piece lies now.
    virtual bool HitTest(const klPuzzlePiece& piece, const wxPoint& point) const = 0;
    /// The scaled picture the pieces are drawn from.
    const klRasterImage& GetBitmap() const { return m_picture; }
    /// The jigsaw's monochrome mask: one slot per piece, set where the piece is opaque.
    const klBitMask& GetMask() const { return m_mask; }
    /// The picture and the mask at a half, a quarter ... of their size, made with the mask.
    const klPyramid& GetPyramid() const { return m_pyramid; }
    /// The slot of the piece with this id as runs of set pixels per row, relative to its bitmap
    /// rectangle, for drawing pieces quickly; empty until the mask is made.
    const klMaskRuns& GetPieceRuns(int id) const;

    /// Writes the picture to path in the picture type of its extension (for the wallpaper);
    /// false when it cannot.
    bool SavePictureAs(const wxString& path) const;
    /// The picture file a new puzzle was cut from; empty for a puzzle read from a file.
    const wxString& GetPicturePath() const { return m_picturePath; }

    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    int GetPieceCount() const { return int(m_pieces.size()); }
    /// Pieces row by row, left to right.
    const std::vector<std::unique_ptr<klPuzzlePiece>>& GetPieces() const { return m_pieces; }
    /// Pieces read from a puzzle file, in id order; Create then keeps them and their edges.
    void SetPieces(std::vector<std::unique_ptr<klPuzzlePiece>> pieces);
    /// The size asked for when the puzzle was made.
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsCompleted() const { return m_completed; }
    void SetCompleted(bool completed) { m_completed = completed; }
    int GetEdgeEffect() const { return m_edgeEffect; }
    void SetEdgeEffect(int effect) { m_edgeEffect = effect; }
    int GetKind() const { return m_kind; }
    /// klLOOK_CLASSIC or klLOOK_PRINTED; the settings' choice, set by whoever shows the puzzle.
    /// The printed look's data is made when a puzzle is cut or opened printed, or when a cut
    /// puzzle turns printed; a classic puzzle never makes it.
    int GetPieceLook() const { return m_pieceLook; }
    virtual void SetPieceLook(int look) { m_pieceLook = look; }
    /// Printed pieces drawn while this is set cast the larger shadow of pieces being dragged.
    bool IsLifted() const { return m_lifted; }
    void SetLifted(bool lifted) { m_lifted = lifted; }
    /// The look a name gives ("Printed"); any other name is the classic look.
    static int PieceLookFromName(const wxString& name);
    klImageData& GetPictureData() { return m_pictureData; }
    const klImageData& GetPictureData() const { return m_pictureData; }
    /// Three texts kept in the puzzle file; index 0 to 2.
    const wxString& GetText(int index) const { return m_texts[index]; }
    void SetText(int index, const wxString& text) { m_texts[index] = text; }
    int GetTimerMode() const { return m_timerMode; }
    void SetTimerMode(int mode) { m_timerMode = mode; }
    int GetInitialTimerMode() const { return m_initialTimerMode; }
    void SetInitialTimerMode(int mode) { m_initialTimerMode = mode; }
    bool IsTimeUp() const { return m_timeUp; }
    void SetTimeUp(bool timeUp) { m_timeUp = timeUp; }
    int GetElapsedTime() const { return m_elapsedTime; }
    void SetElapsedTime(int milliseconds) { m_elapsedTime = milliseconds; }
    int GetCountdown() const { return m_countdown; }
    void SetCountdown(int milliseconds) { m_countdown = milliseconds; }

protected:
    /// Every piece at a random place of its own on the table, none over another; false (and
    /// nothing moved) when the table has no room for that.
    bool ScatterPieces(const wxSize& table);

    klRandom& m_random;
    wxString m_picturePath;
    klRasterImage m_picture;
    klBitMask m_mask;
    klPyramid m_pyramid;
    std::vector<klMaskRuns> m_pieceRuns;
    int m_rows = 0;
    int m_columns = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::unique_ptr<klPuzzlePiece>> m_pieces;
    bool m_completed = false;
    int m_edgeEffect = klEDGE_NONE;
    int m_kind = kGridKind;
    int m_pieceLook = klLOOK_CLASSIC;
    bool m_lifted = false;
    klImageData m_pictureData;
    wxString m_texts[3];
    int m_timerMode = 0;
    int m_initialTimerMode = 0;
    bool m_timeUp = false;
    int m_elapsedTime = 0;
    int m_countdown = 0;

    wxDECLARE_ABSTRACT_CLASS(klPuzzle);
};
