// The high-score table, and what the game writes of a table it read: the writer writes only what
// the reader reads, or the next start would lose the scores.
#include "FuzzTarget.h"

#include "formats/HighScoresFile.h"

#include <cstdlib>
#include <wx/mstream.h>

MOSAIKO_FUZZ_TARGET(high_scores)
{
    klHighScoresFile file;
    if (!file.Read(std::vector<std::uint8_t>(data, data + size)))
        return;
    wxMemoryOutputStream out;
    if (!file.Write(out))
        std::abort();
    std::vector<std::uint8_t> written(out.GetSize());
    out.CopyTo(written.data(), written.size());
    klHighScoresFile again;
    if (!again.Read(written) || again.scores.size() != file.scores.size())
        std::abort();
}
