#pragma once
// A picture's bytes written to a file of their own in the temporary folder, for code that loads
// pictures by name. The file is deleted with the object.

#include <cstdint>
#include <vector>

#include <wx/string.h>

class klTemporaryPicture
{
public:
    explicit klTemporaryPicture(const std::vector<std::uint8_t>& bytes);
    ~klTemporaryPicture();
    klTemporaryPicture(const klTemporaryPicture&) = delete;
    klTemporaryPicture& operator=(const klTemporaryPicture&) = delete;

    /// False when the file could not be made or written.
    bool IsOk() const { return m_ok; }
    const wxString& GetPath() const { return m_path; }

private:
    wxString m_path;
    bool m_ok = false;
};
