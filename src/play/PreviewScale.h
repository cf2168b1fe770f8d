#pragma once
// How wide the preview shows the picture: never wider than the picture itself, never narrower
// than 20 pixels, 20 pixels more or less per click.

/// The preview's shown width and scale for a wanted width.
struct klPreviewScale
{
    int width;
    double zoom;
};

constexpr int klPreviewStep = 20;
constexpr int klPreviewMinWidth = 20;

/// A picture narrower than the wanted width is shown at its own size.
klPreviewScale klComputePreviewScale(int pictureWidth, int wantedWidth);
/// The width after one click: a step larger up to the picture's width, or a step smaller down
/// to the smallest width.
int klNextPreviewWidth(int currentWidth, int pictureWidth, bool larger);
