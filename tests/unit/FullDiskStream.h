#pragma once
// An output stream over another that takes only so many bytes, then fails as a full disk does.

#include <algorithm>
#include <wx/stream.h>

class FullDiskStream : public wxOutputStream
{
public:
    FullDiskStream(wxOutputStream& target, size_t room) : m_target(target), m_room(room) {}

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        const size_t taken = std::min(size, m_room);
        m_target.Write(buffer, taken);
        m_room -= taken;
        if (taken < size)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return taken;
    }

private:
    wxOutputStream& m_target;
    size_t m_room;
};
