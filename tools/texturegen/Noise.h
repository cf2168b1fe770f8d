#pragma once
// Noise that wraps around: every function here takes coordinates in [0, 1) across the picture
// and returns the same value at 0 and at 1, so the pictures built from it tile without seams.

#include <cstdint>

namespace texgen
{

/// Fractal value noise in [0, 1]; `cells` lattice cells across the picture at the first octave.
double PeriodicFractal(double u, double v, int cells, int octaves, std::uint32_t seed);

/// Distances to the nearest and second nearest of a wrapped grid of random points
/// (`cells` x `cells` points), in units of one cell.
struct CellDistances
{
    double nearest;
    double second;
};
CellDistances PeriodicCells(double u, double v, int cells, std::uint32_t seed);

/// A reproducible hash of three integers to [0, 1).
double Hash01(int x, int y, std::uint32_t seed);

} // namespace texgen
