/*
 * Builds a problem report's HTML as strings and leaves the writing of it to the caller. The header
 * opens the HTML and BODY tags that the footer closes, so the one has to come first and the other
 * last, with the sections between. Values reach the page through klEscapeHtml, mostly by way of
 * Line, while labels and tags go in as they stand. Nothing is kept between calls.
 */
#include "report/ReportPage.h"

namespace {

// The game's version as reports have always named it.
constexpr double kProgramVersion = 1.03;

const char* const kLineEnd = "\r\n";

// The label is not escaped because callers pass it with its own bold tags; text from outside
// belongs in the value.
wxString Line(const wxString& label, const wxString& value)
{
    return label + " " + klEscapeHtml(value) + "<BR>" + kLineEnd;
}

wxString Line(const wxString& label, long value)
{
    return Line(label, wxString::Format("%ld", value));
}

}  // namespace

wxString klEscapeHtml(const wxString& text)
{
    wxString escaped;
    escaped.reserve(text.length());
    // One pass over the source text keeps the "&" of a new entity from being escaped again: "a<b"
    // becomes "a&lt;b", not "a&amp;lt;b".
    for (wxUniChar c : text) {
        switch (c.GetValue()) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default:
            // CR and LF are ASCII and pass unchanged, which klDescriptionToHtml relies on to find
            // line ends. An "é" becomes "&#233;".
            if (c.IsAscii())
                escaped += c;
            else
                escaped += wxString::Format("&#%lu;", static_cast<unsigned long>(c.GetValue()));
        }
    }
    return escaped;
}

wxString klDescriptionToHtml(const wxString& description)
{
    wxString html = klEscapeHtml(description);
    // The order matters. Pairs go before single line ends, or a blank line would become two
    // breaks, and the CR LF after each mark is added last, or it would be turned into a break
    // itself. "a\n\nb\nc" becomes "a<P>b<BR>c", then each mark gets its CR LF.
    const char* const replacements[][2] = {
        {"\r\n\r\n", "<P>"}, {"\r\n", "<BR>"}, {"\n\n", "<P>"}, {"\n", "<BR>"}, {"<BR>", "<BR>\r\n"}, {"<P>", "<P>\r\n"},
    };
    for (const auto& replacement : replacements)
        html.Replace(replacement[0], replacement[1]);
    return html;
}

wxString klReportHeader()
{
    return wxString("<HTML><HEAD><TITLE>Mosaiko Beta Test Report</TITLE></HEAD>") + kLineEnd +
           "<BODY BGCOLOR=\"#FFFFFF\">" + kLineEnd + "<H2>Mosaiko Beta Test Report</H2>" + kLineEnd;
}

wxString klReportFactsSection(const klReportFacts& facts)
{
    // FromCDouble writes the version with a point in every locale. A puzzle size of -1 is shown as
    // that number.
    return Line("<B>Date:</B>", facts.date) + Line("<B>User:</B>", facts.userName) +
           Line("<B>Email:</B>", facts.email) +
           Line("<B>Mosaiko Version:</B>", wxString::FromCDouble(kProgramVersion, 2)) +
           Line("<B>OS:</B>", facts.os) +
           Line("<B>Resolution:</B>", wxString::Format("%d x %d", facts.resolution.x, facts.resolution.y)) +
           Line("<B>Depth:</B>", facts.depth) + Line("<B>Last file:</B>", facts.lastFile) +
           Line("<B>Current piece size:</B>", facts.pieceSize) +
           Line("<B>Current puzzle set:</B>", facts.puzzleSet) +
           Line("<B>Current puzzle size:</B>", facts.puzzleSize) +
           Line("<B>Current edge effect:</B>", facts.edgeEffect) +
           Line("<B>Native transparency:</B>", facts.nativeTransparency ? 1 : 0);
}

wxString klReportProblemSection(const wxString& summary, const wxString& description)
{
    return wxString("<H2>Problem report</H2>") + kLineEnd + "<B>Summary:</B><P>" + kLineEnd + klEscapeHtml(summary) +
           "<P>" + kLineEnd + "<B>Description:</B><P>" + kLineEnd + klDescriptionToHtml(description) + "<P>" +
           kLineEnd;
}

wxString klReportDisplaySection(const klReportDisplay& display)
{
    return wxString("<H2>Driver details</H2>") + kLineEnd + Line("<B>Video card:</B>", display.videoCard) +
           Line("<B>Display server:</B>", display.server) + Line("<B>GTK version:</B>", display.toolkit) +
           Line("<B>wxWidgets version:</B>", display.library) + Line("<B>Screen depth:</B>", display.depth) +
           Line("<B>Screen size:</B>", wxString::Format("%d x %d pixels, %d x %d mm", display.size.x, display.size.y,
                                                        display.sizeMM.x, display.sizeMM.y));
}

wxString klReportPicturesHeading()
{
    return wxString("<H2>Bitmaps</H2>") + kLineEnd;
}

wxString klReportPicture(const wxString& title, const wxString& fileName)
{
    return "<B>" + klEscapeHtml(title) + "</B><P>" + "<img src=\"" + klEscapeHtml(fileName) + "\"><P>" + kLineEnd;
}

wxString klReportFooter()
{
    return wxString("</BODY>") + kLineEnd + "</HTML>" + kLineEnd;
}
