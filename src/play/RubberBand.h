#pragma once
// The dotted rectangle the player stretches over the empty tray to select pieces. It is painted
// over the tray's backing image by inverting every other pixel of its outline, so it shows on any
// picture; moving it repaints only the outlines it leaves and enters.

#include <vector>

#include <wx/gdicmn.h>

#include "play/TrayOverlay.h"

class klRubberBand : public klTrayOverlay
{
public:
    /// The band from origin with size (either may be negative: the band then grows left or up).
    void Set(const wxPoint& origin, const wxSize& size);
    /// The band with a positive size.
    klRect GetRect() const;
    /// The four one-pixel strips of the outline.
    std::vector<klRect> GetOutline() const;

    void DrawOverlay(klRasterImage& target, const klRect& area) override;

private:
    wxPoint m_origin;
    wxSize m_size;
};
