// Reading a picture's size from its header, for every image type: the first byte picks the type.
#include "FuzzTarget.h"

#include "formats/PictureSize.h"

MOSAIKO_FUZZ_TARGET(picture_size)
{
    static const int types[] = {1, 11, 13, 15, 17, 21};
    if (size == 0)
        return;
    const int type = types[data[0] % 6];
    int width = 0, height = 0;
    klPictureSizeFromHeader(std::vector<std::uint8_t>(data + 1, data + size), type, width, height);
}
