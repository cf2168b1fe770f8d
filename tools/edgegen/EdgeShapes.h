#pragma once
// The piece-edge families the game ships, as curves in edge coordinates: u runs along the edge
// from one cell corner (0) to the other (1), v across it in cell sizes (positive towards the
// neighbour above or to the left). Every curve starts at (0, 0) and ends at (1, 0).

#include <cstdint>
#include <vector>

struct klEdgePoint {
    double u;
    double v;
};
using klEdgeCurve = std::vector<klEdgePoint>;

/// A small deterministic random source, so that every build draws the same shapes.
class klEdgeRandom
{
public:
    explicit klEdgeRandom(std::uint64_t seed) : m_state(seed) {}
    /// Uniform in [low, high).
    double Uniform(double low, double high);
    /// -1 or +1.
    int Sign() { return Uniform(0, 1) < 0.5 ? -1 : 1; }
    int Below(int count) { return int(Uniform(0, count)); }

private:
    std::uint64_t m_state;
};

/// Classic round knob: shoulders, a pinched neck and a round head, varied in neck, head size,
/// offset along the edge, lean and direction.
klEdgeCurve klClassicKnob(klEdgeRandom& random);
/// Organic knob: wavy shoulders and a lumpy, leaning, oval head.
klEdgeCurve klOrganicKnob(klEdgeRandom& random);
/// Angular knob: straight shoulders with a kink and a faceted head, like a cut gem.
klEdgeCurve klAngularKnob(klEdgeRandom& random);
/// Toothed edge: a row of zigzag, square or dovetail teeth across the middle of the edge; cell is
/// the cell size in pixels, which decides how many teeth fit.
klEdgeCurve klToothedEdge(klEdgeRandom& random, int cell);
