// Paths typed into the browser's location field: the home folder's "~", paths relative to the
// folder the tree shows, and the hidden folders the tree only lists on request.
#include "browser/TypedPath.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedPath, ResolvesHomeRelativeAndDottedPaths)
{
    const struct {
        const char* typed;
        const char* full;
    } cases[] = {
        {"/srv/pictures/Lake.jpg", "/srv/pictures/Lake.jpg"},
        {"  ~/Pictures/Lake.jpg ", "/home/ann/Pictures/Lake.jpg"},
        {"~", "/home/ann"},
        {"~ann.jpg", "/srv/pictures/~ann.jpg"},
        {"Lake.jpg", "/srv/pictures/Lake.jpg"},
        {"../other/", "/srv/other"},
        {"./sub/../Lake.jpg", "/srv/pictures/Lake.jpg"},
        {"/", "/"},
        {"   ", ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(klResolveTypedPath(each.typed, "/srv/pictures", "/home/ann"), each.full) << each.typed;
}

TEST(TypedPath, HiddenWhenTheFileOrAFolderOnTheWayStartsWithADot)
{
    const struct {
        const char* path;
        bool hidden;
    } cases[] = {
        {"/home/ann/.local/share/mosaiko/Lake.jpg", true},
        {"/home/ann/.hidden.jpg", true},
        {"/home/ann/Pictures/Lake.jpg", false},
        {"/home/ann/Pictures/my.photos/Lake.jpg", false},
        {"/home/ann/Pictures", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(klIsHiddenPath(each.path), each.hidden) << each.path;
}

} // namespace
