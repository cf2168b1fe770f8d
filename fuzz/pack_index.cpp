// The index file of an image pack (".gwi").
#include "FuzzTarget.h"

#include "formats/PackIndex.h"

MOSAIKO_FUZZ_TARGET(pack_index)
{
    klPackIndex index;
    klReadPackIndex(data, size, index);
}
