/*
 * Fits the longer side to the matching display side and derives the other: 1600 x 1200 at 50
 * percent of 1920 x 1080 becomes 960 x 720.
 */
#include "app/PuzzleSize.h"

wxSize klComputePuzzleSize(const wxSize& image, int percent, const wxSize& display)
{
    // A picture without area has no aspect ratio to keep.
    if (percent == -1 || image.x <= 0 || image.y <= 0)
        return image;
    const double f = percent * 0.01;
    if (image.x > image.y) {
        const int width = static_cast<int>(f * display.x);
        return wxSize(width, static_cast<int>(double(image.y) / image.x * width));
    }
    // Square pictures come here too: 500 x 500 at 50 percent of 1920 x 1080 gives 540 x 540.
    const int height = static_cast<int>(f * display.y);
    return wxSize(static_cast<int>(double(image.x) / image.y * height), height);
}
