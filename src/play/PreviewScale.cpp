/*
 * Turns a wanted width into a shown width and zoom, and steps it per click.
 */
#include "play/PreviewScale.h"

#include <algorithm>

klPreviewScale klComputePreviewScale(int pictureWidth, int wantedWidth)
{
    if (pictureWidth < wantedWidth)
        return {pictureWidth, 1.0};
    return {wantedWidth, double(wantedWidth) / pictureWidth};
}

int klNextPreviewWidth(int currentWidth, int pictureWidth, bool larger)
{
    if (larger)
        return std::min(currentWidth + klPreviewStep, pictureWidth);
    // From 30 a step smaller gives 20, not 10.
    return std::max(currentWidth - klPreviewStep, klPreviewMinWidth);
}
