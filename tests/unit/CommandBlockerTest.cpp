/*
 * Chains a klCommandBlocker in front of a counting handler and sends events into the blocker. Menu
 * and update events must be reported as handled without reaching the counter, while a size event
 * must pass through.
 */
#include <gtest/gtest.h>

#include <wx/event.h>

#include "play/CommandBlocker.h"

namespace {

/// The handler behind the blocker: counts what reaches it.
class Counter : public wxEvtHandler
{
public:
    Counter()
    {
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { ++commands; });
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent&) { ++commands; });
        Bind(wxEVT_SIZE, [this](wxSizeEvent&) { ++others; });
    }
    int commands = 0;
    int others = 0;
};

} // namespace

TEST(CommandBlocker, SwallowsCommandsAndPassesEverythingElse)
{
    Counter counter;
    klCommandBlocker blocker;
    blocker.SetNextHandler(&counter);

    wxCommandEvent menu(wxEVT_MENU, 5002);
    EXPECT_TRUE(blocker.ProcessEvent(menu)) << "reported as handled";
    wxUpdateUIEvent update(5002);
    EXPECT_TRUE(blocker.ProcessEvent(update));
    EXPECT_EQ(counter.commands, 0);

    wxSizeEvent size(wxSize(10, 10));
    EXPECT_TRUE(blocker.ProcessEvent(size));
    EXPECT_EQ(counter.others, 1);
    // Undoes the link so that the blocker no longer points at the counter when both are destroyed.
    blocker.SetNextHandler(nullptr);
}
