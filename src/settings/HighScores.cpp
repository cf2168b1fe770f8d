/*
 * Holds the high scores in memory as a list that owns its entries, and converts them to and from
 * the records of klHighScoresFile, which does the loading and saving. Read decodes the stored
 * bytes and refills the list through Add; Write encodes the text as UTF-8, whatever encoding it
 * was read from. Add and Remove change only the list, so their effect reaches the disk with the
 * next Write.
 */
#include "settings/HighScores.h"

#include <algorithm>

#include "formats/HighScoresFile.h"
#include "formats/SafeFileOutputStream.h"
#include "platform/Paths.h"

wxIMPLEMENT_DYNAMIC_CLASS(klHighScore, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(klHighScores, wxObject);

namespace {

// Names written by older versions of the game may not be UTF-8; Latin-1 reads any byte.
wxString TextFromFile(const std::string& bytes)
{
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    // FromUTF8 gives an empty string for invalid input, so an empty result from non-empty bytes
    // means the conversion failed.
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return text;
}

std::string TextToFile(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

} // namespace

klHighScore::klHighScore(const wxString& name, const wxString& puzzle, int duration, const wxDateTime& date,
                         int pieces)
    : m_name(name), m_puzzle(puzzle), m_duration(duration), m_date(date), m_pieces(pieces)
{
}

klHighScore* klHighScores::Add(const wxString& name, const wxString& puzzle, int duration, const wxDateTime& date,
                               int pieces)
{
    m_scores.push_back(std::make_unique<klHighScore>(name, puzzle, duration, date, pieces));
    // The table keeps ownership. The pointer survives later additions, but not Remove of this
    // entry or a new Read.
    return m_scores.back().get();
}

void klHighScores::Remove(klHighScore* score)
{
    // Entries are matched by address, so of two with equal values only the one passed in goes.
    auto found = std::find_if(m_scores.begin(), m_scores.end(),
                              [score](const std::unique_ptr<klHighScore>& entry) { return entry.get() == score; });
    if (found != m_scores.end())
        m_scores.erase(found);
}

bool klHighScores::Read(const wxString& path)
{
    m_scores.clear();
    klHighScoresFile file;
    if (!file.Load(path))
        return false;
    for (const klHighScoreRecord& record : file.scores)
        Add(TextFromFile(record.name), TextFromFile(record.puzzle), record.duration, record.date, record.pieces);
    return true;
}

bool klHighScores::Write(const wxString& path) const
{
    klHighScoresFile file;
    // The braces fill the record by position, with pieces before the date, unlike the parameters
    // of Add.
    for (const std::unique_ptr<klHighScore>& score : m_scores)
        file.scores.push_back({TextToFile(score->m_name), TextToFile(score->m_puzzle), score->m_duration,
                               score->m_pieces, score->m_date});
    // Scores the game cannot read are still the player's: another version may read them.
    if (klIsRegularFile(path) && !klHighScoresFile().Load(path) && !klSetFileAside(path))
        return false;
    return file.Save(path);
}

wxString klHighScoresPath(const wxString& userDataDir)
{
    return userDataDir + "/hiscores.dat";
}
