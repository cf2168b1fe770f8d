/*
 * Turns a loaded puzzle file into JSON text by walking it in file order: header, picture, edge
 * set, pieces. One writer is passed through the helpers, so the calls must nest: each Key is
 * followed by its value, and each Begin by its End.
 */
#include "formats/PuzzleFileJson.h"

#include "formats/JsonWriter.h"
#include "formats/PuzzleFile.h"

namespace {

// Adds members to the object the caller has opened, so the header fields stand at the top level of
// the JSON rather than in an object of their own.
void WriteHeader(klJsonWriter& json, const klPuzzleHeader& header)
{
    json.Member("magic", klPuzzleHeader::Magic);
    json.Member("version", header.version);
    json.Member("kind", header.kind);
    json.Key("texts");
    json.BeginArray();
    for (const std::string* text : {&header.text1, &header.text2, &header.text3})
        json.Value(*text);
    json.EndArray();
    // Completed sits between two tables of int32 values because it is a bool and the file's field
    // order is kept.
    const std::pair<const char*, std::int32_t> numbers[] = {
        {"edgeEffect", header.edgeEffect}, {"width", header.width}, {"height", header.height},
        {"rows", header.rows}, {"columns", header.columns}};
    for (const auto& [key, value] : numbers)
        json.Member(key, value);
    json.Member("completed", header.completed);
    const std::pair<const char*, std::int32_t> timer[] = {
        {"timerMode", header.timerMode}, {"initialTimerMode", header.initialTimerMode},
        {"countdown", header.countdown}, {"elapsed", header.elapsed}};
    for (const auto& [key, value] : timer)
        json.Member(key, value);
    json.Member("timesUp", header.timesUp);
}

void WriteEdgeSet(klJsonWriter& json, const klPuzzleFile& file)
{
    std::int64_t horizontal = 0, vertical = 0, toothed = 0;
    for (const klEdgeRecord& edge : file.edges.edges) {
        ++(edge.horizontal ? horizontal : vertical);
        // The comparison adds 1 for an edge of kind 2 and 0 otherwise, so toothed edges are
        // counted in horizontal or vertical as well.
        toothed += edge.kind == 2;
    }
    json.BeginObject();
    json.Member("size", file.edges.size);
    json.Member("name", file.edges.name);
    json.Member("cellSize", file.GetCellSize());
    json.Member("horizontal", horizontal);
    json.Member("vertical", vertical);
    json.Member("toothed", toothed);
    json.EndObject();
}

void WritePiece(klJsonWriter& json, const klPieceRecord& piece)
{
    json.BeginObject();
    // Tray and position come before the mask here, unlike in the puzzle file, so this order is no
    // guide to the binary layout.
    const std::pair<const char*, std::int32_t> numbers[] = {
        {"id", piece.id}, {"tray", piece.tray}, {"x", piece.x}, {"y", piece.y},
        {"maskX", piece.maskX}, {"maskY", piece.maskY}, {"homeX", piece.homeX}, {"homeY", piece.homeY},
        {"cellW", piece.cellW}, {"cellH", piece.cellH}, {"bitmapHomeX", piece.bitmapHomeX},
        {"bitmapHomeY", piece.bitmapHomeY}, {"bitmapW", piece.bitmapW}, {"bitmapH", piece.bitmapH}};
    for (const auto& [key, value] : numbers)
        json.Member(key, value);
    json.Key("neighbours");
    json.InlineArray(piece.neighbours);
    json.Key("connected");
    json.InlineArray(piece.connected);
    json.Member("rightEdge", piece.rightEdge);
    json.Member("bottomEdge", piece.bottomEdge);
    json.EndObject();
}

} // namespace

std::string klPuzzleFileToJson(const klPuzzleFile& file)
{
    klJsonWriter json;
    json.BeginObject();
    WriteHeader(json, file.header);
    json.Key("picture");
    json.BeginObject();
    json.Member("type", file.picture.type);
    // Only the byte count is given; the picture's data stays out of the text.
    json.Member("bytes", std::int64_t(file.picture.bytes.size()));
    json.EndObject();
    json.Key("edgeSet");
    WriteEdgeSet(json, file);
    json.Key("pieces");
    json.BeginArray();
    for (const klPieceRecord& piece : file.pieces)
        WritePiece(json, piece);
    json.EndArray();
    json.EndObject();
    return json.GetText();
}
