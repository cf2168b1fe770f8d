/*
 * Reads, checks and writes whole puzzle files. Load looks at the first bytes, then loads the file
 * and passes it to Read, which takes header, picture, edges and pieces in that order, since the
 * pieces can only be checked against the grid and the edge counts. Any failure in Read leaves the
 * struct empty. Writing follows the same order, either from a complete struct or, for repeated
 * writes, from picture and edge blocks encoded beforehand.
 */
#include "formats/PuzzleFile.h"

#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"
#include "formats/FileBytes.h"
#include "formats/SafeFileOutputStream.h"

#include <wx/mstream.h>
#include <wx/translation.h>

namespace {

constexpr std::size_t MaxMagicBytes = 64;
// Magic (count and bytes), version and kind: all that decides whether to read on.
constexpr std::size_t KindBytes = 4 + MaxMagicBytes + 10 + 4;
constexpr std::size_t MaxTextBytes = 64 * 1024;

// Sizes below this are scaled to exactly; larger ones leave the picture at its own size, so
// only then does the stored size fix the grid.
constexpr std::int32_t ScaledSizeLimit = 5000;

// The order of the checks decides the error: a missing magic gives NotPuzzleFile, a failed read of
// version or kind gives Damaged, and only a kind that was read can give UnknownKind.
klPuzzleFileError ReadKindFrom(klBinaryReader& reader, klPuzzleHeader& header)
{
    std::string magic;
    if (!reader.ReadString(magic, MaxMagicBytes) || magic != klPuzzleHeader::Magic)
        return klPuzzleFileError::NotPuzzleFile;
    if (!reader.ReadDouble(header.version) || !reader.ReadInt32(header.kind))
        return klPuzzleFileError::Damaged;
    return header.kind == 1 ? klPuzzleFileError::None : klPuzzleFileError::UnknownKind;
}

bool ReadHeaderRest(klBinaryReader& reader, klPuzzleHeader& header)
{
    reader.ReadString(header.text1, MaxTextBytes);
    reader.ReadString(header.text2, MaxTextBytes);
    reader.ReadString(header.text3, MaxTextBytes);
    std::int32_t completed = 0, timesUp = 0;
    for (std::int32_t* value : {&header.edgeEffect, &header.width, &header.height, &header.rows, &header.columns,
                                &completed, &header.timerMode, &header.initialTimerMode, &header.countdown,
                                &header.elapsed, &timesUp})
        reader.ReadInt32(*value);
    header.completed = completed != 0;
    header.timesUp = timesUp != 0;
    // The reads above go unchecked one by one; the reader's state at the end answers for all of
    // them.
    return reader.IsOk();
}

// What the pieces of a grid must agree with: its size, cell size and edge lists.
struct GridShape
{
    std::int32_t rows, columns, cell, horizontalEdges, verticalEdges;

    // Fits an int32 once GridFitsHeader has passed, which caps the product at 250000.
    std::int32_t Count() const { return rows * columns; }
    bool IsId(std::int32_t id) const { return id >= 0 && id < Count(); }
};

bool GridFitsHeader(const klPuzzleHeader& header, std::int32_t cell)
{
    // Zero is refused first because the cell size divides below and the column count divides in
    // PieceFits.
    if (cell <= 0 || header.width <= 0 || header.height <= 0 || header.rows <= 0 || header.columns <= 0)
        return false;
    // With a cell of 50, 16384 / 50 allows at most 327 rows and 327 columns. The product is then
    // taken in 64 bits for the piece limit.
    if (header.rows > klPuzzleFile::MaxSide / cell || header.columns > klPuzzleFile::MaxSide / cell ||
        std::int64_t(header.rows) * header.columns > klPuzzleFile::MaxPieces)
        return false;
    // Here the stored size must give the grid by whole division: width 1030 with cell 50 means
    // exactly 20 columns, the remaining 30 pixels being dropped. Otherwise GridMatchesPicture can
    // settle it once the picture's real size is known.
    if (header.width < ScaledSizeLimit && header.height < ScaledSizeLimit)
        return header.columns == header.width / cell && header.rows == header.height / cell;
    return true;
}

bool IsSanePosition(std::int32_t value)
{
    return value >= -klPuzzleFile::MaxPosition && value <= klPuzzleFile::MaxPosition;
}

bool EdgeFits(std::int32_t edge, bool onBorder, std::int32_t count)
{
    // A side on the puzzle's border holds -1, an inner side a number below the count of edges of
    // its orientation.
    return onBorder ? edge == -1 : edge >= 0 && edge < count;
}

// A grid piece's geometry follows from its id; anything else was not written by the game and
// could send drawing outside the picture.
bool PieceFits(const klPieceRecord& piece, const GridShape& grid)
{
    if (!grid.IsId(piece.id))
        return false;
    for (std::int32_t neighbour : piece.neighbours) {
        if (neighbour != -1 && !grid.IsId(neighbour))
            return false;
    }
    const std::int32_t column = piece.id % grid.columns;
    const std::int32_t row = piece.id / grid.columns;
    const std::int32_t t = grid.cell;
    // The bitmap is two cells wide and high and starts half a cell before home. With t = 50 and 5
    // columns, id 7 is column 2, row 1: home 100, 50, bitmap home 75, 25, bitmap 100 by 100.
    const std::int32_t offset = -(t / 2);
    return piece.homeX == column * t && piece.homeY == row * t && piece.cellW == t && piece.cellH == t &&
           piece.bitmapW == 2 * t && piece.bitmapH == 2 * t && piece.bitmapHomeX == piece.homeX + offset &&
           piece.bitmapHomeY == piece.homeY + offset && IsSanePosition(piece.x) && IsSanePosition(piece.y) &&
           EdgeFits(piece.rightEdge, column == grid.columns - 1, grid.verticalEdges) &&
           EdgeFits(piece.bottomEdge, row == grid.rows - 1, grid.horizontalEdges);
}

bool ReadPieces(klBinaryReader& reader, const GridShape& grid, std::vector<klPieceRecord>& pieces)
{
    // Every record takes at least its fixed fields, so the count is checked before allocating.
    if (std::uint64_t(grid.Count()) * klPieceRecord::MinBytes > reader.GetRemaining())
        return false;
    pieces.resize(std::size_t(grid.Count()));
    std::vector<bool> seen(pieces.size(), false);
    for (klPieceRecord& piece : pieces) {
        // PieceFits runs before the id indexes seen, as it proves the id is in range. With as many
        // records as ids and no repeats, each id turns up exactly once.
        if (!piece.Read(reader) || !PieceFits(piece, grid) || seen[std::size_t(piece.id)])
            return false;
        seen[std::size_t(piece.id)] = true;
    }
    return true;
}

void WriteHeader(klBinaryWriter& writer, const klPuzzleHeader& header)
{
    writer.WriteString(klPuzzleHeader::Magic);
    writer.WriteDouble(header.version);
    writer.WriteInt32(header.kind);
    writer.WriteString(header.text1);
    writer.WriteString(header.text2);
    writer.WriteString(header.text3);
    for (std::int32_t value : {header.edgeEffect, header.width, header.height, header.rows, header.columns,
                               std::int32_t(header.completed), header.timerMode, header.initialTimerMode,
                               header.countdown, header.elapsed, std::int32_t(header.timesUp)})
        writer.WriteInt32(value);
}

void WritePieces(klBinaryWriter& writer, const std::vector<klPieceRecord>& pieces)
{
    for (const klPieceRecord& piece : pieces)
        piece.Write(writer);
}

} // namespace

wxString klPuzzleFileErrorMessage(klPuzzleFileError error)
{
    switch (error) {
    case klPuzzleFileError::None:
        return wxString();
    case klPuzzleFileError::CannotOpen:
        return wxGetTranslation("Sorry, cannot open this puzzle file.");
    case klPuzzleFileError::NotPuzzleFile:
        return wxGetTranslation("Sorry, this is not a valid puzzle file.");
    case klPuzzleFileError::UnknownKind:
        return wxGetTranslation("Sorry, could not create the puzzle.");
    case klPuzzleFileError::Damaged:
        break;
    }
    return wxGetTranslation("Sorry, there was a problem opening the file.");
}

klPuzzleFileError klPuzzleFile::ReadKind(const std::vector<std::uint8_t>& bytes, std::int32_t& kind)
{
    klBinaryReader reader(bytes);
    klPuzzleHeader header;
    const klPuzzleFileError error = ReadKindFrom(reader, header);
    // An unknown kind is still handed to the caller; for the other errors kind becomes 0.
    kind = error == klPuzzleFileError::None || error == klPuzzleFileError::UnknownKind ? header.kind : 0;
    return error;
}

klPuzzleFileError klPuzzleFile::Read(const std::vector<std::uint8_t>& bytes)
{
    *this = klPuzzleFile();
    klBinaryReader reader(bytes);
    klPuzzleFileError error = ReadKindFrom(reader, header);
    if (error == klPuzzleFileError::None) {
        // The chain stops at the first failure, so the grid is judged only once the edges are
        // read, and ReadPieces below runs only on a grid that passed.
        const bool ok = ReadHeaderRest(reader, header) && picture.Read(reader) && edges.Read(reader) &&
                        GridFitsHeader(header, GetCellSize());
        GridShape grid{header.rows, header.columns, GetCellSize(), 0, 0};
        // Counted by orientation, since a piece's right edge is checked against the vertical edges
        // and its bottom edge against the horizontal ones.
        for (const klEdgeRecord& edge : edges.edges)
            ++(edge.horizontal ? grid.horizontalEdges : grid.verticalEdges);
        if (!ok || !ReadPieces(reader, grid, pieces))
            error = klPuzzleFileError::Damaged;
    }
    if (error != klPuzzleFileError::None)
        *this = klPuzzleFile();
    return error;
}

klPuzzleFileError klPuzzleFile::Load(const wxString& path)
{
    *this = klPuzzleFile();
    // A foreign file is refused on its first bytes, however large it is.
    std::vector<std::uint8_t> bytes;
    // KindBytes is 82 (4 + 64 + 10 + 4), enough for the longest magic accepted plus version and
    // kind.
    if (klReadFileStart(path, KindBytes, bytes) != klFileBytesResult::Ok)
        return klPuzzleFileError::CannotOpen;
    std::int32_t kind = 0;
    const klPuzzleFileError header = ReadKind(bytes, kind);
    if (header != klPuzzleFileError::None)
        return header;
    switch (klReadFileBytes(path, MaxFileBytes, bytes)) {
    case klFileBytesResult::Ok:
        return Read(bytes);
    case klFileBytesResult::TooLarge:
        return klPuzzleFileError::Damaged;
    case klFileBytesResult::CannotOpen:
        break;
    }
    *this = klPuzzleFile();
    return klPuzzleFileError::CannotOpen;
}

bool klPuzzleFile::Write(wxOutputStream& out) const
{
    klBinaryWriter writer(out);
    WriteHeader(writer, header);
    picture.Write(writer);
    edges.Write(writer);
    WritePieces(writer, pieces);
    return writer.IsOk();
}

std::vector<std::uint8_t> klPuzzleFile::EncodeBlocks() const
{
    wxMemoryOutputStream out;
    klBinaryWriter writer(out);
    picture.Write(writer);
    // Either block failing gives an empty result, which the Write overload taking blocks reports
    // as failure.
    const bool stored = edges.Write(writer) && writer.IsOk();
    std::vector<std::uint8_t> bytes(stored ? out.GetSize() : 0);
    if (!bytes.empty())
        out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

bool klPuzzleFile::Write(wxOutputStream& out, const klPuzzleHeader& header, const std::vector<std::uint8_t>& blocks,
                         const std::vector<klPieceRecord>& pieces)
{
    klBinaryWriter writer(out);
    WriteHeader(writer, header);
    writer.WriteBytes(blocks);
    WritePieces(writer, pieces);
    // Empty blocks are reported only here, after header and pieces have gone out, so the caller
    // must discard the output when this returns false.
    return !blocks.empty() && writer.IsOk();
}

bool klPuzzleFile::Save(const wxString& path) const
{
    return klSaveFileSafely(path, [this](wxOutputStream& out) { return Write(out); });
}

std::int32_t klPuzzleFile::GetCellSize() const
{
    return edges.GetCellSize();
}

bool klPuzzleFile::GridMatchesPicture(int pictureWidth, int pictureHeight) const
{
    const std::int32_t cell = GetCellSize();
    // Whole division again, on the decoded size: 5200 pixels at cell 100 need 52 columns. The cell
    // > 0 test comes first and guards the divisions.
    return cell > 0 && header.columns == pictureWidth / cell && header.rows == pictureHeight / cell;
}
