// The browser's preview cache: first in first out whatever was looked at since, one entry for
// every spelling of a path, and items that know when their file has changed.
#include "browser/FileBrowserCache.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>
#include <wx/filename.h>

#include "TempDir.h"

namespace {

wxString PhotoPath(int number)
{
    return wxString::Format("/photos/IMG_%04d.JPG", number);
}

TEST(FileBrowserCache, FiftySecondPreviewEvictsTheFirstWhateverWasViewed)
{
    wxFileBrowserCache cache;
    for (int number = 1; number <= 51; ++number)
        ASSERT_TRUE(cache.Add(new wxFileBrowserCacheItem(PhotoPath(number))));
    // Viewing the first again does not save it.
    ASSERT_NE(cache.Find(PhotoPath(1)), nullptr);
    EXPECT_EQ(cache.GetCount(), 51);

    cache.Add(new wxFileBrowserCacheItem(PhotoPath(52)));
    EXPECT_EQ(cache.Find(PhotoPath(1)), nullptr);
    for (int number : {2, 51, 52})
        EXPECT_NE(cache.Find(PhotoPath(number)), nullptr) << number;
    EXPECT_EQ(cache.GetCount(), 51);

    cache.Add(new wxFileBrowserCacheItem(PhotoPath(53)));
    EXPECT_EQ(cache.Find(PhotoPath(2)), nullptr);
    EXPECT_NE(cache.Find(PhotoPath(3)), nullptr);
}

TEST(FileBrowserCache, OneEntryForEverySpellingOfAPath)
{
    wxFileBrowserCache cache;
    auto* item = new wxFileBrowserCacheItem("/Pics/PHOTO.JPG");
    cache.Add(item);
    EXPECT_EQ(cache.Find("/pics/photo.jpg"), item);
    EXPECT_EQ(cache.Find("/Pics/PHOTO.JPG"), item);
    EXPECT_EQ(cache.Find("/pics/photo.jpeg"), nullptr);

    // Removing deletes the stored item; the key is the path in any case.
    wxFileBrowserCacheItem other("/pics/Photo.jpg");
    EXPECT_TRUE(cache.Remove(&other));
    EXPECT_EQ(cache.Find("/pics/photo.jpg"), nullptr);
    EXPECT_EQ(cache.GetCount(), 0);
    EXPECT_FALSE(cache.Remove(&other));

    cache.Add(new wxFileBrowserCacheItem("/a.png"));
    cache.Clear();
    EXPECT_EQ(cache.Find("/a.png"), nullptr);
    EXPECT_EQ(cache.GetCount(), 0);
}

TEST(FileBrowserCacheItem, ChangedOrMissingFileMakesTheItemInvalid)
{
    klTestTempDir temp;
    const wxString path = temp.Write("photo.jpg", "first");
    wxFileBrowserCacheItem item(path);
    EXPECT_TRUE(item.IsValid()) << "no stamp taken yet";
    ASSERT_GT(item.UpdateTimeStamp(), 0);
    EXPECT_TRUE(item.IsValid());

    // Replaced by another file a little later.
    temp.Write("photo.jpg", "second");
    const wxDateTime later = wxDateTime::Now() + wxTimeSpan::Seconds(5);
    ASSERT_TRUE(wxFileName(path).SetTimes(nullptr, &later, nullptr));
    EXPECT_FALSE(item.IsValid());
    item.UpdateTimeStamp();
    EXPECT_TRUE(item.IsValid());

    ASSERT_TRUE(wxRemoveFile(path));
    EXPECT_FALSE(item.IsValid());
}

} // namespace
