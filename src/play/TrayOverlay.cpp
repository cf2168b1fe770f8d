/*
 * Composes in out, so the backing image itself never takes on the overlay's pixels.
 */
#include "play/TrayOverlay.h"

#include "raster/Copy.h"

void klComposeOverlay(const klRasterImage& backing, const klRect& part, klTrayOverlay& overlay, klRasterImage& out)
{
    out.SetSize(part.width, part.height);
    klCopyRect(out, 0, 0, backing, part);
    overlay.DrawOverlay(out, part);
}
