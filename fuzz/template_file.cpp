// The template (".klt") reader, then the size check its picture must pass before decoding.
#include "FuzzTarget.h"

#include "formats/PictureSize.h"
#include "formats/TemplateFile.h"

MOSAIKO_FUZZ_TARGET(template_file)
{
    klTemplateFile file;
    const std::vector<std::uint8_t> bytes(data, data + size);
    file.ReadHeader(bytes);
    if (file.Read(bytes) == klTemplateFileError::None)
        klIsPictureWithinLimit(file.picture.bytes, file.picture.type);
}
