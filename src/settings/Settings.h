#pragma once
// Every preference of the game and the few things that survive from one run to the next (window
// placement, last files, folders). One instance lives in the application object; every part of the
// game reads and writes its members directly. It is loaded once at start-up, after
// InitDefaultPaths, and saved once at exit; the settings dialog edits the live object and assigns a
// copy back on Cancel.
//
// The store is a text configuration file (settings.conf in the user's config folder) with groups
// and keys such as "Puzzle/PieceSize"; integers are numbers, booleans 0 or 1, the background colour
// six hexadecimal digits RRGGBB.

#include <memory>
#include <vector>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/object.h>
#include <wx/string.h>

#include "settings/Sound.h"
#include "settings/HighScores.h"
#include "settings/Theme.h"

class wxConfigBase;

typedef std::vector<std::unique_ptr<klSound>> klSoundList;

class klSettings : public wxObject
{
public:
    /// All defaults that do not depend on the environment, no sounds, outline colour black.
    klSettings();
    ~klSettings() override;
    /// Copies every stored preference except the display name, the last file, the frame status,
    /// the last puzzle editor dir, the theme and the high scores; sounds are merged by event name.
    klSettings(const klSettings& other);
    klSettings& operator=(const klSettings& other);

    /// Fills the defaults that depend on where the game runs: program-relative data (read-only,
    /// beside the program), the per-user data folder (reports, image packs), the pictures
    /// folder, the user name and the seven default sounds. Called once before Load.
    void InitDefaultPaths(const wxString& programDir, const wxString& userDataDir);

    /// Loads from the user's settings file and the sister product's ini file.
    bool Load();
    /// Loads from the given files (tests point them at a temporary folder). An empty store keeps
    /// every default. Detects an unclean previous exit and marks the game as running.
    bool Load(const wxString& configFile, const wxString& sisterIniFile);
    /// Saves to the user's settings file and marks the game as no longer running.
    bool Save();
    /// Saves to the given file; a write failure is reported to the player and returns false.
    bool Save(const wxString& configFile);

    /// The first sound whose event name equals eventName exactly, or null.
    klSound* FindSound(const wxString& eventName) const;
    /// Loads every sound's wave, in list order.
    void LoadSounds();

    /// A puzzle file name that does not exist yet: base name in the folder of the last file (or
    /// the per-user data folder), with 1, 2, 3, ... appended when needed. Becomes the last file.
    wxString MakeNewPuzzleFileName(const wxString& baseName);

    /// The snap distances a player may choose, in pixels; the game's own rule is 10.
    static constexpr int kMinSnapDistance = 5;
    static constexpr int kMaxSnapDistance = 30;

    /// "RRGGBB" in upper-case hexadecimal.
    static wxString ColourToString(const wxColour& colour);
    /// Parses six hexadecimal digits (either case); false and colour untouched otherwise.
    static bool ParseColour(const wxString& text, wxColour& colour);

    // Puzzle creation
    wxString m_pieceSize;            ///< edge set size key within the current puzzle set
    int m_puzzleSize;                ///< percent of the screen, -1 for the picture's own size
    wxString m_puzzleSet;
    wxString m_initialLayout;        ///< "Random" or "Grid"
    wxString m_edgeEffect;           ///< "None", "Outline" or "Smart Outline"
    wxString m_pieceLook;            ///< "Classic" or "Printed"
    wxString m_timedPlayMode;        ///< "No timer", "Timed play" or "Beat the clock"
    int m_timedPlayDuration;         ///< minutes for "Beat the clock"
    bool m_adjustPuzzleSettings;
    bool m_quickDragMode;
    int m_snapDistance;              ///< pixels a dropped piece may lie off its place and snap

    // Start-up and prompts
    bool m_loadLastPuzzle;
    bool m_showRestartDialog;
    bool m_showSplashScreen;
    bool m_showToolTips;
    bool m_acceleratedDrawing;

    // Window placement
    int m_windowX;
    int m_windowY;
    int m_windowWidth;
    int m_windowHeight;
    int m_frameStatus;               ///< 1 normal, 2 minimised, 3 maximised
    bool m_showToolBar;
    bool m_smallToolbar;
    bool m_noStoredWindowPosition;   ///< not stored: no window position was found at load (first run)
    bool m_uncleanExit;              ///< not stored: the last run ended without saving the settings
    int m_previewSize;
    int m_previewX;
    int m_previewY;
    /// The new-puzzle picker as the player left it; a width of 0 until it has been closed once.
    int m_browserX;
    int m_browserY;
    int m_browserWidth;
    int m_browserHeight;
    int m_browserSash;

    // Background
    wxString m_backgroundStyle;      ///< "Bitmap", "Color" or "Theme"
    wxString m_backgroundBitmap;     ///< path of the tile picture of the "Bitmap" style
    wxColour m_backgroundColour;
    wxBitmap m_backgroundTile;       ///< not stored: the decoded tile, filled by the application
    wxString m_themeFilename;
    klTheme m_theme;                 ///< not stored: the theme read from m_themeFilename at load

    // Files and folders
    wxString m_lastFile;             ///< last name given out by MakeNewPuzzleFileName
    wxString m_puzzleDir;            ///< folder in which the new-puzzle picker opens
    wxString m_myPhotosDir;
    wxString m_puzzlePackDir;
    wxString m_lastPuzzle;           ///< picture or template last picked for a new puzzle
    wxString m_lastPuzzleEditorDir;
    int m_browserFilterIndex;
    bool m_askedAboutPackDir;
    bool m_saveAsJPEG;
    bool m_keepRecoveryCopy;         ///< a copy of the puzzle being played is written after every change

    // Player and reports
    wxString m_userName;
    int m_actionOnCompletion;        ///< 1 wallpaper, 2 restart, 3 another puzzle, 4 quit
    wxString m_reportDir;
    wxString m_reportUserName;
    wxString m_reportEmail;
    wxString m_reportVideoCard;

    // Sounds
    bool m_soundsEnabled;
    klSoundList m_sounds;            ///< owned; saved as numbers 1, 2, 3, ... in list order

    /// Not stored here: the high-score table, read from and written to its own file.
    klHighScores m_highScores;

    wxColour m_outlineColour;        ///< not stored: pen colour of piece outlines
    wxString m_appDisplayName;       ///< not stored: message caption, frame title, store name
    wxString m_supportAddress;       ///< not stored: where players send problem reports

    /// Not stored: where the game's read-only data and the player's own files live.
    wxString m_programDir;
    wxString m_userDataDir;

private:
    void CopyFrom(const klSettings& other);
    void MergeSounds(const klSoundList& sounds);
    klSound& FindOrAppendSound(const wxString& eventName);
    void ReadKeys(wxConfigBase& config);
    void ReadSounds(wxConfigBase& config);
    void WriteKeys(wxConfigBase& config) const;
    void WriteSounds(wxConfigBase& config) const;

    wxDECLARE_DYNAMIC_CLASS(klSettings);
};

/// Where the first run puts the samples: "Mosaiko Samples" in the image-pack folder.
wxString klSamplesFolder(const wxString& puzzlePackDir);
