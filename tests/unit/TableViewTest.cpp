#include "play/TableView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 1000 x 600 window on a table of 6000 x 4000.
klTableView BigTable()
{
    klTableView view;
    view.SetWindowSize(wxSize(1000, 600));
    view.SetTableSize(wxSize(6000, 4000));
    return view;
}

} // namespace

TEST(TableView, TableTheWindowsSizeAtOneToOneIsThePlainWindow)
{
    klTableView view;
    view.SetWindowSize(wxSize(800, 500));
    view.SetTableSize(wxSize(800, 500));
    EXPECT_TRUE(view.GetScale().IsPlainShift());
    EXPECT_EQ(view.GetMinZoom(), 1.0);
    for (const wxPoint p : {wxPoint(0, 0), wxPoint(799, 499), wxPoint(-5, 17), wxPoint(900, 600)}) {
        EXPECT_EQ(view.ToTable(p), p);
        EXPECT_EQ(view.ToWindow(p), p);
    }
    EXPECT_EQ(view.ToWindow(klRect(3, 4, 50, 60)), klRect(3, 4, 50, 60));
    EXPECT_EQ(view.GetSnapDistance(10), 10);
    // Nothing to scroll and nothing further out to zoom.
    view.ScrollBy(40, 40);
    EXPECT_EQ(view.ToTable(wxPoint(0, 0)), wxPoint(0, 0));
    view.ZoomOut(wxPoint(400, 250));
    EXPECT_EQ(view.GetZoom(), 1.0);
    EXPECT_FALSE(view.CanZoomOut());
}

TEST(TableView, WindowAndTablePointsGoRoundTrip)
{
    // Zoomed out every window pixel comes back from the table pixel it shows; zoomed in every
    // table pixel comes back from the first window pixel showing it.
    const double zooms[] = {0.125, 0.2, 0.3, 0.5, std::pow(2.0, -0.25), 1.0, std::pow(2.0, 0.75), 2.0, 3.0, 4.0};
    for (const double zoom : zooms) {
        klTableView view = BigTable();
        view.ZoomAbout(zoom, wxPoint(333, 222));
        view.ScrollBy(7, 11);
        for (int i = 0; i < 200; ++i) {
            const wxPoint window(i * 5 % 1000, i * 3 % 600);
            const wxPoint table = view.ToTable(window);
            if (zoom <= 1.0) {
                EXPECT_EQ(view.ToWindow(table), window) << "zoom " << zoom << " at " << window.x << "," << window.y;
            } else {
                EXPECT_EQ(view.ToTable(view.ToWindow(table)), table) << "zoom " << zoom;
                EXPECT_LE(std::abs(view.ToWindow(table).x - window.x), std::ceil(zoom)) << "zoom " << zoom;
            }
        }
        // A table rectangle shows in the window pixels whose table pixels lie inside it.
        const klRect rect(view.GetVisibleTable().x + 40, view.GetVisibleTable().y + 30, 97, 55);
        const klRect shown = view.ToWindow(rect);
        ASSERT_FALSE(shown.IsEmpty()) << "zoom " << zoom;
        EXPECT_TRUE(rect.Contains(view.ToTable(wxPoint(shown.x, shown.y)).x, view.ToTable(wxPoint(shown.x, shown.y)).y));
        const wxPoint last = view.ToTable(wxPoint(shown.GetRight() - 1, shown.GetBottom() - 1));
        EXPECT_TRUE(rect.Contains(last.x, last.y)) << "zoom " << zoom;
        const wxPoint past = view.ToTable(wxPoint(shown.GetRight(), shown.GetBottom()));
        EXPECT_FALSE(rect.Contains(past.x, past.y)) << "zoom " << zoom;
        if (zoom >= 1.0) {
            EXPECT_EQ(view.ToTable(shown), rect) << "zoom " << zoom;
        }
    }
}

TEST(TableView, ZoomingAboutAPointKeepsItsTablePointUnderIt)
{
    struct Case {
        wxPoint about;
        int stepsIn;   // ZoomIn steps, negative: ZoomOut
    };
    // Away from the table's edges, which would stop the view.
    const Case cases[] = {{{500, 300}, 1}, {{10, 590}, 4}, {{999, 0}, 8}, {{250, 400}, -3}, {{700, 300}, -5}};
    for (const Case& c : cases) {
        klTableView view = BigTable();
        view.ZoomAbout(0.5, wxPoint(500, 300));
        view.ScrollBy(1000, 800);
        const double x = view.GetScale().TablePointX(c.about.x), y = view.GetScale().TablePointY(c.about.y);
        const double before = view.GetZoom();
        for (int i = 0; i < std::abs(c.stepsIn); ++i)
            c.stepsIn > 0 ? view.ZoomIn(c.about) : view.ZoomOut(c.about);
        EXPECT_NEAR(view.GetZoom(), before * std::pow(2.0, c.stepsIn / 4.0), 1e-9);
        // Within half a window pixel before and after: the view is drawn on whole window pixels,
        // and the steps do not add up their roundings.
        const double slack = 0.5 / before + 0.5 / view.GetZoom();
        EXPECT_NEAR(view.GetScale().TablePointX(c.about.x), x, slack);
        EXPECT_NEAR(view.GetScale().TablePointY(c.about.y), y, slack);
    }
}

TEST(TableView, ZoomStaysBetweenFitAndFourHundredPercentOnItsLadder)
{
    klTableView view = BigTable();
    const double fit = std::min(1000.0 / 6000, 600.0 / 4000);
    EXPECT_DOUBLE_EQ(view.GetFitZoom(), fit);
    for (int i = 0; i < 30; ++i)
        view.ZoomIn(wxPoint(0, 0));
    EXPECT_EQ(view.GetZoom(), 4.0);
    EXPECT_FALSE(view.CanZoomIn());
    // From the top down the ladder passes 1:1, 50 % and 25 % exactly, and ends at "fit".
    bool passedHalf = false, passedQuarter = false, passedOne = false;
    while (view.CanZoomOut()) {
        const double before = view.GetZoom();
        view.ZoomOut(wxPoint(500, 300));
        EXPECT_LT(view.GetZoom(), before);
        EXPECT_GE(view.GetZoom(), before / std::pow(2.0, 0.25) - 1e-12);
        passedOne |= view.GetZoom() == 1.0;
        passedHalf |= std::abs(view.GetZoom() - 0.5) < 1e-12;
        passedQuarter |= std::abs(view.GetZoom() - 0.25) < 1e-12;
    }
    EXPECT_TRUE(passedOne && passedHalf && passedQuarter);
    EXPECT_DOUBLE_EQ(view.GetZoom(), fit);
    view.ZoomAbout(0.01, wxPoint(0, 0));
    EXPECT_DOUBLE_EQ(view.GetZoom(), fit);
    view.ZoomAbout(9, wxPoint(0, 0));
    EXPECT_EQ(view.GetZoom(), 4.0);
    view.ActualSize(wxPoint(500, 300));
    EXPECT_EQ(view.GetZoom(), 1.0);
    EXPECT_TRUE(view.GetScale().IsPlainShift());
}

TEST(TableView, ScrollingStopsAtTheTablesEdgesAndCentresWhatIsSmallerThanTheWindow)
{
    klTableView view = BigTable();
    view.ScrollBy(-500, -500);
    EXPECT_EQ(view.GetVisibleTable(), klRect(0, 0, 1000, 600));
    EXPECT_EQ(view.GetScrollPosition(), wxPoint(0, 0));
    view.ScrollBy(100000, 100000);
    EXPECT_EQ(view.GetVisibleTable(), klRect(5000, 3400, 1000, 600));
    EXPECT_EQ(view.GetScrollRange(), wxSize(6000, 4000));
    EXPECT_EQ(view.GetScrollPosition(), wxPoint(5000, 3400));
    view.SetScrollPosition(wxPoint(1234, 567));
    EXPECT_EQ(view.GetVisibleTable().x, 1234);
    EXPECT_EQ(view.GetVisibleTable().y, 567);

    // At 50 % the window shows 2000 x 1200 table pixels: still inside the table.
    view.ZoomAbout(0.5, wxPoint(0, 0));
    view.ScrollBy(100000, 100000);
    EXPECT_EQ(view.GetVisibleTable(), klRect(4000, 2800, 2000, 1200));
    EXPECT_EQ(view.GetScrollRange(), wxSize(3000, 2000));

    // At "fit" the table's height fills the window and its width is centred in it.
    view.ZoomToFit();
    EXPECT_DOUBLE_EQ(view.GetZoom(), 0.15);
    EXPECT_EQ(view.ToWindow(wxPoint(0, 0)), wxPoint(50, 0));
    EXPECT_EQ(view.ToWindow(wxPoint(6000, 4000)), wxPoint(950, 600));
    EXPECT_EQ(view.GetScrollRange(), wxSize(1000, 600));
    view.ScrollBy(30, 30);
    EXPECT_EQ(view.ToWindow(wxPoint(0, 0)), wxPoint(50, 0));
}

TEST(TableView, FitShowsPiecesBeyondTheTableToo)
{
    klTableView view = BigTable();
    view.SetPieceBounds(klRect(-2000, 1000, 3000, 5000));
    view.ZoomToFit();
    // Table and pieces span -2000 .. 6000 by 0 .. 6000.
    EXPECT_DOUBLE_EQ(view.GetZoom(), std::min(1000.0 / 8000, 600.0 / 6000));
    const klRect visible = view.GetVisibleTable();
    EXPECT_LE(visible.x, -2000);
    EXPECT_GE(visible.GetRight(), 6000);
    EXPECT_LE(visible.y, 0);
    EXPECT_GE(visible.GetBottom(), 6000);
}

TEST(TableView, SnapDistanceIsThePlayersInScreenPixelsWhenZoomedOut)
{
    const struct {
        int pixels;
        double zoom;
        int distance;
    } cases[] = {{10, 4.0, 10}, {10, 2.0, 10}, {10, 1.0, 10}, {10, 0.5, 20}, {10, 0.25, 40}, {10, 0.2, 50},
                 {20, 2.0, 20}, {20, 0.5, 40}, {5, 1.0, 5},   {5, 0.25, 20},  {30, 0.2, 150}};
    for (const auto& c : cases) {
        klTableView view = BigTable();
        view.ZoomAbout(c.zoom, wxPoint(0, 0));
        EXPECT_EQ(view.GetSnapDistance(c.pixels), c.distance) << c.pixels << " at " << c.zoom;
    }
}
