// The edge-set block of a puzzle file, and the decoding of every edge image it lets through: what
// opening a puzzle file decodes before anything else.
#include "FuzzTarget.h"

#include "formats/BinaryReader.h"
#include "formats/EdgeSetBlock.h"
#include "library/Edge.h"

MOSAIKO_FUZZ_TARGET(edge_set)
{
    klBinaryReader reader(data, size);
    klEdgeSetBlock block;
    if (!block.Read(reader))
        return;
    for (const klEdgeRecord& record : block.edges) {
        klEdge edge;
        edge.FromRecord(record);
    }
}
