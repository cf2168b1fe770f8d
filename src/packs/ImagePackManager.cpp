#include "packs/ImagePackManager.h"

#include <functional>
#include <memory>
#include <vector>
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/progdlg.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include "formats/FileBytes.h"
#include "formats/PackDataFile.h"
#include "formats/PackIndex.h"
#include "settings/Settings.h"
#include "packs/PackNames.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/SisterIni.h"

wxIMPLEMENT_CLASS(klImagePackManager, wxObject);

namespace {

/// Thumbnails are small; anything larger is not one and is not written.
constexpr std::size_t kMaxThumbnailBytes = 16u * 1024 * 1024;
/// A pack's thumbnails are stored once each, so unpacking writes about as much as the pack holds.
/// An index may name one stored thumbnail many times over: what is written stops at a few times
/// the pack's own size.
constexpr std::uint64_t kUnpackFactor = 2;
constexpr std::uint64_t kUnpackAllowance = 1024 * 1024;
const char* const kPackSection = "*pack*";

/// The index beside a data file: the same name with ".gwi", in the case the data file uses.
wxString IndexFileOf(const wxString& dataFile)
{
    wxFileName name(dataFile);
    wxString extension = name.GetExt();
    if (!extension.empty())
        extension.Last() = extension.Last() == 'J' ? 'I' : 'i';
    name.SetExt(extension);
    return name.GetFullPath();
}

bool ReadIndexOf(const wxString& dataFile, klPackIndex& index)
{
    std::vector<std::uint8_t> bytes;
    return klReadFileBytes(IndexFileOf(dataFile), klPackIndex::kMaxFileBytes, bytes) == klFileBytesResult::Ok &&
           klReadPackIndex(bytes.data(), bytes.size(), index);
}

/// An open data file whose header was read and tested.
class OpenDataFile
{
public:
    explicit OpenDataFile(const wxString& path)
    {
        // Only regular files: reading a FIFO named like a pack would wait for ever.
        if (!wxFileName::FileExists(path))
            return;
        m_stream = std::make_unique<wxFileInputStream>(path);
        if (!m_stream->IsOk())
            return;
        m_file = std::make_unique<klPackDataFile>(*m_stream);
        m_ok = m_file->ReadHeader();
    }
    bool IsOk() const { return m_ok; }
    klPackDataFile& operator*() { return *m_file; }
    klPackDataFile* operator->() { return m_file.get(); }

private:
    std::unique_ptr<wxFileInputStream> m_stream;
    std::unique_ptr<klPackDataFile> m_file;
    bool m_ok = false;
};

wxString IniValue(const std::string& bytes)
{
    return klIniValue(klDecodeSisterText(bytes));
}

wxString PictureFileName(const klPackImageEntry& picture)
{
    return klPackPictureFileName(klDecodeSisterText(picture.name), picture.id);
}

bool WriteBytes(wxFile& file, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return file.Write(utf8.data(), utf8.length()) == utf8.length();
}

/// Writes the thumbnail when it fits in what is left to unpack (bytesLeft, which it takes from).
/// False when it cannot be read or written; bytesLeft is 0 afterwards when it did not fit.
bool WriteThumbnail(klPackDataFile& data, const klPackImageEntry& picture, const wxString& target,
                    std::uint64_t& bytesLeft)
{
    std::vector<std::uint8_t> bytes;
    if (!data.ReadPicture(picture.id, klPackPicturePart::Thumbnail, bytes, kMaxThumbnailBytes))
        return false;
    if (bytes.size() >= bytesLeft) {
        bytesLeft = 0;
        return false;
    }
    bytesLeft -= bytes.size();
    wxFile out;
    if (!out.Create(target, true))
        return false;
    if (out.Write(bytes.data(), bytes.size()) == bytes.size() && out.Close())
        return true;
    out.Close();
    wxRemoveFile(target);
    return false;
}

/// The regular files of folder whose names match pattern, in any letter case.
std::vector<wxString> FilesMatching(const wxDir& dir, const wxString& pattern)
{
    std::vector<wxString> names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name)) {
        if (wxMatchWild(pattern, name.Lower(), false) &&
            klIsRegularFile(dir.GetName() + wxFILE_SEP_PATH + name))
            names.push_back(name);
    }
    return names;
}

/// Writes gwdata.ini and the thumbnails of a pack into folder; pictureDone runs after each
/// picture, so that a progress window stays alive through a pack of a thousand pictures.
bool UnpackThumbnails(const wxString& dataFile, const wxString& folder, const std::function<void()>& pictureDone)
{
    wxLogNull quiet;
    klPackIndex index;
    OpenDataFile data(dataFile);
    if (!data.IsOk() || !ReadIndexOf(dataFile, index))
        return false;
    const wxULongLong packSize = wxFileName::GetSize(dataFile);
    if (packSize == wxInvalidSize)
        return false;
    std::uint64_t bytesLeft = packSize.GetValue() * kUnpackFactor + kUnpackAllowance;
    wxFile ini;
    if (!ini.Create(folder + wxFILE_SEP_PATH + "gwdata.ini", true))
        return false;

    wxString text;
    text << "[" << kPackSection << "]\n"
         << "name=" << IniValue(index.name) << "\n"
         << "filename=" << wxFileName(dataFile).GetAbsolutePath() << "\n"
         << "seq=" << index.sequenceNumber << "\n"
         << "src=" << (index.sources.empty() ? wxString() : IniValue(index.sources[0].code)) << "\n"
         << "tile=0\nlink=0\n\n";
    bool ok = WriteBytes(ini, text);
    for (const klPackImageEntry& picture : index.pictures) {
        text.clear();
        text << "[" << IniValue(picture.name) << "]\n";
        if (!picture.description.empty())
            text << "desc=" << IniValue(picture.description) << "\n";
        text << "\n";
        ok = ok && WriteBytes(ini, text);
        // A picture whose thumbnail cannot be read is left out; its section stays. A pack that
        // would unpack to far more than it holds is refused as a whole.
        WriteThumbnail(*data, picture, folder + wxFILE_SEP_PATH + PictureFileName(picture) + ".jpg", bytesLeft);
        if (bytesLeft == 0)
            return false;
        pictureDone();
    }
    return ini.Close() && ok;
}

} // namespace

bool klImagePackManager::ChoosePackFolder(bool firstRun)
{
    wxString sisterFolder;
    klReadIniString(klGetSisterIniFile(), "General", "datadir", sisterFolder);
    if (!sisterFolder.empty()) {
        wxFileName name = wxFileName::DirName(sisterFolder);
        name.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
        sisterFolder = name.GetPath();
    }

    if (!sisterFolder.empty() && wxFileName::DirExists(sisterFolder)) {
        if (!sisterFolder.IsSameAs(m_settings.m_puzzlePackDir, false) && !m_settings.m_askedAboutPackDir) {
            if (firstRun)
                SharePackFolder(sisterFolder);
            else
                KeepOwnPackFolder(sisterFolder);
        }
    } else {
        RecordPackFolderForSister();
    }

    if (!m_settings.m_puzzlePackDir.empty())
        klEnsureDir(m_settings.m_puzzlePackDir);
    return true;
}

void klImagePackManager::SharePackFolder(const wxString& folder)
{
    m_settings.m_puzzlePackDir = folder;
    m_settings.m_puzzleDir = folder;
    m_settings.m_lastPuzzleEditorDir = folder;
}

// Asks whether to share Glimmerwall's folder; a player who keeps the game's own folder is never
// asked again and may take a copy of Glimmerwall's packs.
void klImagePackManager::KeepOwnPackFolder(const wxString& sisterFolder)
{
    const wxString question = wxString::Format(
        _("Glimmerwall is installed on this computer.\n\n"
          "The Glimmerwall image pack folder is %s.\nThe current Mosaiko image pack folder is %s.\n\n"
          "Do you wish to share image packs with Glimmerwall, or\n"
          "keep a separate image pack folder for Mosaiko?\n"
          "If the latter, you can always copy your .gwi and .gwj images to the\n"
          "Mosaiko image pack folder.\n\n"
          "Choose Yes to use the Glimmerwall folder, and No to keep using\n"
          "a separate folder."),
        sisterFolder, m_settings.m_puzzlePackDir);
    if (klShowMessage(question, _("Change your image pack folder"), wxYES_NO | wxICON_QUESTION) == wxYES) {
        SharePackFolder(sisterFolder);
        return;
    }
    m_settings.m_askedAboutPackDir = true;
    const wxString copyQuestion = _("You have chosen to use a separate folder for Mosaiko image packs.\n\n"
                                    "Would you like to copy your existing Glimmerwall image packs\n"
                                    "so they can be used with Mosaiko?");
    if (klShowMessage(copyQuestion, _("Copy image packs"), wxYES_NO | wxICON_QUESTION) == wxYES &&
        !CopyPacks(sisterFolder, m_settings.m_puzzlePackDir)) {
        klShowMessage(_("There were errors copying the files."), _("Copy image packs"), wxOK | wxICON_INFORMATION);
    }
}

// Without Glimmerwall, its ini file tells a later installation of it where the game's packs are.
// Its program folder is the one it would have on this system.
void klImagePackManager::RecordPackFolderForSister()
{
    const wxString ini = klGetSisterIniFile();
    const wxString programFolder = wxFileName(klGetUserDataDir()).GetPath() + "/glimmerwall";
    wxLogNull quiet;
    klEnsureDir(wxFileName(ini).GetPath());
    klWriteIniString(ini, "General", "maindir", programFolder);
    klWriteIniString(ini, "General", "datadir", m_settings.m_puzzlePackDir);
    for (const wxString& folder : {programFolder, m_settings.m_puzzlePackDir}) {
        if (!folder.empty())
            klEnsureDir(folder);
    }
}

bool klImagePackManager::CopyPacks(const wxString& from, const wxString& to)
{
    wxLogNull quiet;
    wxBusyCursor busy;
    wxDir dir;
    if (!wxDir::Exists(from) || !dir.Open(from))
        return false;
    klEnsureDir(to);  // a pack folder not made yet would fail every copy
    int failures = 0;
    for (const wxString& name : FilesMatching(dir, "*.gw*")) {
        if (!wxCopyFile(from + wxFILE_SEP_PATH + name, to + wxFILE_SEP_PATH + name, true))
            ++failures;
    }
    return failures == 0;
}

bool klImagePackManager::ExtractNewPacks(const wxString& folder)
{
    wxLogNull quiet;
    wxDir dir;
    if (!wxDir::Exists(folder) || !dir.Open(folder))
        return false;
    wxBusyCursor busy;
    int failures = 0;
    std::vector<wxString> packs;
    for (const wxString& name : FilesMatching(dir, "*.gwj")) {
        const wxString path = folder + wxFILE_SEP_PATH + name;
        const wxString target = GetExtractionFolder(path);
        if (target.empty())
            ++failures;  // no readable index: nothing to unpack, nothing to make
        else if (!wxFileName::DirExists(target))
            packs.push_back(path);
    }
    if (packs.empty())
        return failures == 0;

    wxProgressDialog progress(m_settings.m_appDisplayName, _("Extracting thumbnails...                        "),
                              int(packs.size()), wxTheApp->GetTopWindow(), wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const wxString target = GetExtractionFolder(packs[i]);
        // Two packs of the same name and number: the first one unpacked keeps the folder.
        if (target.empty() || wxFileName::DirExists(target)) {
            ++failures;
            continue;
        }
        progress.Update(int(i), wxString::Format(_("Extracting %s..."), wxFileName(target).GetFullName()));
        const auto keepProgressAlive = [&progress, i] { progress.Update(int(i)); };
        if (!wxFileName::Mkdir(target, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
            ++failures;
        } else if (!UnpackThumbnails(packs[i], target, keepProgressAlive)) {
            // Only a folder made just now is removed, with the little written into it.
            wxFileName::Rmdir(target, wxPATH_RMDIR_RECURSIVE);
            ++failures;
        }
    }
    progress.Update(int(packs.size()));
    return failures == 0;
}

wxString klImagePackManager::GetExtractionFolder(const wxString& dataFile)
{
    klPackIndex index;
    if (!ReadIndexOf(dataFile, index))
        return wxString();
    const wxFileName file(dataFile);
    return file.GetPath() + wxFILE_SEP_PATH + klExtractionFolderName(klDecodeSisterText(index.name), file.GetName());
}

bool klImagePackManager::ExtractPack(const wxString& dataFile, const wxString& folder)
{
    return UnpackThumbnails(dataFile, folder, [] {});
}

bool klImagePackManager::ResolvePackPicture(const wxString& chosen, wxString& picture)
{
    const wxFileName chosenName(chosen);
    const wxString extension = chosenName.GetExt();
    if (extension != "jpg" && extension != "JPG" && extension != "jpeg" && extension != "JPEG")
        return false;
    wxString dataFile;
    if (!klReadIniString(chosenName.GetPath() + wxFILE_SEP_PATH + "gwdata.ini", kPackSection, "filename", dataFile) ||
        dataFile.empty())
        return false;

    wxLogNull quiet;
    klPackIndex index;
    OpenDataFile data(dataFile);
    if (!data.IsOk() || !ReadIndexOf(dataFile, index))
        return false;
    const klPackImageEntry* found = nullptr;
    for (const klPackImageEntry& entry : index.pictures) {
        if (PictureFileName(entry) == chosenName.GetName()) {
            found = &entry;
            break;
        }
    }
    if (!found)
        return false;

    // A name of our own with the extension the picture loader goes by; created exclusively, so
    // that nothing placed there in the meantime is written through.
    // TRANSLATORS: a file name, not shown to the player; keep the translation identical.
    const wxString reserved = wxFileName::CreateTempFileName(_("image"));
    if (reserved.empty())
        return false;
    wxRemoveFile(reserved);
    const wxString temporary = reserved + ".jpg";
    bool ok = false;
    {
        wxFile file;
        if (file.Create(temporary, false, wxS_IRUSR | wxS_IWUSR)) {
            wxFileOutputStream out(file);
            ok = data->CopyPicture(found->id, klPackPicturePart::FullSize, out) && out.Close();
        }
    }
    // Without its full-size picture the thumbnail itself still makes a puzzle.
    if (!ok) {
        wxRemoveFile(temporary);
        return false;
    }
    picture = temporary;
    return true;
}
