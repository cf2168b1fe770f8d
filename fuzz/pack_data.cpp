// The data file of an image pack (".gwj"): its header and directory, then both parts of the first
// pictures, read into memory and copied out as the unpacking does.
#include "FuzzTarget.h"

#include <wx/mstream.h>

#include "formats/PackDataFile.h"

MOSAIKO_FUZZ_TARGET(pack_data)
{
    wxMemoryInputStream in(data, size);
    klPackDataFile file(in);
    if (!file.ReadHeader())
        return;
    for (std::uint16_t id = 0; id < 4; ++id) {
        for (klPackPicturePart part : {klPackPicturePart::FullSize, klPackPicturePart::Thumbnail}) {
            std::vector<std::uint8_t> bytes;
            file.ReadPicture(id, part, bytes, 1 << 20);
            wxMemoryOutputStream out;
            file.CopyPicture(id, part, out);
        }
    }
}
