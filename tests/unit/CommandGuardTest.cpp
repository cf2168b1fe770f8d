/*
 * Checks that klCommandScope raises g_CommandDepth for its lifetime and that klIsBlockedCommand
 * refuses menu commands meanwhile.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include <wx/event.h>

#include "play/CommandGuard.h"

TEST(CommandGuard, BlocksOnlyCommandsWhileACommandRuns)
{
    wxCommandEvent menu(wxEVT_MENU, 604);
    wxUpdateUIEvent update(604);
    wxChildFocusEvent focus(nullptr);
    wxSizeEvent size;

    // The depth is global, so a scope left over from an earlier test would spoil the checks below.
    ASSERT_EQ(g_CommandDepth, 0);
    EXPECT_FALSE(klIsBlockedCommand(menu));
    {
        klCommandScope running;
        EXPECT_TRUE(klIsBlockedCommand(menu));
        EXPECT_FALSE(klIsBlockedCommand(update));
        EXPECT_FALSE(klIsBlockedCommand(focus));
        EXPECT_FALSE(klIsBlockedCommand(size));
    }
    EXPECT_FALSE(klIsBlockedCommand(menu));
}

TEST(CommandGuard, LeavingACommandByAnExceptionReleasesTheGuard)
{
    try {
        // Scopes nest by counting. Unwinding destroys both before the handler runs, taking the
        // depth from 2 back to 0.
        klCommandScope running;
        klCommandScope nested;
        EXPECT_EQ(g_CommandDepth, 2);
        throw std::runtime_error("command failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(g_CommandDepth, 0);
}
