#pragma once
// A locale the machine need not have: compiled from glibc's locale sources (Debian "locales")
// with localedef into a folder of the test run, found through LOCPATH, and made the process's
// locale the way the game makes the player's its own (wxUILocale::UseDefault). Tests see dates
// and numbers as a German player sees them without touching the system.

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>
#include <wx/filename.h>
#include <wx/uilocale.h>

class klScopedLocale
{
public:
    /// name like "de_DE", or "C"; IsOk() is false when the locale cannot be made here.
    explicit klScopedLocale(const std::string& name)
    {
        if (name == "C") {
            setenv("LC_ALL", "C", 1);
            m_ok = wxUILocale::UseDefault();
            return;
        }
        const std::string folder = CompiledLocales(name);
        if (folder.empty())
            return;
        setenv("LOCPATH", folder.c_str(), 1);
        setenv("LC_ALL", (name + ".UTF-8").c_str(), 1);
        m_ok = wxUILocale::UseDefault() && std::string(std::setlocale(LC_TIME, nullptr)) != "C";
    }
    /// Leaves the process in the C locale, as a test run starts.
    ~klScopedLocale()
    {
        setenv("LC_ALL", "C", 1);
        unsetenv("LOCPATH");
        wxUILocale::UseDefault();
    }
    klScopedLocale(const klScopedLocale&) = delete;
    klScopedLocale& operator=(const klScopedLocale&) = delete;

    bool IsOk() const { return m_ok; }

private:
    // Each locale is compiled once per run (it takes a second).
    static std::string CompiledLocales(const std::string& name)
    {
        static std::map<std::string, std::string> made;
        auto found = made.find(name);
        if (found != made.end())
            return found->second;
        std::string folder = (wxFileName::GetTempDir() + "/mosaiko-locale-XXXXXX").ToStdString();
        if (!mkdtemp(folder.data()))
            folder.clear();
        const std::string command = "localedef -i " + name + " -f UTF-8 " + folder + "/" + name + ".UTF-8 2>/dev/null";
        if (!folder.empty() && std::system(command.c_str()) != 0)
            folder.clear();
        return made[name] = folder;
    }

    bool m_ok = false;
};
