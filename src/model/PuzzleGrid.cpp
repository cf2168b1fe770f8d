/*
 * Cuts a picture into a grid of square cells and answers the questions the rest of the model asks
 * about that grid. Create gets the picture, by a direct JPEG path or through wxImage, and hands
 * over to BuildPieces, which fixes the grid, makes or checks the pieces, draws each outline into
 * the shared mask and then links, dresses and lays out the pieces. The methods lean on one rule: a
 * piece's id is column + row * columns and also its index in the piece list and in the list of
 * runs. A piece stores only its right and bottom edge numbers; its top and left sides are read
 * from the neighbours. Drawing and hit tests are passed on to helper classes that read this state.
 */
#include "model/PuzzleGrid.h"

#include <algorithm>
#include <new>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "formats/EdgeSetBlock.h"
#include "formats/JpegDecoder.h"
#include "formats/PictureSize.h"
#include "library/Edge.h"
#include "library/EdgeSet.h"
#include "model/PieceDrawing.h"
#include "model/PieceRecorder.h"
#include "model/ProgressObserver.h"
#include "model/ScaledPieceDrawing.h"
#include "model/PuzzlePiece.h"
#include "model/Random.h"
#include "platform/MessageBox.h"
#include "platform/RasterConversion.h"
#include "platform/TimeStamp.h"
#include "raster/BitMask.h"
#include "raster/FloodFill.h"

wxIMPLEMENT_ABSTRACT_CLASS(klPuzzleGrid, klPuzzle);

namespace {

// Sides run clockwise from the top. The numbers index a piece's neighbour ids and connection
// flags, so the order must match wherever sides are numbered.
enum { kTop = 0, kRight = 1, kBottom = 2, kLeft = 3, kGridSides = 4 };

/// Pictures are rescaled only to sizes below this on both axes.
constexpr int kMaxScaledSide = 5000;

// Both limits are exclusive: 4999 x 1 can be scaled to, 5000 x 1 cannot. Zero or negative sizes,
// wxDefaultSize among them, fail too, and the picture then keeps its own size.
bool IsRescalable(const wxSize& size)
{
    return size.x > 0 && size.x < kMaxScaledSide && size.y > 0 && size.y < kMaxScaledSide;
}

/// Progress and messages of one cut: the progress goes to the observer when there is one, and
/// every failure message closes the progress first.
class CutReport
{
public:
    explicit CutReport(const klCutOptions& options) : m_options(options) {}

    // With an observer the value comes from what it shows, so a second report, such as the one
    // BuildPieces makes, carries on where Create stopped. Without one each report counts from 0.
    int Get() const { return m_options.progress ? m_options.progress->GetProgress() : m_value; }
    void Set(int value)
    {
        m_value = value;
        if (m_options.progress)
            m_options.progress->UpdateProgress(value);
    }
    void Advance(int by) { Set(Get() + by); }
    /// The picture as messages name it: the file the player chose, also when it is read from a
    /// temporary copy.
    wxString Name(const wxString& path) const
    {
        return m_options.pictureName.empty() ? path : m_options.pictureName;
    }
    // The result is always false, so that a caller can show the message and leave in one return
    // statement.
    bool Fail(const wxString& text, long icon = wxICON_INFORMATION) const
    {
        if (m_options.progress)
            m_options.progress->HideProgress();
        klShowMessage(text, m_options.caption, wxOK | icon);
        return false;
    }

private:
    // Held by reference: the options must outlive the report.
    const klCutOptions& m_options;
    int m_value = 0;
};

/// Whether an edge image stays inside the slot of every piece it is drawn for: its length along
/// the side is at most the slot's remaining room, its breadth at most one cell.
bool FitsSlot(const klEdge* edge, int length, int breadth, int t)
{
    return edge && klEdgeSetBlock::FitsSlot(length, breadth, t);
}

/// Decodes the picture without wx's log: the game tells the player once, in its own words.
bool DecodePicture(const wxString& path, int imageType, wxImage& image)
{
    // Silences wx's log until the end of this function, when the object is destroyed.
    wxLogNull quiet;
    return image.LoadFile(path, wxBitmapType(imageType)) && image.IsOk();
}

} // namespace

klPuzzleGrid::klPuzzleGrid(klRandom& random, const wxString& picturePath) : klPuzzle(random, picturePath)
{
}

klPuzzleGrid::~klPuzzleGrid() = default;

// The picture's longer side gets the percentage of the display's matching axis, and the other side
// follows from the aspect ratio. A 1600 x 1200 picture at 50 percent on a 1920 x 1080 display
// becomes 960 wide and 0.75 * 960 = 720 high. A percent of -1 keeps the picture's own size.
wxSize klPuzzleGrid::GetPuzzleSize(const wxSize& image, int percent, const wxSize& display)
{
    // A picture without area has no aspect ratio to keep. Each product is truncated toward zero.
    if (percent == -1 || image.x <= 0 || image.y <= 0)
        return image;
    const double f = percent * 0.01;
    if (image.x > image.y) {
        const int width = int(f * display.x);
        return wxSize(width, int(double(image.y) / image.x * width));
    }
    // Square pictures come here as well and are sized by the display's height.
    const int height = int(f * display.y);
    return wxSize(int(double(image.x) / image.y * height), height);
}

wxSize klPuzzleGrid::GetCutPictureSize(const wxSize& image, int percent, const wxSize& display)
{
    return GetCutPictureSize(image, GetPuzzleSize(image, percent, display));
}

// Foretells the size Create will cut: a wanted size outside the scaling limits is ignored and the
// picture stays as it is. Keep this in step with the rescaling condition in Create.
wxSize klPuzzleGrid::GetCutPictureSize(const wxSize& image, const wxSize& wanted)
{
    return IsRescalable(wanted) ? wanted : image;
}

// The first horizontal edge sets the cell's side for both axes, since cells are square. A set
// without such an edge gives 0, which CanCut refuses.
int klPuzzleGrid::GetCellWidth(const klEdgeSet& edgeSet)
{
    const klEdge* first = edgeSet.GetHorizontalEdge(0);
    return first ? first->GetWidth() : 0;
}

// Only whole cells count; the strip left over at the right and bottom lies in no cell. A 1000 x
// 700 picture with cells of 64 gives 15 x 10, leaving 40 pixels at the right and 60 at the bottom.
wxSize klPuzzleGrid::GetGridSize(const wxSize& picture, int t)
{
    if (t <= 0)
        return wxSize(0, 0);
    return wxSize(std::max(picture.x, 0) / t, std::max(picture.y, 0) / t);
}

// Works from sizes alone, with the same steps as a cut, so a piece count can be shown before any
// picture is decoded. The limit on the number of pieces is not applied here.
int klPuzzleGrid::CountPieces(const wxSize& image, int percent, const wxSize& display, const klEdgeSet& edgeSet)
{
    const wxSize grid = GetGridSize(GetCutPictureSize(image, percent, display), GetCellWidth(edgeSet));
    return grid.x * grid.y;
}

void klPuzzleGrid::AdoptEdgeSet(std::unique_ptr<klEdgeSet> edgeSet)
{
    // The plain pointer is taken before the move, which leaves edgeSet null. From then on
    // m_edgeSet points at the set m_ownedEdgeSet keeps alive.
    m_edgeSet = edgeSet.get();
    m_ownedEdgeSet = std::move(edgeSet);
    const int t = m_edgeSet ? GetCellWidth(*m_edgeSet) : 0;
    m_cellSize = wxSize(t, t);
    m_bitmapSize = wxSize(2 * t, 2 * t);
}

// Takes pieces in whatever order they come and puts each at the index its id names. The old pieces
// are dropped first, so after a refusal the puzzle has none, while its rows and columns stay as
// they were.
bool klPuzzleGrid::AdoptPieces(int columns, int rows, std::vector<std::unique_ptr<klPuzzlePiece>> pieces)
{
    m_pieces.clear();
    // The product is formed in long long, so large counts from a file cannot overflow before they
    // are compared with the limit.
    if (columns <= 0 || rows <= 0 || (long long)columns * rows > kMaxPieces
        || pieces.size() != std::size_t(columns) * std::size_t(rows))
        return false;
    std::vector<std::unique_ptr<klPuzzlePiece>> placed(pieces.size());
    for (auto& piece : pieces) {
        const int id = piece ? piece->GetId() : -1;
        // Refuses a null piece, an id outside the grid and an id used twice. As there are exactly
        // as many pieces as places, passing this test for all of them also means that no place
        // stays empty.
        if (id < 0 || std::size_t(id) >= placed.size() || placed[std::size_t(id)])
            return false;
        placed[std::size_t(id)] = std::move(piece);
    }
    m_pieces = std::move(placed);
    m_columns = columns;
    m_rows = rows;
    return true;
}

bool klPuzzleGrid::Create(const wxString& picturePath, int imageType, int percent, const wxSize& size,
                          int edgeEffect, int flags, const klCutOptions& options)
{
    CutReport report(options);
    if (!picturePath.empty())
        m_picturePath = picturePath;
    // A reopened puzzle brings its picture's bytes along and is decoded from them.
    const bool kept = !m_pictureData.IsEmpty();
    // Bytes already held take the place of the file, which then need not exist any more.
    if (!kept && (m_picturePath.empty() || !wxFileName::FileExists(m_picturePath)))
        return false;
    if (imageType == klImageData::kNone)
        imageType = kept ? m_pictureData.GetType() : klImageData::TypeFromPath(m_picturePath);
    report.Advance(5);
    if (imageType == klImageData::kNone)
        return false;

    const wxString loadMessage = wxString::Format(
        _("Sorry, could not load jigsaw image %s.\nThere may be insufficient memory."), report.Name(m_picturePath));
    // Both decoding paths end here. The edge set is the one from the settings when the flag asks
    // for it, else the one adopted earlier; the two -1 tell BuildPieces to work out the grid from
    // the picture.
    const auto cut = [&] {
        klEdgeSet* edgeSet = (flags & klCREATE_SETTINGS_EDGE_SET) ? options.edgeSet : m_edgeSet;
        if (!edgeSet)
            return report.Fail(_("Sorry, this piece size is not supported."), wxICON_EXCLAMATION);
        return BuildPieces(-1, -1, edgeSet, edgeEffect, (flags & klCREATE_LAY_OUT) != 0, options);
    };
    // A picture too large to hold, or hiding its size, is refused before the decoder spends the memory.
    if (!(kept ? klIsPictureWithinLimit(m_pictureData.GetBytes(), imageType)
               : klIsPictureWithinLimit(m_picturePath, imageType)))
        return report.Fail(loadMessage);
    // A false result is no failure: the picture needs scaling or the direct decoder could not read
    // it, and the general path below takes over.
    if (imageType == klImageData::kJpeg && DecodeJpegAtItsOwnSize(percent, size, flags, options.displaySize)) {
        klTimeStamp("picture decoded");
        // 15 at once equals the three steps of 5 on the general path, so either way a cut that
        // began at 0 reaches BuildPieces at 20.
        report.Advance(15);
        return cut();
    }
    wxImage image;
    // The JPEG path above may have read the file's bytes already.
    if (!(m_pictureData.IsEmpty() ? DecodePicture(m_picturePath, imageType, image) : m_pictureData.Load(image)))
        return report.Fail(loadMessage);
    klTimeStamp("picture decoded");

    report.Advance(5);
    const wxSize wanted =
        (flags & klCREATE_GIVEN_SIZE) ? size : GetPuzzleSize(image.GetSize(), percent, options.displaySize);
    // The wanted size is recorded even when it is too large to scale to, so these two can differ
    // from the size of m_picture.
    m_width = wanted.x;
    m_height = wanted.y;
    if (IsRescalable(wanted) && image.GetSize() != wanted)
        image.Rescale(m_width, m_height, wxIMAGE_QUALITY_NEAREST);
    if (!image.IsOk())
        return report.Fail(wxString::Format(
            _("Sorry, could not scale jigsaw image %s.\nThere may be insufficient memory."), report.Name(m_picturePath)));

    report.Advance(5);
    // The image handed over is already scaled. Bytes held from a reopened puzzle or read by the
    // JPEG path are left alone.
    if (m_pictureData.IsEmpty())
        m_pictureData.Set(m_picturePath, imageType, image, options.saveAsJpeg);
    try {
        m_picture = klRasterFromImage(image);
    } catch (const std::bad_alloc&) {
        // Running out of memory is turned into an empty picture, so the one test below reports
        // both kinds of failure.
        m_picture = klRasterImage();
    }
    report.Advance(5);
    klTimeStamp("picture converted");
    if (m_picture.IsEmpty())
        return report.Fail(wxString::Format(
            _("Sorry, could not load and convert jigsaw image %s.\nThere may be insufficient memory."),
            report.Name(m_picturePath)));

    return cut();
}

// Decodes a JPEG straight into m_picture when no scaling is needed, skipping the wxImage step. It
// shows no message and returns false whenever the general path should try instead.
bool klPuzzleGrid::DecodeJpegAtItsOwnSize(int percent, const wxSize& size, int flags, const wxSize& display)
{
    // Reads the file's bytes if none are held yet. They stay in m_pictureData even when this
    // method gives up later, and the general path then decodes from them.
    if (m_pictureData.IsEmpty() && !m_pictureData.Set(m_picturePath, klImageData::kJpeg, wxImage(), false))
        return false;
    const std::vector<std::uint8_t>& bytes = m_pictureData.GetBytes();
    wxSize own;
    if (!klReadJpegSize(bytes.data(), bytes.size(), own.x, own.y))
        return false;
    const wxSize wanted = (flags & klCREATE_GIVEN_SIZE) ? size : GetPuzzleSize(own, percent, display);
    // Gives up only if scaling would really happen. For a 1600 x 1200 picture a wanted 800 x 600
    // leaves here, while 6000 x 4500 goes on, because that size is never scaled to and the picture
    // keeps its own.
    if (IsRescalable(wanted) && wanted != own)
        return false;
    try {
        if (!klDecodeJpeg(bytes.data(), bytes.size(), klMaxPicturePixels, m_picture))
            return false;
    } catch (const std::bad_alloc&) {
        return false;  // the general path reports it
    }
    // Set only after the decoding succeeded.
    m_width = wanted.x;
    m_height = wanted.y;
    return true;
}

// Checks the edge set against the grid before anything is drawn. It reads m_columns and m_rows, so
// BuildPieces must set them first.
bool klPuzzleGrid::CanCut(const klEdgeSet& edgeSet, int t) const
{
    // No more than a puzzle file carries: a puzzle cut with more could be saved but not reopened.
    if (t <= 0 || t > klEdgeSetBlock::kMaxCellSize ||
        edgeSet.GetHorizontalEdgeCount() + edgeSet.GetVerticalEdgeCount() > klEdgeSetBlock::kMaxEdges)
        return false;
    // Vertical edges separate the pieces of a row, so a single column needs none; likewise a
    // single row needs no horizontal edges.
    if (m_columns > 1 && edgeSet.GetVerticalEdgeCount() == 0)
        return false;
    if (m_rows > 1 && edgeSet.GetHorizontalEdgeCount() == 0)
        return false;
    // The pixels of all edge images are added up in long long and compared with the file format's
    // total at the end.
    long long pixels = 0;
    for (int i = 0; i < edgeSet.GetHorizontalEdgeCount(); ++i) {
        const klEdge* edge = edgeSet.GetHorizontalEdge(i);
        if (!FitsSlot(edge, edge->GetWidth(), edge->GetHeight(), t))
            return false;
        pixels += (long long)edge->GetWidth() * edge->GetHeight();
    }
    // A vertical edge runs along its height, so height and width change places against the loop
    // above.
    for (int i = 0; i < edgeSet.GetVerticalEdgeCount(); ++i) {
        const klEdge* edge = edgeSet.GetVerticalEdge(i);
        if (!FitsSlot(edge, edge->GetHeight(), edge->GetWidth(), t))
            return false;
        pixels += (long long)edge->GetWidth() * edge->GetHeight();
    }
    return pixels <= klEdgeSetBlock::kMaxTotalPixels;
}

// Turns m_picture into a cut puzzle. Columns and rows of -1 mean as many whole cells as the
// picture holds. Pieces already present, as from AdoptPieces, are kept with their edges and
// connections and only get their outlines drawn again; with none present, new ones are made.
bool klPuzzleGrid::BuildPieces(int columns, int rows, klEdgeSet* edgeSet, int edgeEffect, bool layOut,
                               const klCutOptions& options)
{
    CutReport report(options);
    m_edgeEffect = edgeEffect;
    // A set passed in is only pointed to and must stay alive as long as the puzzle uses it. When
    // the pointer is the one already in use, the owned set is not reset, since that would delete
    // the very set about to be cut with.
    if (edgeSet && edgeSet != m_edgeSet) {
        m_edgeSet = edgeSet;
        m_ownedEdgeSet.reset();
    }
    if (!m_edgeSet || m_picture.IsEmpty())
        return false;

    const int t = GetCellWidth(*m_edgeSet);
    m_cellSize = wxSize(t, t);
    m_bitmapSize = wxSize(2 * t, 2 * t);
    if (t > 0 && columns == -1 && rows == -1) {
        const wxSize grid = GetGridSize(wxSize(m_picture.GetWidth(), m_picture.GetHeight()), t);
        columns = grid.x;
        rows = grid.y;
    }
    // An edge set without a cell size leaves -1 here, which becomes 0; CanCut then refuses it
    // because t is 0.
    m_columns = std::max(columns, 0);
    m_rows = std::max(rows, 0);
    if (!CanCut(*m_edgeSet, t))
        return report.Fail(_("Sorry, this piece size is not supported."), wxICON_EXCLAMATION);
    if (m_columns == 0 || m_rows == 0)
        return report.Fail(wxString::Format(
            _("Sorry, the picture %s is smaller than one piece of this size.\n"
              "Please choose a smaller piece size or a larger puzzle size."),
            report.Name(m_picturePath)));
    if ((long long)m_columns * m_rows > kMaxPieces)
        return report.Fail(wxString::Format(
            _("Sorry, the picture %s would give too many pieces of this size.\n"
              "Please choose a larger piece size or a smaller puzzle size."),
            report.Name(m_picturePath)));

    // Remembered now, because CreatePieces fills the list and later steps still need to know
    // whether the pieces are new.
    const bool newGrid = m_pieces.empty();
    const wxString glitch = wxString::Format(
        _("Sorry, there was a problem making the puzzle. This may be due to a video driver glitch.\n"
          "Please try one or more of these remedies:\n\n"
          "1. Change the size and/or piece size of the puzzle you create.\n"
          "2. Try setting a different graphics mode, in particular the number of available colours.\n"
          "3. Try updating your video drivers from the manufacturer's web site.\n\n"
          "Please accept our apologies for this inconvenience, and do let us know of\n"
          "problems by emailing us at %s.\n\nThank you!"),
        options.supportAddress);
    // Pieces read from a file must form this very grid, each at the place its id names.
    if (!newGrid) {
        bool fits = m_pieces.size() == std::size_t(m_rows) * std::size_t(m_columns);
        for (std::size_t i = 0; fits && i < m_pieces.size(); ++i)
            fits = m_pieces[i] && m_pieces[i]->GetId() == int(i);
        if (!fits)
            return report.Fail(glitch);
    }

    const wxString noMemory = _("Sorry, not enough memory to create the monochrome mask for this jigsaw.");
    try {
        // The old mask is released before the new one is allocated, so the two never take up
        // memory together. Runs, look and scaled copies go with it, as they were made for the
        // earlier cut.
        m_mask = klBitMask();
        m_pieceRuns.clear();
        m_look.Clear();
        m_pyramid.Clear();
        // Each piece has a slot of two cells each way, leaving room for tabs. A grid of 15 x 10
        // with cells of 64 needs a mask of 1920 x 1280.
        m_mask = klBitMask(2 * t * m_columns, 2 * t * m_rows);
    } catch (const std::bad_alloc&) {
        return report.Fail(noMemory);
    }
    report.Advance(5);
    try {
        if (newGrid)
            CreatePieces(t);
    } catch (const std::bad_alloc&) {
        m_mask = klBitMask();
        // A half-filled list would pass for a loaded puzzle on the next attempt, so it is emptied.
        m_pieces.clear();
        return report.Fail(noMemory);
    }
    report.Advance(5);
    // A saved puzzle is the player's: its edges stay as they were, whatever the edge set holds.
    if (newGrid && m_edgeSet->HasToothedEdges())
        ToothedPass();

    // Drawing the outlines takes the progress from its present value to 85. Starting at 30 with
    // 150 pieces, the 75th gives 30 + 55 * 75 / 150 = 57.5, shown as 57.
    const double start = report.Get();
    const double total = double(m_rows) * m_columns;
    double p = start;
    bool failed = false;
    try {
        m_pieceRuns.reserve(m_pieces.size());
        // One scratch slot serves all the pieces; DrawMaskPiece clears it each time.
        klBitMask slot(2 * t, 2 * t);
        for (int row = 0; row < m_rows; ++row) {
            for (int column = 0; column < m_columns; ++column) {
                // After the first failure no further piece is drawn; the loop only carries the
                // progress on, and the message follows below.
                if (!failed)
                    failed = !DrawMaskPiece(row, column, *m_pieces[std::size_t(row) * m_columns + column], slot);
                // Computed afresh each time so that the last piece reaches 85 exactly; only a changed
                // value reaches the observer, since a thousand equal updates cost time.
                p = start + (85.0 - start) * (double(row) * m_columns + column + 1) / total;
                if (int(p) != report.Get())
                    report.Set(int(p));
            }
        }
    } catch (const std::bad_alloc&) {
        m_mask = klBitMask();
        m_pieceRuns.clear();
        return report.Fail(noMemory);
    }
    if (failed) {
        // A partly drawn mask and its runs are dropped together, so GetPieceRuns gives empty runs
        // for every id.
        m_mask = klBitMask();
        m_pieceRuns.clear();
        return report.Fail(glitch);
    }
    try {
        // Must follow the loop above, since it makes smaller copies of the finished mask as well
        // as of the picture.
        m_pyramid.Build(m_picture, m_mask);
    } catch (const std::bad_alloc&) {
        m_mask = klBitMask();
        m_pieceRuns.clear();
        m_pyramid.Clear();
        return report.Fail(noMemory);
    }
    klTimeStamp("scaled copies made");
    // Only new pieces are linked here: LinkNeighbours also disconnects every side, which would
    // undo the player's progress in a reopened puzzle.
    if (newGrid)
        LinkNeighbours();
    if (m_pieceLook == klLOOK_PRINTED)
        BuildLook();
    // p stands at 85 after the loop, so this shows 95 and leaves the rest to the caller.
    report.Set(int(p + 10));
    if (layOut)
        LayOut(options.traySize, options.randomLayout);
    return true;
}

// Makes the pieces in id order. With cells of 64 and 15 columns, the piece in column 2 of row 1
// gets id 17, its cell at (128, 64) and its bitmap of 128 x 128 at (96, 32), half a cell further
// left and up.
void klPuzzleGrid::CreatePieces(int t)
{
    const int o = -(t / 2);
    m_pieces.reserve(std::size_t(m_rows) * m_columns);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            // Both draws happen for every piece, so a seed gives the same puzzle whatever its border.
            const int vertical = ChooseEdge(true);
            const int horizontal = ChooseEdge(false);
            // -1 marks a side on the puzzle's border, which has no edge image.
            auto piece = std::make_unique<klPuzzlePiece>(column == m_columns - 1 ? -1 : vertical,
                                                         row == m_rows - 1 ? -1 : horizontal);
            piece->SetHomePosition(wxPoint(column * t, row * t));
            piece->SetCellSize(m_cellSize);
            piece->SetBitmapHome(wxPoint(column * t + o, row * t + o));
            piece->SetBitmapSize(m_bitmapSize);
            piece->SetId(column + row * m_columns);
            piece->SetNeighbourCount(kGridSides);
            m_pieces.push_back(std::move(piece));
        }
    }
}

// Gives each piece without a toothed side a new draw for its right edge or, in the last column,
// its bottom edge. The bottom-right piece has neither inside the puzzle and stays as it is.
void klPuzzleGrid::ToothedPass()
{
    // In reading order, so a new right edge already counts as the next piece's left side.
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            klPuzzlePiece& piece = *m_pieces[std::size_t(row) * m_columns + column];
            if (!HasNoToothedSide(piece, row, column))
                continue;
            if (column < m_columns - 1)
                piece.SetRightEdge(ChooseToothedEdge(true));
            else if (row < m_rows - 1)
                piece.SetBottomEdge(ChooseToothedEdge(false));
        }
    }
}

// Neighbour ids follow from the id formula: with 15 columns, piece 17 has 2 above, 18 to the
// right, 32 below and 16 to the left, with -1 at the border. Every side starts out unconnected.
void klPuzzleGrid::LinkNeighbours()
{
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            klPuzzlePiece& piece = *m_pieces[std::size_t(row) * m_columns + column];
            const int id = piece.GetId();
            piece.SetNeighbourId(kTop, row > 0 ? id - m_columns : -1);
            piece.SetNeighbourId(kRight, column < m_columns - 1 ? id + 1 : -1);
            piece.SetNeighbourId(kBottom, row < m_rows - 1 ? id + m_columns : -1);
            piece.SetNeighbourId(kLeft, column > 0 ? id - 1 : -1);
            for (int side = 0; side < kGridSides; ++side)
                piece.SetConnected(side, false);
        }
    }
}

// The edge image on one side, or null on the puzzle's border. Top and left come from the
// neighbour's bottom and right edge, so two adjoining pieces are cut along the same image and
// their outlines match.
const klEdge* klPuzzleGrid::SideEdge(const klPuzzlePiece& piece, int row, int column, int side) const
{
    switch (side) {
    case kTop:
        return row > 0 ? m_edgeSet->GetHorizontalEdge(GetPiece(piece.GetId() - m_columns)->GetBottomEdge()) : nullptr;
    case kRight:
        return column < m_columns - 1 ? m_edgeSet->GetVerticalEdge(piece.GetRightEdge()) : nullptr;
    case kBottom:
        return row < m_rows - 1 ? m_edgeSet->GetHorizontalEdge(piece.GetBottomEdge()) : nullptr;
    default:
        return column > 0 ? m_edgeSet->GetVerticalEdge(GetPiece(piece.GetId() - 1)->GetRightEdge()) : nullptr;
    }
}

void klPuzzleGrid::SetPieceLook(int look)
{
    klPuzzle::SetPieceLook(look);
    // Before the first cut there are no runs, and BuildPieces makes the look itself. Data made
    // once is kept when the player returns to the classic look, so switching again costs nothing.
    if (look == klLOOK_PRINTED && m_look.IsEmpty() && !m_pieceRuns.empty())
        BuildLook();
}

void klPuzzleGrid::BuildLook()
{
    try {
        m_look.Build(*m_edgeSet, m_cellSize.x);
    } catch (const std::bad_alloc&) {
        m_look.Clear();  // the pieces are drawn the classic way
    }
}

// Finds the edge number the same way as SideEdge; the two must agree, or the printed rim would not
// follow the outline in the mask. Border sides ask with -1 instead of an edge number.
const klSideLook* klPuzzleGrid::SideLook(const klPuzzlePiece& piece, int row, int column, int side) const
{
    const bool border = (side == kTop && row == 0) || (side == kRight && column == m_columns - 1)
                        || (side == kBottom && row == m_rows - 1) || (side == kLeft && column == 0);
    if (border)
        return m_look.GetSide(side, -1, true);
    switch (side) {
    case kTop: return m_look.GetSide(side, GetPiece(piece.GetId() - m_columns)->GetBottomEdge(), false);
    case kRight: return m_look.GetSide(side, piece.GetRightEdge(), false);
    case kBottom: return m_look.GetSide(side, piece.GetBottomEdge(), false);
    default: return m_look.GetSide(side, GetPiece(piece.GetId() - 1)->GetRightEdge(), false);
    }
}

// Draws the outline of one piece into the scratch slot, fills it from the cell's centre and stamps
// the result into the big mask. It returns false when an inner side has no edge image or the fill
// does not stay within the outline.
bool klPuzzleGrid::DrawMaskPiece(int row, int column, klPuzzlePiece& piece, klBitMask& slot)
{
    // Drawn in slot coordinates: the slot's top-left corner is (0, 0), the cell a quarter in.
    const int t = m_cellSize.x;
    // Half a cell, rounded down as in CreatePieces, so slot and bitmap rectangle agree for odd
    // sizes too. With t = 64 the cell covers 32 to 95 on each axis.
    const int c = (2 * t - t) / 2;
    slot.Clear();

    // The puzzle's border is a straight one-pixel line.
    if (column == 0)
        slot.SetRect(klRect(c, c, 1, t));
    // The right and bottom border lines lie just past the cell, at 96 when t is 64, whereas the
    // left and top lines lie on its first pixels.
    if (column == m_columns - 1)
        slot.SetRect(klRect(c + t, c, 1, t));
    if (row == 0)
        slot.SetRect(klRect(c, c, t, 1));
    if (row == m_rows - 1)
        slot.SetRect(klRect(c, c + t, t, 1));

    // Inner sides: the strokes of the shared edge image, centred on the cell's side. Every edge
    // image fits a slot (checked before cutting), so its strokes stay inside this one.
    for (int side = 0; side < kGridSides; ++side) {
        const bool inner = (side == kTop && row > 0) || (side == kRight && column < m_columns - 1)
                           || (side == kBottom && row < m_rows - 1) || (side == kLeft && column > 0);
        if (!inner)
            continue;
        const klEdge* edge = SideEdge(piece, row, column, side);
        if (!edge)
            return false;
        const int w = edge->GetWidth(), h = edge->GetHeight();
        // Each image starts at the cell's corner along the side and is shifted back by half its
        // breadth across it. With t = 64, a right edge 20 wide starts at x = 32 + 64 - 10 = 86.
        const wxPoint at = side == kTop      ? wxPoint(c, c - h / 2)
                           : side == kRight  ? wxPoint(c + t - w / 2, c)
                           : side == kBottom ? wxPoint(c, c + t - h / 2)
                                             : wxPoint(c - w / 2, c);
        slot.Stamp(at.x, at.y, edge->GetStrokeBits());
    }

    // The fill stays inside the slot; reaching the slot's rim means the outline has a gap.
    const klRect bounds = slot.GetBounds();
    const klFillResult fill = klFloodFill(slot, c + t / 2, c + t / 2, bounds);
    // The slot's place in the big mask: with t = 64, column 2 of row 1 starts at (256, 128).
    const wxPoint s(column * 2 * t, row * 2 * t);
    piece.SetMaskOrigin(s);
    const klRect& e = fill.extent;
    // No filled pixels at all also counts as a failure, since the piece would have no body.
    if (fill.pixels == 0 || e.x <= 0 || e.y <= 0 || e.GetRight() >= bounds.GetRight()
        || e.GetBottom() >= bounds.GetBottom())
        return false;
    const wxSize size = piece.GetBitmapSize();
    const klRect area(0, 0, size.x, size.y);
    // Appended, not indexed: the runs land at the piece's id only because BuildPieces calls this
    // in id order and stops calling after a failure.
    m_pieceRuns.emplace_back(slot, area);
    m_mask.Stamp(s.x, s.y, slot);
    return true;
}

// Each call takes a number from the shared random source, so adding, dropping or reordering calls
// changes the puzzle a given seed produces.
int klPuzzleGrid::ChooseEdge(bool vertical)
{
    if (!m_edgeSet)
        return 0;
    return m_random.Below(vertical ? m_edgeSet->GetVerticalEdgeCount() : m_edgeSet->GetHorizontalEdgeCount());
}

// Draws until a toothed edge turns up, at most 51 times. If none does, the last edge drawn is
// used, so a set with no toothed edge in this direction cannot hold up the cut.
int klPuzzleGrid::ChooseToothedEdge(bool vertical)
{
    if (!m_edgeSet)
        return 0;
    int index = 0;
    for (int draw = 0; draw < 51; ++draw) {
        index = ChooseEdge(vertical);
        const klEdge* edge = vertical ? m_edgeSet->GetVerticalEdge(index) : m_edgeSet->GetHorizontalEdge(index);
        if (edge && edge->IsToothed())
            break;
    }
    return index;
}

// Border sides have no edge image and count as not toothed.
bool klPuzzleGrid::HasNoToothedSide(const klPuzzlePiece& piece, int row, int column) const
{
    for (int side = 0; side < kGridSides; ++side) {
        const klEdge* edge = SideEdge(piece, row, column, side);
        if (edge && edge->IsToothed())
            return false;
    }
    return true;
}

void klPuzzleGrid::CollectGroup(klPuzzlePiece* piece, std::vector<klPuzzlePiece*>& group) const
{
    if (!piece)
        return;
    // Depth first as a recursion would go, but on an explicit stack: a group of a huge puzzle
    // would overflow the call stack.
    std::vector<char> seen(m_pieces.size(), 0);
    // Marks a piece as seen and tells whether it was new. Looking it up by id avoids searching the
    // whole group for every neighbour.
    auto firstVisit = [&seen](const klPuzzlePiece* p) {
        const int id = p->GetId();
        if (id < 0 || std::size_t(id) >= seen.size())
            return true;
        const bool first = !seen[std::size_t(id)];
        seen[std::size_t(id)] = 1;
        return first;
    };
    // Pieces the caller already listed are marked first, so they are neither added twice nor
    // walked through again.
    for (const klPuzzlePiece* member : group)
        firstVisit(member);
    if (std::find(group.begin(), group.end(), piece) != group.end())
        return;
    firstVisit(piece);
    group.push_back(piece);
    // Each entry holds a piece and the next side to look at, as a recursive call would keep them.
    std::vector<std::pair<klPuzzlePiece*, int>> stack{{piece, 0}};
    while (!stack.empty()) {
        auto& [current, side] = stack.back();
        if (side >= current->GetNeighbourCount()) {
            stack.pop_back();
            continue;
        }
        // The side is advanced before anything is pushed: push_back may move the stack's storage,
        // after which current and side must not be used.
        const int i = side++;
        if (!current->IsConnected(i))
            continue;
        klPuzzlePiece* neighbour = current->GetNeighbour(*this, i);
        if (!neighbour || !firstVisit(neighbour))
            continue;
        group.push_back(neighbour);
        stack.push_back({neighbour, 0});
    }
}

bool klPuzzleGrid::IsComplete(const klPieceRecorder* pending) const
{
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const klPuzzlePiece* piece = m_pieces[std::size_t(row) * m_columns + column].get();
            if (pending)
                if (const klPuzzlePiece* copy = pending->FindCopy(piece))
                    piece = copy;
            // Every joint is read from both of its pieces, so joining two pieces has to mark the
            // side on each of them.
            if ((row > 0 && !piece->IsConnected(kTop)) || (column < m_columns - 1 && !piece->IsConnected(kRight))
                || (row < m_rows - 1 && !piece->IsConnected(kBottom)) || (column > 0 && !piece->IsConnected(kLeft)))
                return false;
        }
    }
    // A puzzle of a single piece has no inner sides and counts as complete.
    return true;
}

// Plain indexing works because each piece sits at the index equal to its id, which CreatePieces
// and AdoptPieces arrange and BuildPieces checks for pieces already present.
klPuzzlePiece* klPuzzleGrid::GetPiece(int id) const
{
    if (id < 0 || std::size_t(id) >= m_pieces.size())
        return nullptr;
    return m_pieces[std::size_t(id)].get();
}

// Counts whole cells, not the picture's pixels: 15 x 10 cells of 64 give 960 x 640, or 962 x 642
// with the frame.
wxSize klPuzzleGrid::GetSize(bool withFrame) const
{
    const int frame = withFrame ? 2 : 0;
    return wxSize(m_cellSize.x * m_columns + frame, m_cellSize.y * m_rows + frame);
}

void klPuzzleGrid::DrawPieces(const std::vector<klPuzzlePiece*>& list, klRasterImage& dest, const wxPoint& offset,
                              const klRect* clip, klMaskedBlitter* blitter) const
{
    klPieceDrawing(*this, blitter).DrawPieces(list, dest, offset, clip);
}

void klPuzzleGrid::DrawPiece(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& position, int mode,
                             const klRect* clip, klMaskedBlitter* blitter) const
{
    klPieceDrawing(*this, blitter).DrawPiece(piece, dest, position, mode, clip);
}

void klPuzzleGrid::DrawPiecesScaled(const std::vector<klPuzzlePiece*>& list, klRasterImage& dest,
                                    const klViewScale& scale, const klRect* clip, klMaskedBlitter* blitter) const
{
    // At a plain shift the table's origin only has to be subtracted: with an origin of 100, a
    // piece at x = 130 appears at 30. The blitter is used on this path alone.
    if (scale.IsPlainShift())
        DrawPieces(list, dest, wxPoint(-int(scale.originX), -int(scale.originY)), clip, blitter);
    else
        klScaledPieceDrawing(*this, scale).DrawPieces(list, dest, clip);
}

void klPuzzleGrid::DrawPieceScaled(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& cell,
                                   const klViewScale& scale, const klRect* clip, klMaskedBlitter* blitter) const
{
    if (scale.IsPlainShift()) {
        DrawPiece(piece, dest, cell - wxPoint(int(scale.originX), int(scale.originY)), klPieceDrawing::CellPosition,
                  clip, blitter);
        return;
    }
    // The limit passed on is cut down to the image painted on, so a clip reaching past it does no
    // harm.
    const klRect limit = clip ? clip->Intersect(dest.GetBounds()) : dest.GetBounds();
    klScaledPieceDrawing(*this, scale).DrawPiece(piece, dest, cell, limit);
}

bool klPuzzleGrid::HitTest(const klPuzzlePiece& piece, const wxPoint& point) const
{
    return klPieceDrawing(*this).HitTest(piece, point);
}
