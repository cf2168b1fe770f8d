#include "settings/Settings.h"

#include <algorithm>
#include <variant>
#include <wx/filename.h>
#include <wx/utils.h>

#include "platform/ConfigStore.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/ProgramPath.h"
#include "platform/SisterIni.h"

wxIMPLEMENT_DYNAMIC_CLASS(klSettings, wxObject);

namespace {

typedef std::variant<wxString klSettings::*, int klSettings::*, bool klSettings::*> Member;

struct Key {
    const char* name;
    Member member;
};

// The plain keys of the store in the order they are read and written. "Windows/WindowX" is also
// read with a presence test; the colour, the sounds and the running marker have their own code.
const Key kKeys[] = {
    {"Files/ThemeFilename", &klSettings::m_themeFilename},
    {"Files/LastFile", &klSettings::m_lastFile},
    {"Files/PuzzleDir", &klSettings::m_puzzleDir},
    {"Files/MyPhotosDir", &klSettings::m_myPhotosDir},
    {"Files/PuzzlePackDir", &klSettings::m_puzzlePackDir},
    {"Reporting/ReportDir", &klSettings::m_reportDir},
    {"Reporting/UserName", &klSettings::m_reportUserName},
    {"Reporting/Email", &klSettings::m_reportEmail},
    {"Reporting/VideoCard", &klSettings::m_reportVideoCard},
    {"Misc/AskedAboutPackDir", &klSettings::m_askedAboutPackDir},
    {"Misc/UserName", &klSettings::m_userName},
    {"Misc/FrameStatus", &klSettings::m_frameStatus},
    {"Misc/ActionOnCompletion", &klSettings::m_actionOnCompletion},
    {"Misc/BrowserFilterIndex", &klSettings::m_browserFilterIndex},
    {"Misc/SaveAsJPEG", &klSettings::m_saveAsJPEG},
    {"Misc/KeepRecoveryCopy", &klSettings::m_keepRecoveryCopy},
    {"Misc/ShowToolTips", &klSettings::m_showToolTips},
    {"AcceleratedDrawing", &klSettings::m_acceleratedDrawing},
    {"Puzzle/PieceSize", &klSettings::m_pieceSize},
    {"Puzzle/PuzzleSize", &klSettings::m_puzzleSize},
    {"Puzzle/PuzzleSet", &klSettings::m_puzzleSet},
    {"Puzzle/LastPuzzle", &klSettings::m_lastPuzzle},
    {"Puzzle/LastPuzzleEditorDir", &klSettings::m_lastPuzzleEditorDir},
    {"Puzzle/InitialLayout", &klSettings::m_initialLayout},
    {"Puzzle/AdjustPuzzleSettings", &klSettings::m_adjustPuzzleSettings},
    {"Puzzle/LoadLastPuzzle", &klSettings::m_loadLastPuzzle},
    {"Puzzle/ShowRestartDialog", &klSettings::m_showRestartDialog},
    {"Puzzle/TimedPlayMode", &klSettings::m_timedPlayMode},
    {"Puzzle/TimedPlayDuration", &klSettings::m_timedPlayDuration},
    {"Puzzle/EdgeEffect", &klSettings::m_edgeEffect},
    {"Puzzle/PieceLook", &klSettings::m_pieceLook},
    {"Puzzle/QuickDragMode", &klSettings::m_quickDragMode},
    {"Puzzle/SnapDistance", &klSettings::m_snapDistance},
    {"Windows/ShowToolBar", &klSettings::m_showToolBar},
    {"Windows/WindowX", &klSettings::m_windowX},
    {"Windows/WindowY", &klSettings::m_windowY},
    {"Windows/WindowWidth", &klSettings::m_windowWidth},
    {"Windows/WindowHeight", &klSettings::m_windowHeight},
    {"Windows/ShowSplashScreen", &klSettings::m_showSplashScreen},
    {"Windows/PreviewSize", &klSettings::m_previewSize},
    {"Windows/PreviewX", &klSettings::m_previewX},
    {"Windows/PreviewY", &klSettings::m_previewY},
    {"Windows/SmallToolbar", &klSettings::m_smallToolbar},
    {"Windows/BrowserX", &klSettings::m_browserX},
    {"Windows/BrowserY", &klSettings::m_browserY},
    {"Windows/BrowserWidth", &klSettings::m_browserWidth},
    {"Windows/BrowserHeight", &klSettings::m_browserHeight},
    {"Windows/BrowserSash", &klSettings::m_browserSash},
    {"Style/BackgroundStyle", &klSettings::m_backgroundStyle},
    {"Style/BackgroundBitmap", &klSettings::m_backgroundBitmap},
};

const char* const kRunningKey = "Misc/RunningProgram";
const char* const kPieceLookKey = "Puzzle/PieceLook";
const char* const kColourKey = "Style/BackgroundColour";
const char* const kSoundsEnabledKey = "Sounds/SoundsEnabled";

struct DefaultSound {
    const char* eventName;
    const char* file;
};

// The event names are keys of the settings file; the sound settings show them translated.
const DefaultSound kDefaultSounds[] = {
    {wxTRANSLATE("Start Program"), "sounds/dooropen01.wav"},
    {wxTRANSLATE("Exit Program"), "sounds/doorslam01.wav"},
    {wxTRANSLATE("Drop Piece"), "sounds/click01.wav"},
    {wxTRANSLATE("Connect Piece"), "sounds/ding03.wav"},
    {wxTRANSLATE("Disconnect Piece"), "sounds/velcro.wav"},
    {wxTRANSLATE("Finish Puzzle"), "sounds/tada02.wav"},
    {wxTRANSLATE("Time's Up"), "sounds/boing01.wav"},
};

wxString SoundKey(const char* name, size_t number)
{
    return wxString::Format("Sounds/%s%zu", name, number);
}

wxString CurrentUserName()
{
    wxString name = wxGetUserName();
    return name.empty() ? wxGetUserId() : name;
}

}  // namespace

klSettings::klSettings()
    : m_pieceSize("Regular"),
      m_puzzleSize(40),
      m_puzzleSet("Normal"),
      m_initialLayout("Random"),
      m_edgeEffect("Smart Outline"),
      m_pieceLook("Printed"),
      m_timedPlayMode("No timer"),
      m_timedPlayDuration(10),
      m_adjustPuzzleSettings(true),
      m_quickDragMode(false),
      m_snapDistance(10),
      m_loadLastPuzzle(true),
      m_showRestartDialog(true),
      m_showSplashScreen(false),
      m_showToolTips(true),
      m_acceleratedDrawing(false),
      m_windowX(10),
      m_windowY(10),
      m_windowWidth(620),
      m_windowHeight(500),
      m_frameStatus(1),
      m_showToolBar(true),
      m_smallToolbar(false),
      m_noStoredWindowPosition(false),
      m_uncleanExit(false),
      m_previewSize(300),
      m_previewX(300),
      m_previewY(300),
      m_browserX(0),
      m_browserY(0),
      m_browserWidth(0),
      m_browserHeight(0),
      m_browserSash(0),
      m_backgroundStyle("Bitmap"),
      m_backgroundColour(120, 120, 120),
      // The picker's "All pictures": each of its other file types hides most pictures.
      m_browserFilterIndex(4),
      m_askedAboutPackDir(false),
      m_saveAsJPEG(true),
      m_keepRecoveryCopy(true),
      m_actionOnCompletion(1),
      m_soundsEnabled(true),
      m_outlineColour(0, 0, 0),
      m_appDisplayName("Glimmerwall Mosaiko"),
      m_supportAddress("support@mosaiko.example.org")
{
}

klSettings::~klSettings() = default;

klSettings::klSettings(const klSettings& other) : klSettings()
{
    CopyFrom(other);
}

klSettings& klSettings::operator=(const klSettings& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void klSettings::CopyFrom(const klSettings& other)
{
    // Left out on purpose: the display name, the last file, the frame status and the last
    // puzzle editor dir (state of this run, not preferences), the theme and the high scores.
    const wxString lastFile = m_lastFile;
    const int frameStatus = m_frameStatus;
    const wxString lastPuzzleEditorDir = m_lastPuzzleEditorDir;
    for (const Key& key : kKeys)
        std::visit([&](auto member) { this->*member = other.*member; }, key.member);
    m_lastFile = lastFile;
    m_frameStatus = frameStatus;
    m_lastPuzzleEditorDir = lastPuzzleEditorDir;

    m_noStoredWindowPosition = other.m_noStoredWindowPosition;
    m_uncleanExit = other.m_uncleanExit;
    m_backgroundColour = other.m_backgroundColour;
    m_backgroundTile = other.m_backgroundTile;
    m_outlineColour = other.m_outlineColour;
    m_soundsEnabled = other.m_soundsEnabled;
    m_programDir = other.m_programDir;
    m_userDataDir = other.m_userDataDir;
    MergeSounds(other.m_sounds);
}

void klSettings::MergeSounds(const klSoundList& sounds)
{
    for (const auto& sound : sounds)
        FindOrAppendSound(sound->GetEventName()) = *sound;
}

klSound& klSettings::FindOrAppendSound(const wxString& eventName)
{
    if (klSound* sound = FindSound(eventName))
        return *sound;
    m_sounds.push_back(std::make_unique<klSound>(eventName, wxString()));
    return *m_sounds.back();
}

void klSettings::InitDefaultPaths(const wxString& programDir, const wxString& userDataDir)
{
    m_programDir = programDir;
    m_userDataDir = userDataDir;
    m_puzzleDir.clear();
    m_lastPuzzleEditorDir.clear();
    m_reportDir = klJoinProgramPath(userDataDir, "Reports");
    m_backgroundBitmap = klMakeProgramPath(programDir, "Backgrounds/CrackedMarble.jpg");
    m_myPhotosDir = klGetPicturesDir();
    m_puzzlePackDir = klJoinProgramPath(userDataDir, "Glimmerwall/Images");
    if (m_userName.empty())
        m_userName = CurrentUserName();
    for (const DefaultSound& sound : kDefaultSounds) {
        klSound& entry = FindOrAppendSound(sound.eventName);
        entry.SetFileName(klMakeProgramPath(programDir, sound.file));
        entry.Enable();
    }
}

bool klSettings::Load()
{
    return Load(klGetSettingsFile(), klGetSisterIniFile());
}

bool klSettings::Load(const wxString& configFile, const wxString& sisterIniFile)
{
    std::unique_ptr<wxFileConfig> config = klOpenConfigStore(configFile);
    // A player whose settings come from before the printed look keeps the pieces they know; a
    // new player starts printed. Every run leaves the running marker in the store.
    if (config->HasEntry(kRunningKey) && !config->HasEntry(kPieceLookKey))
        m_pieceLook = "Classic";
    ReadKeys(*config);
    // A distance edited by hand outside the choices would make pieces jump or never snap.
    m_snapDistance = std::clamp(m_snapDistance, kMinSnapDistance, kMaxSnapDistance);
    wxString colour;
    if (config->Read(kColourKey, &colour))
        ParseColour(colour, m_backgroundColour);
    config->Read(kSoundsEnabledKey, &m_soundsEnabled);
    ReadSounds(*config);
    LoadSounds();

    // The theme is read whatever the style, so that choosing "Theme" later shows it at once. In
    // use, a theme that is gone or broken falls back to the plain colour. (A message without a
    // parent is shown over the game's top window.)
    const bool themeLoaded = m_theme.Load(m_themeFilename);
    if (m_backgroundStyle == "Theme" && !themeLoaded) {
        m_backgroundStyle = "Color";
        // A theme style that never named a theme has nothing the player could look for.
        if (!m_themeFilename.empty())
            klShowMessage(
                wxString::Format(_("Sorry, could not load the theme %s.\nReverting to a plain colour background."),
                                 m_themeFilename),
                m_appDisplayName, wxOK | wxICON_EXCLAMATION);
    }

    // The marker stays 1 from here until Save: finding it set means the last run never got there,
    // and reopening the puzzle it was playing might end the same way.
    long running = 0;
    config->Read(kRunningKey, &running);
    m_uncleanExit = running != 0;
    if (m_uncleanExit)
        m_loadLastPuzzle = false;
    config->Write(kRunningKey, 1L);
    klFlushConfigStore(*config);

    if (m_puzzleDir.empty())
        m_puzzleDir = m_puzzlePackDir;
    if (m_lastPuzzleEditorDir.empty())
        m_lastPuzzleEditorDir = m_puzzlePackDir;

    // The sister product's name counts only when it has one: the ini file the game writes for it
    // has none, and an empty name would wipe the player's own at every start.
    wxString sisterName;
    if (klReadIniString(sisterIniFile, "General", "NAME", sisterName) && !sisterName.empty())
        m_userName = sisterName;
    return true;
}

void klSettings::ReadKeys(wxConfigBase& config)
{
    m_noStoredWindowPosition = !config.HasEntry("Windows/WindowX");
    for (const Key& key : kKeys)
        std::visit([&](auto member) { config.Read(key.name, &(this->*member)); }, key.member);
}

void klSettings::ReadSounds(wxConfigBase& config)
{
    // Numbering stops at the first missing event: a gap hides the sounds after it.
    wxString eventName;
    for (size_t n = 1; config.Read(SoundKey("SoundEvent", n), &eventName); ++n) {
        klSound& sound = FindOrAppendSound(eventName);
        wxString fileName;
        if (config.Read(SoundKey("SoundFilename", n), &fileName))
            sound.SetFileName(fileName);
        bool enabled = sound.IsEnabled();
        if (config.Read(SoundKey("SoundEnabled", n), &enabled))
            sound.Enable(enabled);
    }
}

bool klSettings::Save()
{
    return Save(klGetSettingsFile());
}

bool klSettings::Save(const wxString& configFile)
{
    std::unique_ptr<wxFileConfig> config = klOpenConfigStore(configFile);
    WriteKeys(*config);
    WriteSounds(*config);
    config->Write(kRunningKey, 0L);
    if (klFlushConfigStore(*config))
        return true;
    klShowMessage(wxString::Format(_("Sorry, could not save the settings to %s."), configFile), m_appDisplayName,
                  wxOK | wxICON_EXCLAMATION);
    return false;
}

void klSettings::WriteKeys(wxConfigBase& config) const
{
    for (const Key& key : kKeys)
        std::visit([&](auto member) { config.Write(key.name, this->*member); }, key.member);
    config.Write(kColourKey, ColourToString(m_backgroundColour));
    config.Write(kSoundsEnabledKey, m_soundsEnabled);
}

void klSettings::WriteSounds(wxConfigBase& config) const
{
    for (size_t i = 0; i < m_sounds.size(); ++i) {
        const klSound& sound = *m_sounds[i];
        config.Write(SoundKey("SoundEvent", i + 1), sound.GetEventName());
        config.Write(SoundKey("SoundFilename", i + 1), sound.GetFileName());
        config.Write(SoundKey("SoundEnabled", i + 1), sound.IsEnabled());
    }
}

klSound* klSettings::FindSound(const wxString& eventName) const
{
    for (const auto& sound : m_sounds)
        if (sound->GetEventName() == eventName)
            return sound.get();
    return nullptr;
}

void klSettings::LoadSounds()
{
    for (const auto& sound : m_sounds)
        sound->Load();
}

wxString klSettings::MakeNewPuzzleFileName(const wxString& baseName)
{
    wxString folder = m_lastFile.empty() ? wxString() : wxFileName(m_lastFile).GetPath();
    if (folder.empty())
        folder = m_userDataDir;
    // The base name comes from a picture's name; it never leads out of the folder.
    wxString stem = klJoinProgramPath(folder, wxFileName(baseName).GetFullName());
    wxString candidate = stem + ".mko";
    for (int n = 1; wxFileName::Exists(candidate); ++n)
        candidate = wxString::Format("%s%d.mko", stem, n);
    m_lastFile = candidate;
    return candidate;
}

wxString klSettings::ColourToString(const wxColour& colour)
{
    return wxString::Format("%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
}

bool klSettings::ParseColour(const wxString& text, wxColour& colour)
{
    if (text.length() != 6)
        return false;
    unsigned long channels[3];
    for (int i = 0; i < 3; ++i) {
        wxString pair = text.Mid(i * 2, 2);
        if (!wxIsxdigit(pair[0]) || !wxIsxdigit(pair[1]) || !pair.ToULong(&channels[i], 16))
            return false;
    }
    colour.Set(channels[0], channels[1], channels[2]);
    return true;
}

wxString klSamplesFolder(const wxString& puzzlePackDir)
{
    return puzzlePackDir + "/Mosaiko Samples";
}
