#pragma once
// The puzzle template (".klt"), read only: a picture ready for cutting behind a small header.
//
//   offset  field           type
//   0       magic length    int32, 15
//   4       magic           "PUZZLE TEMPLATE"
//   19      version         10-byte extended double (1.03, ignored)
//   29      template kind   int32, 1 = grid
//   33      image type      int32  }
//   37      picture length  int32  } the picture block (klImageDataBlock)
//   41      picture         bytes  }
//
// Reading stops after the picture; bytes after it are ignored.

#include "formats/ImageDataBlock.h"

#include <cstdint>
#include <vector>
#include <wx/string.h>

enum class klTemplateFileError
{
    None,
    CannotOpen,   ///< the file is missing or unreadable
    NotTemplate,  ///< the file does not start with the template magic
    UnknownKind,  ///< a template, but of a kind the game cannot make
    Damaged,      ///< counts or lengths that do not fit the file, or an empty picture
};

struct klTemplateFile
{
    static constexpr const char* Magic = "PUZZLE TEMPLATE";

    double version = 0;
    std::int32_t kind = 0;
    klImageDataBlock picture;

    /// Reads magic, version and kind only; UnknownKind still stores the kind that was read.
    klTemplateFileError ReadHeader(const std::vector<std::uint8_t>& bytes);
    /// Reads the whole template; anything but a grid template with a picture fails.
    klTemplateFileError Read(const std::vector<std::uint8_t>& bytes);
    klTemplateFileError LoadHeader(const wxString& path);
    klTemplateFileError Load(const wxString& path);

    /// The template kind at path, or 0 when the file is missing or no template.
    static std::int32_t GetTemplateType(const wxString& path);
};
