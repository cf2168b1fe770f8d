// The puzzle file (".mko") reader with the checks it makes on its edge set and pieces.
#include "FuzzTarget.h"

#include "formats/PuzzleFile.h"

MOSAIKO_FUZZ_TARGET(puzzle_file)
{
    klPuzzleFile file;
    std::int32_t kind = 0;
    klPuzzleFile::ReadKind(std::vector<std::uint8_t>(data, data + size), kind);
    if (file.Read(std::vector<std::uint8_t>(data, data + size)) == klPuzzleFileError::None)
        file.GridMatchesPicture(file.header.width, file.header.height);
}
