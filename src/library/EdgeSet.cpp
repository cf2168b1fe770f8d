/*
 * Holds the horizontal and vertical edges of one set, filled either from a library folder or from
 * a puzzle file's block. Load reads only the configuration and remembers the folder; the images
 * are read by the first accessor that needs them, which is why const methods can fill the lists.
 * FromBlock decodes its images at once. Any new method that uses the lists after Load must call
 * LoadImagesOnFirstUse first.
 */
#include "library/EdgeSet.h"

#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"
#include "formats/EdgeSetBlock.h"
#include "formats/PictureSize.h"
#include "library/Edge.h"
#include "library/LibraryFiles.h"
#include "platform/MessageBox.h"

#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(klEdgeSet, wxObject);

namespace {

const long kMessageStyle = wxOK | wxCENTRE;

// Gives null for an index outside the list; the negative test comes first because the cast would
// turn -1 into a huge number.
klEdge* EdgeAt(const std::vector<std::unique_ptr<klEdge>>& edges, int index)
{
    return index >= 0 && std::size_t(index) < edges.size() ? edges[std::size_t(index)].get() : nullptr;
}

// Names are stored as UTF-8; older files may hold single-byte text, which is taken as Latin-1.
wxString TextFromBytes(const std::string& bytes)
{
    // FromUTF8 returns an empty string for invalid UTF-8, so empty text from non-empty bytes means
    // the fallback is needed. A lone byte 0xE9, for example, is read as Latin-1 "é".
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return text;
}

std::string BytesFromText(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

} // namespace

klEdgeSet::klEdgeSet(const wxString& directory) : m_directory(directory) {}

klEdgeSet::~klEdgeSet() = default;

// Destroys the edges, so pointers handed out by the accessors become invalid. Name, size text and
// dimensions stay and are reset by the callers. Forgetting the unread folder keeps a pending load
// from adding its images to new contents.
void klEdgeSet::Clear()
{
    m_horizontal.clear();
    m_vertical.clear();
    m_unreadFolder.clear();
    m_toothed.clear();
}

bool klEdgeSet::Load(const wxString& directory)
{
    const wxString folder = directory.empty() ? m_directory : directory;
    if (folder.empty())
        return false;
    // Checked before Clear, so a folder that cannot be opened leaves the present set untouched. A
    // missing configuration is noticed only after the set has been emptied.
    if (!klCanOpenLibraryFolder(folder)) {
        klShowMessage(_("Sorry, this directory does not exist."), _("Message"), kMessageStyle);
        return false;
    }
    Clear();
    m_name.clear();
    m_size.clear();
    m_width = m_height = 0;
    const std::unique_ptr<wxFileConfig> config = klOpenLibraryConfig(klJoinLibraryPath(folder, "edges.cnf"));
    if (!config)
        return false;

    config->Read("name", &m_name);
    m_size = config->Read("size", wxString());
    long width = 0, height = 0;
    config->Read("width", &width);
    config->Read("height", &height);
    m_width = int(width);
    m_height = int(height);
    m_toothed = klSplitLibraryList(config->Read("toothed", wxString()));
    // Set last, once the configuration has been read; a non-empty value is the sign that images
    // are still waiting.
    m_unreadFolder = folder;
    return true;
}

void klEdgeSet::LoadImagesOnFirstUse() const
{
    if (m_unreadFolder.empty())
        return;
    const wxString folder = m_unreadFolder;
    // Cleared before the loop, so the folder is read once even if some images fail, and an
    // accessor called during loading does not start it again. The local copy keeps the path.
    m_unreadFolder.clear();
    // The order of this listing decides the index of each edge.
    for (const wxString& name : klListLibraryFolder(folder, wxDIR_FILES, "*.*"))
        LoadEdgeImage(folder, name, m_toothed);
}

void klEdgeSet::LoadEdgeImage(const wxString& folder, const wxString& name, const wxArrayString& toothed) const
{
    const wxString path = klJoinLibraryPath(folder, name);
    const wxBitmapType type = klImageTypeFromName(name);
    // Files whose name gives no image type are passed over without a message.
    if (type == wxBITMAP_TYPE_INVALID)
        return;
    // An image too large for the puzzle file's edge-set block could not be saved with a puzzle;
    // it is refused on its header, before the decoder spends the memory.
    int width = 0, height = 0;
    // The sizes are compared only when the header could be read. An unreadable header and an
    // oversized image both leave the image invalid and end in the same message below.
    const bool small = klReadPictureSize(path, type, width, height) && width <= klEdgeSetBlock::kMaxImageSide &&
                       height <= klEdgeSetBlock::kMaxImageSide;
    wxImage image;
    if (small) {
        wxLogNull quiet;
        image.LoadFile(path, type);
    }
    if (!image.IsOk()) {
        klShowMessage(wxString::Format(_("Sorry, could not load image %s."), path), _("Message"), kMessageStyle);
        return;
    }
    // The first three letters, in either case, give the orientation: "Hor12.bmp" is horizontal. An
    // image with another prefix is ignored silently.
    const wxString prefix = name.Left(3).Lower();
    if (prefix != "hor" && prefix != "ver")
        return;
    const bool horizontal = prefix == "hor";
    // The comparison is case-sensitive, so "Hor1.bmp" in the list does not mark a file named
    // "hor1.bmp" as toothed.
    const int kind = toothed.Index(name, true) != wxNOT_FOUND ? klEdge::kToothed : klEdge::kPlain;
    auto edge = std::make_unique<klEdge>(path, klEdge::StrokesFromImage(image), kind, horizontal);
    (horizontal ? m_horizontal : m_vertical).push_back(std::move(edge));
}

// The set keeps ownership of the edge; the pointer holds until the set is cleared or refilled.
klEdge* klEdgeSet::GetHorizontalEdge(int index) const
{
    LoadImagesOnFirstUse();
    return EdgeAt(m_horizontal, index);
}

klEdge* klEdgeSet::GetVerticalEdge(int index) const
{
    LoadImagesOnFirstUse();
    return EdgeAt(m_vertical, index);
}

int klEdgeSet::GetHorizontalEdgeCount() const
{
    LoadImagesOnFirstUse();
    return int(m_horizontal.size());
}

int klEdgeSet::GetVerticalEdgeCount() const
{
    LoadImagesOnFirstUse();
    return int(m_vertical.size());
}

wxBitmap* klEdgeSet::GetHorizontalEdgeBitmap(int index) const
{
    klEdge* edge = GetHorizontalEdge(index);
    return edge ? edge->GetBitmap() : nullptr;
}

wxBitmap* klEdgeSet::GetVerticalEdgeBitmap(int index) const
{
    klEdge* edge = GetVerticalEdge(index);
    return edge ? edge->GetBitmap() : nullptr;
}

bool klEdgeSet::HasToothedEdges() const
{
    LoadImagesOnFirstUse();
    auto toothed = [](const std::unique_ptr<klEdge>& edge) { return edge->IsToothed(); };
    return std::any_of(m_vertical.begin(), m_vertical.end(), toothed) ||
           std::any_of(m_horizontal.begin(), m_horizontal.end(), toothed);
}

bool klEdgeSet::ToBlock(klEdgeSetBlock& block) const
{
    LoadImagesOnFirstUse();
    block = klEdgeSetBlock();
    block.size = BytesFromText(m_size);
    block.name = BytesFromText(m_name);
    // Horizontal edges go first, then vertical ones. FromBlock sorts them by orientation in the
    // order met, so each edge keeps its index through saving and loading.
    for (const auto* list : {&m_horizontal, &m_vertical}) {
        for (const std::unique_ptr<klEdge>& edge : *list) {
            block.edges.emplace_back();
            // One edge that cannot be encoded, such as one without strokes, fails the whole block,
            // which is then left partly filled.
            if (!edge->ToRecord(block.edges.back()))
                return false;
        }
    }
    return true;
}

bool klEdgeSet::FromBlock(const klEdgeSetBlock& block)
{
    Clear();
    m_size = TextFromBytes(block.size);
    m_name = TextFromBytes(block.name);
    m_width = m_height = 0;
    for (const klEdgeRecord& record : block.edges) {
        auto edge = std::make_unique<klEdge>();
        if (!edge->FromRecord(record)) {
            // A single bad record empties both lists, so a set is never left with shifted indices.
            Clear();
            return false;
        }
        (edge->IsHorizontal() ? m_horizontal : m_vertical).push_back(std::move(edge));
    }
    // The dimensions come from the first horizontal edge's image; without horizontal edges they
    // stay 0.
    if (!m_horizontal.empty()) {
        m_width = m_horizontal.front()->GetWidth();
        m_height = m_horizontal.front()->GetHeight();
    }
    return true;
}

bool klEdgeSet::Write(klBinaryWriter& writer) const
{
    klEdgeSetBlock block;
    if (!ToBlock(block)) {
        // Marks the writer as failed too, as nothing of the block has been written at this point.
        writer.Fail();
        return false;
    }
    return block.Write(writer);
}

bool klEdgeSet::Read(klBinaryReader& reader)
{
    klEdgeSetBlock block;
    // FromBlock runs only after the whole block has been read, so a failed read leaves the set
    // unchanged.
    return block.Read(reader) && FromBlock(block);
}
