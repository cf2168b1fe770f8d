#pragma once
// A small but complete puzzle file for the format tests: 3 x 2 pieces of 20 pixels on both
// trays, two pieces connected, a real PNG picture and an edge set with a toothed edge.

#include "formats/BinaryWriter.h"
#include "formats/PuzzleFile.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/mstream.h>

namespace sample {

constexpr int Cell = 20;
constexpr int Columns = 3;
constexpr int Rows = 2;
/// Stacking order of the records: Tray 1's pieces, then Tray 2's.
constexpr int FileOrder[Columns * Rows] = {4, 0, 1, 2, 5, 3};

inline std::vector<std::uint8_t> BytesOf(const wxMemoryOutputStream& out)
{
    std::vector<std::uint8_t> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

/// A template file (".klt") holding picture, of image type.
inline std::vector<std::uint8_t> TemplateBytes(const std::vector<std::uint8_t>& picture, std::int32_t type)
{
    wxMemoryOutputStream out;
    klBinaryWriter writer(out);
    writer.WriteString("PUZZLE TEMPLATE");
    writer.WriteDouble(1.03);
    writer.WriteInt32(1);
    writer.WriteInt32(type);
    writer.WriteInt32(std::int32_t(picture.size()));
    writer.WriteBytes(picture);
    return BytesOf(out);
}

inline std::vector<std::uint8_t> Png(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width / 2, height), 200, 40, 40);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    return BytesOf(out);
}

/// The start of a BMP file of the given size: what the edge-set block checks.
inline std::vector<std::uint8_t> Bmp(std::int32_t width, std::int32_t height, std::uint8_t tag)
{
    std::vector<std::uint8_t> b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    for (auto [at, v] : {std::pair<int, std::int32_t>{14, 40}, {18, width}, {22, height}}) {
        for (int i = 0; i < 4; ++i)
            b[std::size_t(at + i)] = std::uint8_t(std::uint32_t(v) >> (8 * i));
    }
    b[53] = tag;
    return b;
}

inline klPieceRecord Piece(int id)
{
    const int column = id % Columns, row = id / Columns;
    klPieceRecord p;
    p.id = id;
    p.maskX = column * 2 * Cell;
    p.maskY = row * 2 * Cell;
    p.x = 100 + 37 * id;
    p.y = 300 - 41 * id;
    p.homeX = column * Cell;
    p.homeY = row * Cell;
    p.cellW = p.cellH = Cell;
    p.bitmapHomeX = p.homeX - Cell / 2;
    p.bitmapHomeY = p.homeY - Cell / 2;
    p.bitmapW = p.bitmapH = 2 * Cell;
    p.tray = id == 3 || id == 5 ? 2 : 1;
    p.neighbours = {row > 0 ? id - Columns : -1, column < Columns - 1 ? id + 1 : -1,
                    row < Rows - 1 ? id + Columns : -1, column > 0 ? id - 1 : -1};
    p.connected = {false, id == 0, false, id == 1};
    p.rightEdge = column < Columns - 1 ? id % 2 : -1;
    p.bottomEdge = row < Rows - 1 ? (id + 1) % 2 : -1;
    return p;
}

inline klPuzzleFile File()
{
    klPuzzleFile file;
    file.header.edgeEffect = 3;
    file.header.width = 70;
    file.header.height = 45;
    file.header.rows = Rows;
    file.header.columns = Columns;
    file.header.timerMode = 2;
    file.header.initialTimerMode = 2;
    file.header.countdown = 600000;
    file.header.elapsed = 180000;
    file.picture.type = 15;
    file.picture.bytes = Png(70, 45);
    file.edges.size = "Regular";
    file.edges.name = "Classic";
    file.edges.edges = {{0, true, Bmp(Cell, 12, 1)}, {2, true, Bmp(Cell, 12, 2)},
                        {0, false, Bmp(12, Cell, 3)}, {0, false, Bmp(12, Cell, 4)}};
    for (int id : FileOrder)
        file.pieces.push_back(Piece(id));
    return file;
}

inline std::vector<std::uint8_t> Bytes(const klPuzzleFile& file)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(file.Write(out));
    return BytesOf(out);
}

} // namespace sample
