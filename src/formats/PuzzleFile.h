#pragma once
// The puzzle file (".mko"): a puzzle in progress, split by what a reader needs.
//
//   header   string   magic "KLOMPADOR" (count 9)
//            double   version, 10-byte extended (1.03; read and ignored)
//            int32    kind (1 = grid puzzle)
//            string   text 1, text 2, text 3 (empty in every puzzle the game makes)
//            int32    edge effect, width, height, rows, columns, completed, timer mode,
//                     initial timer mode, countdown (ms), elapsed time (ms), time's up
//   picture  klImageDataBlock: int32 image type, int32 byte count, the picture file
//   edges    klEdgeSetBlock: size, name, edge count, edge records with BMP images
//   pieces   rows x columns klPieceRecord, Tray 1's in stacking order, then Tray 2's
//
// Reading stops after the last piece record; bytes after it are ignored. The reader trusts
// nothing: every count and length is checked against what is left, and the grid against the edge
// set's cell size (the width of its first horizontal edge image) and the puzzle's size.

#include "formats/EdgeSetBlock.h"
#include "formats/ImageDataBlock.h"
#include "formats/PieceRecord.h"

#include <cstdint>
#include <string>
#include <vector>
#include <wx/string.h>

class wxOutputStream;

/// Why a puzzle file could not be read, each with the message the player sees.
enum class klPuzzleFileError
{
    None,
    CannotOpen,     ///< missing or unreadable: "Sorry, cannot open this puzzle file."
    NotPuzzleFile,  ///< no puzzle file magic (a picture renamed ".mko"): "Sorry, this is not a valid puzzle file."
    UnknownKind,    ///< a kind the game cannot make: "Sorry, could not create the puzzle."
    Damaged,        ///< anything else that does not add up: "Sorry, there was a problem opening the file."
};

/// The message the game shows for a reading failure (empty for None).
wxString klPuzzleFileErrorMessage(klPuzzleFileError error);

struct klPuzzleHeader
{
    /// Always written; a file without it is no puzzle file.
    static constexpr const char* Magic = "KLOMPADOR";
    static constexpr double CurrentVersion = 1.03;

    double version = CurrentVersion;
    std::int32_t kind = 1;
    std::string text1, text2, text3;
    std::int32_t edgeEffect = 1;
    std::int32_t width = 0, height = 0;
    std::int32_t rows = 0, columns = 0;
    bool completed = false;
    std::int32_t timerMode = 0, initialTimerMode = 0;
    std::int32_t countdown = 0, elapsed = 0;
    bool timesUp = false;
};

struct klPuzzleFile
{
    /// Puzzle files larger than this are refused unread.
    static constexpr std::size_t MaxFileBytes = 1024u * 1024 * 1024;
    /// As many pieces as the cutter makes at most; a file asking for more is refused unread.
    static constexpr std::int32_t MaxPieces = 250000;
    /// The largest grid extent, in pixels, a file may ask for.
    static constexpr std::int32_t MaxSide = 16384;
    /// Piece positions further out than this, either way, are damage.
    static constexpr std::int32_t MaxPosition = 1000000;

    klPuzzleHeader header;
    klImageDataBlock picture;
    klEdgeSetBlock edges;
    /// In file order: Tray 1's pieces in stacking order, then Tray 2's.
    std::vector<klPieceRecord> pieces;

    /// Reads magic, version and kind only: what decides between a foreign file, an unknown kind
    /// and a puzzle the game can open.
    static klPuzzleFileError ReadKind(const std::vector<std::uint8_t>& bytes, std::int32_t& kind);
    /// Reads and checks the whole file; on failure the struct is left empty.
    klPuzzleFileError Read(const std::vector<std::uint8_t>& bytes);
    klPuzzleFileError Load(const wxString& path);

    /// False when any write failed.
    bool Write(wxOutputStream& out) const;
    /// The picture and edge-set blocks as Write writes them; empty when they cannot be stored.
    std::vector<std::uint8_t> EncodeBlocks() const;
    /// Writes a puzzle file whose picture and edge-set blocks were encoded before (EncodeBlocks):
    /// a puzzle written again and again encodes its picture once. False when any write failed
    /// or blocks is empty.
    static bool Write(wxOutputStream& out, const klPuzzleHeader& header, const std::vector<std::uint8_t>& blocks,
                      const std::vector<klPieceRecord>& pieces);
    /// Replaces the file at path only when every byte was written; the old file survives a failure.
    bool Save(const wxString& path) const;

    /// The edge set's cell size (width of its first horizontal edge image), 0 when it has none.
    std::int32_t GetCellSize() const;
    /// True when the grid is the one a picture of this size gives with the edge set's cell size;
    /// the caller asks after decoding the picture.
    bool GridMatchesPicture(int pictureWidth, int pictureHeight) const;
};
