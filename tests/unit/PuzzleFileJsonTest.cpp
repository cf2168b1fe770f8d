/*
 * Checks the JSON text printed for a puzzle file, and the quoting of strings in it. The sample
 * puzzle is saved and loaded again before printing, so the values come from a file that was really
 * read. The long text is compared at its start and end, and the records between are checked by
 * their ids.
 */
#include "SamplePuzzleFile.h"
#include "TempDir.h"

#include "formats/JsonWriter.h"
#include "formats/PuzzleFileJson.h"

#include <gtest/gtest.h>

TEST(PuzzleFileJson, InfoPrintsTheWholeFile)
{
    klTestTempDir folder;
    klPuzzleFile written = sample::File();
    // A text with quotes shows that strings from the file are escaped in the full output too.
    written.header.text2 = "say \"hi\"";
    ASSERT_TRUE(written.Save(folder / "sample.mko"));
    klPuzzleFile file;
    ASSERT_EQ(file.Load(folder / "sample.mko"), klPuzzleFileError::None);
    const std::string json = klPuzzleFileToJson(file);

    // The picture's byte count is put in from the loaded file, so the expected text does not
    // depend on how well the PNG was compressed.
    const std::string head = R"({
  "magic": "KLOMPADOR",
  "version": 1.03,
  "kind": 1,
  "texts": [
    "",
    "say \"hi\"",
    ""
  ],
  "edgeEffect": 3,
  "width": 70,
  "height": 45,
  "rows": 2,
  "columns": 3,
  "completed": false,
  "timerMode": 2,
  "initialTimerMode": 2,
  "countdown": 600000,
  "elapsed": 180000,
  "timesUp": false,
  "picture": {
    "type": 15,
    "bytes": )" + std::to_string(file.picture.bytes.size()) + R"(
  },
  "edgeSet": {
    "size": "Regular",
    "name": "Classic",
    "cellSize": 20,
    "horizontal": 2,
    "vertical": 2,
    "toothed": 1
  },
  "pieces": [
    {
      "id": 4,
      "tray": 1,
      "x": 248,
      "y": 136,
      "maskX": 40,
      "maskY": 40,
      "homeX": 20,
      "homeY": 20,
      "cellW": 20,
      "cellH": 20,
      "bitmapHomeX": 10,
      "bitmapHomeY": 10,
      "bitmapW": 40,
      "bitmapH": 40,
      "neighbours": [1, 5, -1, 3],
      "connected": [false, false, false, false],
      "rightEdge": 0,
      "bottomEdge": -1
    },
)";
    EXPECT_EQ(json.substr(0, head.size()), head);
    // No comma follows the brace of the last piece.
    const std::string tail = "    }\n  ]\n}\n";
    EXPECT_EQ(json.substr(json.size() - tail.size()), tail);

    std::vector<int> ids;
    // The searched key is six characters long, so the number starts at + 6, and stoi stops at the
    // comma after it.
    for (std::size_t at = json.find("\"id\": "); at != std::string::npos; at = json.find("\"id\": ", at + 1))
        ids.push_back(std::stoi(json.substr(at + 6)));
    EXPECT_EQ(ids, std::vector<int>(std::begin(sample::FileOrder), std::end(sample::FileOrder))) << "file order";
    EXPECT_NE(json.find("\"connected\": [false, true, false, false]"), std::string::npos);
}

TEST(PuzzleFileJson, TextsFromFilesBecomeValidStrings)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"a\\b\"c", "\"a\\\\b\\\"c\""},
        {"tab\tnew\nline\x01", "\"tab\\u0009new\\u000aline\\u0001\""},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},             // UTF-8 stays as it is
        {"caf\xE9", "\"caf\xC3\xA9\""},                 // other bytes are read as Latin-1
        {"\xC3", "\"\xC3\x83\""},                       // a cut UTF-8 sequence too
    };
    for (const auto& [bytes, quoted] : cases)
        EXPECT_EQ(klJsonWriter::Quote(bytes), quoted) << bytes;
}
