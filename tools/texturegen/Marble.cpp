#include "Canvas.h"
#include "Generators.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace texgen
{

wxImage MakeCrackedMarble(int size)
{
    const Rgb deep{52, 60, 66};
    const Rgb body{88, 96, 100};
    const Rgb vein{168, 170, 164};
    const Rgb crack{30, 32, 36};
    const double twoPi = 2 * M_PI;

    wxImage image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const double u = double(x) / size;
            const double v = double(y) / size;

            // Cloudy body: two tones blended by low-frequency noise.
            const double cloud = PeriodicFractal(u, v, 3, 5, 11);
            Rgb c = Mix(deep, body, std::clamp((cloud - 0.3) * 2.2, 0.0, 1.0));

            // Veins: a wave across the picture with whole periods on both axes, bent by
            // turbulence, sharpened to thin pale lines.
            const double turbulence = PeriodicFractal(u, v, 4, 5, 23);
            const double wave = std::sin(twoPi * (u + v) + 6.0 * turbulence);
            const double broad = std::pow(1.0 - std::fabs(wave), 5.0);
            const double thin = std::pow(1.0 - std::fabs(std::sin(twoPi * (2 * u - v) + 9.0 * turbulence)), 24.0);
            const double veinMask = std::clamp((PeriodicFractal(u, v, 2, 3, 31) - 0.3) * 2.0, 0.0, 1.0);
            c = Mix(c, vein, (0.3 * broad + 0.45 * thin) * veinMask);

            // Cracks: borders of wrapped cells, their sample point shifted by noise so they wander.
            const double wu = u + 0.06 * (PeriodicFractal(u, v, 5, 3, 41) - 0.5);
            const double wv = v + 0.06 * (PeriodicFractal(u, v, 5, 3, 43) - 0.5);
            const CellDistances cells = PeriodicCells(wu - std::floor(wu), wv - std::floor(wv), 4, 53);
            const double edge = cells.second - cells.nearest;
            const double crackStrength = std::clamp(1.0 - edge / 0.025, 0.0, 1.0);
            const double crackMask = std::clamp((PeriodicFractal(u, v, 3, 3, 61) - 0.45) * 4.0, 0.0, 1.0);
            c = Mix(c, crack, 0.7 * crackStrength * crackStrength * crackMask);

            // Fine grain so the stone does not look painted.
            const double grain = Hash01(x, y, 71) - 0.5;
            c = Scale(c, 1.0 + 0.05 * grain);
            Put(image, x, y, c);
        }
    return image;
}

} // namespace texgen
