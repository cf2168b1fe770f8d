/*
 * Converts between a live puzzle and the record structure that is loaded from and saved to disk.
 * Saving first checks that the two tray lists account for the whole puzzle, then copies the header
 * and piece records, and adds the picture and edge set last. Opening runs the other way:
 * puzzle-wide state, edge set, pieces, picture bytes, and finally the cut that needs them all. The
 * tray lists carry the stacking order in both directions, and their pointers refer to pieces the
 * puzzle owns, so they are valid only while it lives.
 */
#include "model/PuzzleIO.h"

#include <set>

#include <wx/log.h>


#include "formats/PuzzleFile.h"
#include "library/EdgeSet.h"
#include "model/ProgressObserver.h"
#include "model/PuzzleGrid.h"
#include "model/PuzzlePiece.h"
#include "platform/MessageBox.h"

namespace {

std::string ToUtf8(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // The explicit length keeps a text with an embedded null character whole.
    return std::string(utf8.data(), utf8.length());
}

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

// The player may not know which file the game tried to open (the last puzzle, a file from the
// history), so a refusal names it.
wxString NamingTheFile(const wxString& text, const wxString& path)
{
    return text + "\n\n" + path;
}

// Returns false in every case, so a caller can report and leave in one statement. The progress
// display is hidden before the message appears.
bool Fail(const klCutOptions& options, const wxString& text)
{
    if (options.progress)
        options.progress->HideProgress();
    klShowMessage(text, options.caption, wxOK | wxICON_EXCLAMATION);
    return false;
}

void AppendRecords(const std::vector<klPuzzlePiece*>& pieces, int tray, std::vector<klPieceRecord>& records)
{
    for (const klPuzzlePiece* piece : pieces) {
        // The tray number comes from the list that holds the piece, overwriting whatever ToRecord
        // put there.
        records.push_back(piece->ToRecord(nullptr));
        records.back().tray = tray;
    }
}

// Every piece of the puzzle appears once in the two lists together.
bool CoversEveryPiece(const klPuzzle& puzzle, const klTrayOrders& trays)
{
    std::set<const klPuzzlePiece*> seen;
    for (const auto* list : {&trays.tray1, &trays.tray2}) {
        for (const klPuzzlePiece* piece : *list) {
            // Looking the piece up by its id rejects a pointer from another puzzle, and the failed
            // insert rejects a duplicate, within one list or across both.
            if (!piece || puzzle.GetPiece(piece->GetId()) != piece || !seen.insert(piece).second)
                return false;
        }
    }
    // With strangers and duplicates ruled out, comparing counts is enough: 11 distinct pieces seen
    // in a puzzle of 12 means one is on neither tray.
    return int(seen.size()) == puzzle.GetPieceCount();
}

} // namespace

bool klPuzzleStateToFile(const klPuzzleGrid& puzzle, const klTrayOrders& trays, klPuzzleFile& file)
{
    // Clearing comes first, so a refusal leaves an empty file structure and no data from an
    // earlier use.
    file = klPuzzleFile();
    if (!CoversEveryPiece(puzzle, trays))
        return false;
    klPuzzleHeader& header = file.header;
    header.kind = puzzle.GetKind();
    header.text1 = ToUtf8(puzzle.GetText(0));
    header.text2 = ToUtf8(puzzle.GetText(1));
    header.text3 = ToUtf8(puzzle.GetText(2));
    header.edgeEffect = puzzle.GetEdgeEffect();
    header.width = puzzle.GetWidth();
    header.height = puzzle.GetHeight();
    header.rows = puzzle.GetRows();
    header.columns = puzzle.GetColumns();
    header.completed = puzzle.IsCompleted();
    header.timerMode = puzzle.GetTimerMode();
    header.initialTimerMode = puzzle.GetInitialTimerMode();
    header.countdown = puzzle.GetCountdown();
    header.elapsed = puzzle.GetElapsedTime();
    header.timesUp = puzzle.IsTimeUp();
    file.pieces.reserve(std::size_t(puzzle.GetPieceCount()));
    AppendRecords(trays.tray1, 1, file.pieces);
    AppendRecords(trays.tray2, 2, file.pieces);
    return true;
}

bool klPuzzleToFile(const klPuzzleGrid& puzzle, const klTrayOrders& trays, klPuzzleFile& file)
{
    if (!puzzle.GetEdgeSet() || !klPuzzleStateToFile(puzzle, trays, file))
        return false;
    // The picture must be stored after the state, because klPuzzleStateToFile resets the whole
    // structure. If the edge set then fails, the file stays partly filled and must not be used.
    file.picture = puzzle.GetPictureData().ToBlock();
    return puzzle.GetEdgeSet()->ToBlock(file.edges);
}

bool klPuzzleOutlinesFromFile(klPuzzleGrid& puzzle, const klPuzzleFile& file, klPuzzleCanvas* tray1,
                              klPuzzleCanvas* tray2, klTrayOrders& orders)
{
    const klPuzzleHeader& header = file.header;
    puzzle.SetText(0, FromUtf8(header.text1));
    puzzle.SetText(1, FromUtf8(header.text2));
    puzzle.SetText(2, FromUtf8(header.text3));
    puzzle.SetCompleted(header.completed);
    puzzle.SetTimerMode(header.timerMode);
    puzzle.SetInitialTimerMode(header.initialTimerMode);
    puzzle.SetCountdown(header.countdown);
    puzzle.SetElapsedTime(header.elapsed);
    puzzle.SetTimeUp(header.timesUp);
    puzzle.SetEdgeEffect(header.edgeEffect);

    auto edgeSet = std::make_unique<klEdgeSet>();
    // A failure here or in AdoptPieces leaves the header state already set on the puzzle, so the
    // caller should discard it.
    if (!edgeSet->FromBlock(file.edges))
        return false;
    puzzle.AdoptEdgeSet(std::move(edgeSet));

    // The reader has checked that the ids are distinct and name every place of the grid.
    std::vector<std::unique_ptr<klPuzzlePiece>> pieces;
    pieces.reserve(file.pieces.size());
    klTrayOrders found;
    for (const klPieceRecord& record : file.pieces) {
        auto piece = std::make_unique<klPuzzlePiece>();
        // The raw pointer is taken before ownership moves on; moving the unique_ptr does not move
        // the piece, so the pointer stays good.
        piece->FromRecord(record, tray1, tray2);
        (record.tray == 1 ? found.tray1 : found.tray2).push_back(piece.get());
        pieces.push_back(std::move(piece));
    }
    if (!puzzle.AdoptPieces(header.columns, header.rows, std::move(pieces)))
        return false;
    // Assigned only on success, so a failed call leaves the caller's orders as they were.
    orders = found;
    return true;
}

bool klPuzzleFromFile(klPuzzleGrid& puzzle, const klPuzzleFile& file, klPuzzleCanvas* tray1,
                      klPuzzleCanvas* tray2, const klCutOptions& options, klTrayOrders& orders)
{
    const wxString problem = NamingTheFile(_("Sorry, there was a problem opening the file."), options.pictureName);
    klTrayOrders found;
    if (!klPuzzleOutlinesFromFile(puzzle, file, tray1, tray2, found))
        return Fail(options, problem);
    // The bytes must be in place before Create, which gets an empty path and so has no file to
    // read the picture from.
    puzzle.GetPictureData().FromBlock(file.picture);

    const klPuzzleHeader& header = file.header;
    wxLogNull quiet;  // the decoder's own complaints would only repeat the message below
    // The stored width and height are passed as the wanted size, so the picture is cut at the size
    // it had when saved.
    if (!puzzle.Create(wxString(), file.picture.type, 0, wxSize(header.width, header.height), header.edgeEffect,
                       klCREATE_GIVEN_SIZE, options))
        return Fail(options, problem);
    orders = found;
    return true;
}

std::unique_ptr<klPuzzle> klOpenPuzzleFile(const wxString& path, klRandom& random, klPuzzleCanvas* tray1,
                                           klPuzzleCanvas* tray2, const klCutOptions& options,
                                           klTrayOrders& orders)
{
    orders = klTrayOrders();
    klPuzzleFile file;
    const klPuzzleFileError error = file.Load(path);
    if (error != klPuzzleFileError::None) {
        Fail(options, NamingTheFile(klPuzzleFileErrorMessage(error), path));
        return nullptr;
    }
    std::unique_ptr<klPuzzle> puzzle = klPuzzle::CreatePuzzle(file.header.kind, random);
    // The cast gives null both when no puzzle was made and when it is not a grid, so one check
    // covers both.
    auto* grid = wxDynamicCast(puzzle.get(), klPuzzleGrid);
    if (!grid) {
        Fail(options, NamingTheFile(klPuzzleFileErrorMessage(klPuzzleFileError::UnknownKind), path));
        return nullptr;
    }
    // The options are const, so a copy carries the path that klPuzzleFromFile adds to its message.
    klCutOptions named = options;
    named.pictureName = path;
    // Returning null destroys the puzzle and its pieces; orders is still empty from the start, so
    // no pointer to them gets out.
    if (!klPuzzleFromFile(*grid, file, tray1, tray2, named, orders))
        return nullptr;
    return puzzle;
}

bool klSavePuzzleFile(const wxString& path, const klPuzzleGrid& puzzle, const klTrayOrders& trays)
{
    klPuzzleFile file;
    // Save runs only after a complete conversion, so a puzzle that cannot be stored never touches
    // the file at path.
    return klPuzzleToFile(puzzle, trays, file) && file.Save(path);
}
