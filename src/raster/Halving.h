#pragma once
// Halving a picture and its mask, for the copies a zoomed-out table is drawn from. A picture's
// pixel at half size is the average of the two by two pixels it covers (an area average, so a
// zoomed-out photo looks like a smaller photo, not like noise); a mask's pixel at half size is set
// where any of them is set, so that pieces lying side by side leave no crack between them.
// An odd last column or row is halved with the pixels it has.

#include "raster/BitMask.h"
#include "raster/RasterImage.h"

/// The image at half its size, rounded up: each pixel the rounded average of those it covers.
klRasterImage klHalveImage(const klRasterImage& image);
/// The mask at half its size, rounded up: each pixel set where one it covers is set.
klBitMask klHalveMask(const klBitMask& mask);
