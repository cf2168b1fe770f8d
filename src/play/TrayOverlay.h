#pragma once
// Something painted over a tray's backing image without being part of it: the pieces being
// dragged, the rubber band. The tray's paint handler composes it into the pixels it presents.

#include "raster/RasterImage.h"
#include "raster/Rect.h"

class klTrayOverlay
{
public:
    virtual ~klTrayOverlay() = default;

    /// Draws over target, which holds the tray's pixels of area (client coordinates) with area's
    /// top-left corner at target's (0, 0).
    virtual void DrawOverlay(klRasterImage& target, const klRect& area) = 0;
};

/// The tray's pixels of part (taken from backing) with overlay drawn over them, into out, which
/// takes part's size with part's top-left corner at out's (0, 0).
void klComposeOverlay(const klRasterImage& backing, const klRect& part, klTrayOverlay& overlay, klRasterImage& out);
