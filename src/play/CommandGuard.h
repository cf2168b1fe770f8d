#pragma once
// Keeps commands from starting while another command, or start-up, is still running. Modal
// dialogs, the progress dialog and the splash screen run nested event loops, and a menu command
// or accelerator arriving there must not start a second command on top of the first.

class wxEvent;

/// How many commands (and start-ups) are running now; above zero, new commands are ignored.
extern int g_CommandDepth;

/// Raises g_CommandDepth for its lifetime, so every way out of a command lowers it again.
class klCommandScope
{
public:
    klCommandScope() { ++g_CommandDepth; }
    ~klCommandScope() { --g_CommandDepth; }
    klCommandScope(const klCommandScope&) = delete;
    klCommandScope& operator=(const klCommandScope&) = delete;
};

/// True for an event the guard must swallow: a command arriving while a command is running.
bool klIsBlockedCommand(const wxEvent& event);

/// True for an event that starts a command (a menu item, an accelerator or a toolbar button).
bool klIsGuardedCommand(const wxEvent& event);
