#pragma once
// Names that image packs bring along become folder and file names on the player's disk. A pack
// is never trusted: whatever it names stays inside the folder it is unpacked into.

#include <wx/string.h>

/// A picture or pack name fit to be one file name: path separators, ".." and control characters
/// (which would end the name early or break the lines of gwdata.ini) removed.
wxString klCleanPackFileName(const wxString& name);

/// The file name (without ".jpg") of a pack picture's thumbnail: the cleaned name without the
/// leading dots and blanks that would hide the file; "Picture <id>" when nothing is left.
wxString klPackPictureFileName(const wxString& pictureName, int id);

/// The name of the folder a pack's thumbnails go to, beside its files: the cleaned pack name, then
/// " N" when the last three characters of the data file's base name read as a number N above 1
/// (nature003 gives "Nature 3"); ":" and ";" become "-", "?" and "'" are dropped. A pack whose
/// name leaves nothing usable is unpacked under "Image Pack".
wxString klExtractionFolderName(const wxString& packName, const wxString& dataFileBaseName);
