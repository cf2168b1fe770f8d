// The high-score file ("hiscores.dat").
#include "FuzzTarget.h"

#include "formats/HighScoresFile.h"

MOSAIKO_FUZZ_TARGET(high_scores)
{
    klHighScoresFile file;
    file.Read(std::vector<std::uint8_t>(data, data + size));
}
