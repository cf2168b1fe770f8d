/*
 * Pins down, byte for byte, the HTML that the report functions build from plain values. The first
 * two tests cover the text conversions that make typed text fit for a page; the later ones cover
 * the sections that use them, and the last joins header, picture parts and footer into a whole
 * document. Comparisons are exact, so a change in wording, order or line ends in the page must be
 * made here too.
 */
#include <gtest/gtest.h>

#include "report/ReportPage.h"

TEST(ReportPage, DescriptionKeepsItsParagraphsAndShowsMarkupAsText)
{
    // A blank line becomes one <P> and a single break one <BR>, whether typed as CRLF or LF. Tags
    // typed by the player come out as entities while the generated ones stay real, so escaping
    // must not touch the tags made from line breaks.
    const struct {
        const char* typed;
        const char* html;
    } cases[] = {
        {"a\r\n\r\nb\nc", "a<P>\r\nb<BR>\r\nc"},
        {"a\n\nb\r\nc", "a<P>\r\nb<BR>\r\nc"},
        {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
        {"<BR><P>", "&lt;BR&gt;&lt;P&gt;"},
        {"Tom & \"Jerry\"\n", "Tom &amp; &quot;Jerry&quot;<BR>\r\n"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klDescriptionToHtml(c.typed), c.html) << c.typed;
}

TEST(ReportPage, TextBeyondAsciiBecomesCharacterReferences)
{
    // The page names no character set, so every browser must read the same characters.
    EXPECT_EQ(klEscapeHtml(wxString::FromUTF8("Zo\xC3\xAB \xE2\x82\xAC")), "Zo&#235; &#8364;");
}

TEST(ReportPage, FactsListEveryLineInOrderWithThePlayersTextEscaped)
{
    klReportFacts facts;
    facts.date = "12/15/26";
    facts.userName = "<b>Ann</b>";
    facts.email = "ann@example.org";
    facts.os = "Linux 6.1";
    facts.resolution = wxSize(1920, 1080);
    facts.depth = 24;
    facts.lastFile = "/home/ann/Tom & Jerry.jpg";
    facts.pieceSize = "Medium";
    facts.puzzleSet = "Classic";
    // Numbers and switches are printed raw: -1 stays -1, and the true given for native
    // transparency below comes out as 1. The version line has no field here; its 1.03 comes from
    // the code under test.
    facts.puzzleSize = -1;
    facts.edgeEffect = "Smart Outline";
    facts.nativeTransparency = true;
    EXPECT_EQ(klReportFactsSection(facts),
              "<B>Date:</B> 12/15/26<BR>\r\n"
              "<B>User:</B> &lt;b&gt;Ann&lt;/b&gt;<BR>\r\n"
              "<B>Email:</B> ann@example.org<BR>\r\n"
              "<B>Mosaiko Version:</B> 1.03<BR>\r\n"
              "<B>OS:</B> Linux 6.1<BR>\r\n"
              "<B>Resolution:</B> 1920 x 1080<BR>\r\n"
              "<B>Depth:</B> 24<BR>\r\n"
              "<B>Last file:</B> /home/ann/Tom &amp; Jerry.jpg<BR>\r\n"
              "<B>Current piece size:</B> Medium<BR>\r\n"
              "<B>Current puzzle set:</B> Classic<BR>\r\n"
              "<B>Current puzzle size:</B> -1<BR>\r\n"
              "<B>Current edge effect:</B> Smart Outline<BR>\r\n"
              "<B>Native transparency:</B> 1<BR>\r\n");
}

TEST(ReportPage, ProblemAndDisplaySections)
{
    // The section adds its own <P> after the description, so the text ending in b gains one
    // although nothing was typed after it.
    EXPECT_EQ(klReportProblemSection("Pieces <vanish>", "a\r\n\r\nb"),
              "<H2>Problem report</H2>\r\n"
              "<B>Summary:</B><P>\r\n"
              "Pieces &lt;vanish&gt;<P>\r\n"
              "<B>Description:</B><P>\r\n"
              "a<P>\r\nb<P>\r\n");

    // The sizes differ in both unit and value, so swapping pixels with millimetres, or width with
    // height, would show in the last line.
    klReportDisplay display;
    display.videoCard = "Radeon \"HD\"";
    display.server = "X11, GNOME";
    display.toolkit = "GTK 3.24.38";
    display.library = "wxWidgets 3.2.2";
    display.depth = 24;
    display.size = wxSize(2560, 1440);
    display.sizeMM = wxSize(597, 336);
    EXPECT_EQ(klReportDisplaySection(display),
              "<H2>Driver details</H2>\r\n"
              "<B>Video card:</B> Radeon &quot;HD&quot;<BR>\r\n"
              "<B>Display server:</B> X11, GNOME<BR>\r\n"
              "<B>GTK version:</B> GTK 3.24.38<BR>\r\n"
              "<B>wxWidgets version:</B> wxWidgets 3.2.2<BR>\r\n"
              "<B>Screen depth:</B> 24<BR>\r\n"
              "<B>Screen size:</B> 2560 x 1440 pixels, 597 x 336 mm<BR>\r\n");
}

TEST(ReportPage, FrameAndPictures)
{
    // Each part ends with its own CRLF, so plain joining gives the page. The header opens HTML and
    // BODY and the footer closes them, which fixes their places at the two ends.
    EXPECT_EQ(klReportHeader() + klReportPicturesHeading() + klReportPicture("Main window", "main-window.jpg") +
                  klReportFooter(),
              "<HTML><HEAD><TITLE>Mosaiko Beta Test Report</TITLE></HEAD>\r\n"
              "<BODY BGCOLOR=\"#FFFFFF\">\r\n"
              "<H2>Mosaiko Beta Test Report</H2>\r\n"
              "<H2>Bitmaps</H2>\r\n"
              "<B>Main window</B><P><img src=\"main-window.jpg\"><P>\r\n"
              "</BODY>\r\n"
              "</HTML>\r\n");
}
