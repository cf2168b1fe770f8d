/*
 * Draws random piece edges as lists of closely spaced points. Each generator takes its proportions
 * from the klEdgeRandom it is given, lays out key points from (0, 0) to (1, 0), and joins them
 * with Spline for round shapes or Polyline for crisp ones; a final Flip chooses the side the shape
 * points to. The random source is shared state that each draw advances, so the number and order of
 * draws are part of the result: adding or moving one changes the shapes that follow from the same
 * seed.
 */
#include "EdgeShapes.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

// Advances state by one step and returns a value in [0, 1). The shift keeps the top 53 bits, as
// many as a double holds exactly, so dividing by 2^53 needs no rounding and can never give 1.
double Uniform01(std::uint64_t& state)
{
    // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) / double(1ull << 53);
}

klEdgePoint Lerp(const klEdgePoint& a, const klEdgePoint& b, double s)
{
    return {a.u + (b.u - a.u) * s, a.v + (b.v - a.v) * s};
}

// A smooth curve through the key points (centripetal Catmull-Rom, which neither loops nor
// overshoots at tight turns), straight along the baseline beyond both ends.
klEdgeCurve Spline(const std::vector<klEdgePoint>& keys)
{
    // The extra point beyond each end gives the first and last key a neighbour on both sides,
    // which the four-point formula below needs. The keys must not be empty, because front and back
    // are read at once.
    std::vector<klEdgePoint> p;
    p.push_back({keys.front().u - 0.1, keys.front().v});
    p.insert(p.end(), keys.begin(), keys.end());
    p.push_back({keys.back().u + 0.1, keys.back().v});

    klEdgeCurve curve;
    // The knot distance is the square root of the chord length, which is what makes the spline
    // centripetal: a chord of 0.04 advances t by 0.2. The 1e-9 keeps the distance above zero when
    // two keys coincide; without it the divisions below would be by zero.
    auto knot = [](const klEdgePoint& a, const klEdgePoint& b, double t) {
        return t + std::sqrt(std::hypot(b.u - a.u, b.v - a.v)) + 1e-9;
    };
    // Each round draws the stretch from p1 to p2; p0 and p3 only bend it.
    for (std::size_t i = 1; i + 2 < p.size(); ++i) {
        const klEdgePoint &p0 = p[i - 1], &p1 = p[i], &p2 = p[i + 1], &p3 = p[i + 2];
        const double t0 = 0, t1 = knot(p0, p1, t0), t2 = knot(p1, p2, t1), t3 = knot(p2, p3, t2);
        const int steps = 40;
        // k stops short of steps, so a key shared by two stretches appears once; the very last key
        // is added after the loops. The 17 keys of a classic knob give 16 * 40 + 1 = 641 points.
        for (int k = 0; k < steps; ++k) {
            const double t = t1 + (t2 - t1) * k / steps;
            // Three levels of linear blending evaluate the spline. At t = t1 the values a1, a2, b1
            // and b2 are all p1, so the curve passes through its keys.
            const klEdgePoint a1 = Lerp(p0, p1, (t - t0) / (t1 - t0));
            const klEdgePoint a2 = Lerp(p1, p2, (t - t1) / (t2 - t1));
            const klEdgePoint a3 = Lerp(p2, p3, (t - t2) / (t3 - t2));
            const klEdgePoint b1 = Lerp(a1, a2, (t - t0) / (t2 - t0));
            const klEdgePoint b2 = Lerp(a2, a3, (t - t1) / (t3 - t1));
            curve.push_back(Lerp(b1, b2, (t - t1) / (t2 - t1)));
        }
    }
    curve.push_back(keys.back());
    return curve;
}

// Points of a head around (cu, cv): from the lower left over the top to the lower right.
// radius(angle) gives its outline; lean turns it about its foot.
template <class Radius>
void AddHead(std::vector<klEdgePoint>& keys, double cu, double cv, double lean, Radius radius, int count)
{
    // The angles run from about 220 degrees through 90, the top, to about -40. The 100 degrees
    // left open at the bottom are where the neck joins. The count must be at least 2, since the
    // step divides by count - 1.
    const double from = kPi * 1.22, to = -kPi * 0.22;
    for (int i = 0; i < count; ++i) {
        const double a = from + (to - from) * i / (count - 1);
        const double r = radius(a);
        const double du = r * std::cos(a), dv = r * std::sin(a);
        // Rotates the offset (du, dv) by lean radians about (cu, cv), then moves it there.
        keys.push_back({cu + du * std::cos(lean) - dv * std::sin(lean), cv + du * std::sin(lean) + dv * std::cos(lean)});
    }
}

// Straight segments between the key points: crisp teeth and facets.
klEdgeCurve Polyline(const std::vector<klEdgePoint>& keys)
{
    // Uses the same scheme as Spline: a segment gives its start and 19 points between, and the
    // final key is added once at the end.
    klEdgeCurve curve;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        for (int k = 0; k < 20; ++k)
            curve.push_back(Lerp(keys[i], keys[i + 1], k / 20.0));
    curve.push_back(keys.back());
    return curve;
}

// A sign of -1 mirrors the curve across the baseline; points with v = 0, such as both ends, stay
// where they are.
void Flip(klEdgeCurve& curve, int sign)
{
    for (klEdgePoint& p : curve)
        p.v *= sign;
}

} // namespace

// Takes exactly one step of the state. Sign and Below come through here too, so each of them also
// costs one step.
double klEdgeRandom::Uniform(double low, double high) { return low + (high - low) * Uniform01(m_state); }

klEdgeCurve klClassicKnob(klEdgeRandom& random)
{
    const double c = random.Uniform(0.44, 0.56);        // where the neck stands
    const double neck = random.Uniform(0.07, 0.09);     // half its width
    const double r = random.Uniform(0.13, 0.16);        // head radius
    const double rise = random.Uniform(0.19, 0.215);    // head centre above the boundary
    const double shift = random.Uniform(-0.025, 0.025); // head off the neck's axis
    const double lean = random.Uniform(-0.12, 0.12);    // head turned a little about its foot
    const double dip = random.Uniform(0.0, 0.025);      // shoulders sinking before the neck
    const double squash = random.Uniform(0.94, 1.06);   // head a little wide or tall

    std::vector<klEdgePoint> keys{{0, 0}, {c * 0.45, -dip * 0.3}};
    keys.push_back({c - neck - 0.07, -dip});
    keys.push_back({c - neck, 0.02});
    keys.push_back({c - neck * 0.75, rise - r * 0.8});
    // cos(2a) is 1 at the sides and -1 at the top, so a squash of 1.06 widens the head by 6
    // percent and lowers its top by the same share of r.
    AddHead(keys, c + shift, rise, lean, [&](double a) { return r * (1 + (squash - 1) * std::cos(2 * a)); }, 7);
    keys.push_back({c + neck * 0.75, rise - r * 0.8});
    keys.push_back({c + neck, 0.02});
    keys.push_back({c + neck + 0.07, -dip});
    keys.push_back({1 - (1 - c) * 0.45, -dip * 0.3});
    keys.push_back({1, 0});
    klEdgeCurve curve = Spline(keys);
    Flip(curve, random.Sign());
    return curve;
}

// The wider ranges here can give curves that come too near a corner or the margin, so a caller has
// to test the result and draw again.
klEdgeCurve klOrganicKnob(klEdgeRandom& random)
{
    const double c = random.Uniform(0.4, 0.6);
    const double neck = random.Uniform(0.07, 0.1);
    const double rx = random.Uniform(0.11, 0.15), ry = random.Uniform(0.12, 0.16);
    const double rise = random.Uniform(0.18, 0.21);
    // One value drives the whole tilt: at 0.5 the neck's upper end moves by 0.025, the head's
    // centre by 0.035, and the head turns by 0.3 radians.
    const double lean = random.Uniform(-0.5, 0.5);
    const double lump2 = random.Uniform(-0.1, 0.1), lump3 = random.Uniform(-0.08, 0.08);
    const double phase = random.Uniform(0, 2 * kPi);
    // Each wave has its own sign, so the two shoulders bend independently of each other.
    const double wave1 = random.Uniform(0.04, 0.09) * random.Sign();
    const double wave2 = random.Uniform(0.04, 0.09) * random.Sign();

    // The shoulders swing to one side and back before the neck, like a ribbon.
    std::vector<klEdgePoint> keys{{0, 0}, {0.08, 0}};
    keys.push_back({(c - neck) * 0.5, wave1});
    keys.push_back({(c - neck) * 0.85, -wave1 * 0.35});
    keys.push_back({c - neck, 0.02});
    keys.push_back({c - neck * 0.7 + lean * 0.05, rise - ry * 0.85});
    AddHead(keys, c + lean * 0.07, rise, lean * 0.6, [&](double a) {
        // The radius of an ellipse in direction a: it gives rx at angle 0 and ry at a right angle.
        const double ellipse = rx * ry / std::hypot(ry * std::cos(a), rx * std::sin(a));
        // The two sine terms add two and three bumps per turn. Together they change the radius by
        // at most 18 percent, so it stays positive.
        return ellipse * (1 + lump2 * std::sin(2 * a + phase) + lump3 * std::sin(3 * a + 2 * phase));
    }, 9);
    keys.push_back({c + neck * 0.7 + lean * 0.05, rise - ry * 0.85});
    keys.push_back({c + neck, 0.02});
    keys.push_back({c + neck + (1 - c - neck) * 0.15, -wave2 * 0.35});
    keys.push_back({c + neck + (1 - c - neck) * 0.5, wave2});
    // Like the key at 0.08, this one holds the curve close to the baseline near the corner, where
    // klCurveFitsCell leaves almost no room.
    keys.push_back({0.92, 0});
    keys.push_back({1, 0});
    klEdgeCurve curve = Spline(keys);
    Flip(curve, random.Sign());
    return curve;
}

klEdgeCurve klToothedEdge(klEdgeRandom& random, int cell)
{
    const int style = random.Below(3); // 0 zigzag, 1 square, 2 dovetail
    const double from = random.Uniform(0.2, 0.25), to = 1 - random.Uniform(0.2, 0.25);
    // Teeth of at least eight pixels, so that their gaps stay open.
    const int most = std::max(2, int((to - from) * cell / 8));
    // For a cell of 100 with teeth from 0.2 to 0.8, 60 / 8 makes most 7, and Below(6) gives 0 to
    // 5, hence 2 to 7 teeth. The lower bound of 2 on most keeps the argument of Below at 1 or
    // more.
    const int teeth = 2 + random.Below(most - 1);
    const double height = random.Uniform(0.12, 0.17);
    const double width = (to - from) / teeth;
    const int sign = random.Sign();

    klEdgeCurve keys{{0, 0}, {from, 0}};
    for (int i = 0; i < teeth; ++i) {
        const double u = from + i * width;
        // Even teeth point to one side and odd ones to the other, before the final flip.
        const double h = height * (i % 2 == 0 ? 1 : -1) * (style == 0 ? 1 : 0.85);
        if (style == 0) {
            keys.push_back({u + width * 0.5, h});
        } else if (style == 1) {
            keys.push_back({u + width * 0.18, 0});
            keys.push_back({u + width * 0.18, h});
            keys.push_back({u + width * 0.82, h});
            keys.push_back({u + width * 0.82, 0});
        } else {
            // The foot spans 0.4 of the width and the top 0.8, so the tooth is wider at its end
            // and locks into its neighbour.
            keys.push_back({u + width * 0.3, 0});
            keys.push_back({u + width * 0.1, h});
            keys.push_back({u + width * 0.9, h});
            keys.push_back({u + width * 0.7, 0});
        }
        keys.push_back({u + width, 0});
    }
    keys.push_back({1, 0});
    klEdgeCurve curve = Polyline(keys);
    Flip(curve, sign);
    return curve;
}

klEdgeCurve klAngularKnob(klEdgeRandom& random)
{
    const double c = random.Uniform(0.44, 0.56);
    const double neck = random.Uniform(0.075, 0.095);
    const double r = random.Uniform(0.14, 0.165);
    const double rise = random.Uniform(0.19, 0.21);
    const double kink = random.Uniform(-0.06, 0.06);
    // Three or four facets, which take one more corner than that.
    const int facets = 3 + random.Below(2);

    // Straight shoulders with one kink, a straight neck and a head cut like a gem.
    std::vector<klEdgePoint> keys{{0, 0}, {0.1, 0}, {(c - neck) * 0.6, kink}, {c - neck, 0}};
    keys.push_back({c - neck * 0.7, rise - r * 0.6});
    const double from = kPi * 1.2, to = -kPi * 0.2;
    for (int i = 0; i <= facets; ++i) {
        // The end corners keep their angles so that the head meets the neck at a fixed place. The
        // others move by at most 0.12 of a facet, which leaves neighbours at least 0.76 of a facet
        // apart and in order.
        const double jitter = i == 0 || i == facets ? 0 : random.Uniform(-0.12, 0.12);
        const double a = from + (to - from) * (i + jitter) / facets;
        const double radius = r * random.Uniform(0.88, 1.08);
        keys.push_back({c + radius * std::cos(a), rise + radius * std::sin(a)});
    }
    keys.push_back({c + neck * 0.7, rise - r * 0.6});
    keys.push_back({c + neck, 0});
    // The opposite kink makes this shoulder bend the other way from the first.
    keys.push_back({c + neck + (1 - c - neck) * 0.4, -kink});
    keys.push_back({0.9, 0});
    keys.push_back({1, 0});
    klEdgeCurve curve = Polyline(keys);
    Flip(curve, random.Sign());
    return curve;
}
