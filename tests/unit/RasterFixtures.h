#pragma once
// Tiny pictures and masks written as rows of characters, so a test shows its fixture.

#include "raster/MaskRuns.h"
#include "raster/RasterImage.h"
#include "raster/RasterMask.h"

#include <string>
#include <utility>
#include <vector>

/// Same size and the same bit at every pixel, for any kind of mask.
template <class Mask>
bool SameMask(const Mask& a, const Mask& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return false;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.Get(x, y) != b.Get(x, y))
                return false;
    return true;
}

/// '#' (or any character but '.') is a set pixel, '.' an unset one.
inline klRasterMask MaskFromRows(const std::vector<std::string>& rows)
{
    klRasterMask mask(rows.empty() ? 0 : int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < mask.GetHeight(); ++y)
        for (int x = 0; x < mask.GetWidth(); ++x)
            mask.Set(x, y, rows[y][x] != '.');
    return mask;
}

inline std::vector<std::string> RowsFromMask(const klRasterMask& mask)
{
    std::vector<std::string> rows;
    for (int y = 0; y < mask.GetHeight(); ++y)
    {
        std::string row;
        for (int x = 0; x < mask.GetWidth(); ++x)
            row += mask.Get(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

/// Each character is a pixel named by a letter: pixels map through the palette below.
inline klPixel PixelOf(char c)
{
    switch (c)
    {
    case 'W': return klRgb(255, 255, 255);
    case 'K': return klRgb(0, 0, 0);
    case 'r': return klRgb(200, 10, 20);
    case 'g': return klRgb(30, 180, 40);
    case 'b': return klRgb(5, 60, 210);
    case 'y': return klRgb(240, 220, 15);
    default: return klRgb(128, 128, 128);  // '.' and anything else: grey
    }
}

inline char LetterOf(klPixel p)
{
    for (char c : std::string("WKrgby."))
        if (PixelOf(c) == p)
            return c;
    return '?';
}

inline klRasterImage ImageFromRows(const std::vector<std::string>& rows)
{
    klRasterImage image(rows.empty() ? 0 : int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            image.SetPixel(x, y, PixelOf(rows[y][x]));
    return image;
}

/// The image as letters; a pixel outside the palette shows as '?'.
inline std::vector<std::string> RowsFromImage(const klRasterImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        std::string row;
        for (int x = 0; x < image.GetWidth(); ++x)
            row += LetterOf(image.GetPixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

/// Each row's runs as (begin, end) pairs, for comparing run lists whole.
inline std::vector<std::vector<std::pair<int, int>>> RunsOf(const klMaskRuns& runs)
{
    std::vector<std::vector<std::pair<int, int>>> rows(std::size_t(runs.GetHeight()));
    for (int y = 0; y < runs.GetHeight(); ++y)
        for (const klMaskRuns::Run* r = runs.RowBegin(y); r != runs.RowEnd(y); ++r)
            rows[std::size_t(y)].emplace_back(r->begin, r->end);
    return rows;
}
