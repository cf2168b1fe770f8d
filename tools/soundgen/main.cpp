// Synthesizes the seven event sounds of the game as 44.1 kHz, 16-bit mono wave files:
//   mosaiko-soundgen <output folder>
// Every sound is built from sine partials, filtered noise and gentle envelopes, normalised to a
// modest peak, so they stay pleasant when heard hundreds of times in a session. The noise comes
// from a fixed seed: the same build always gives the same files.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

const int kRate = 44100;
const double kPi = 3.14159265358979323846;

typedef std::vector<double> Signal;

Signal Silence(double seconds)
{
    return Signal(size_t(seconds * kRate), 0.0);
}

double Time(size_t i)
{
    return double(i) / kRate;
}

// Deterministic white noise in [-1, 1].
class Noise
{
public:
    double Next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) / double(1ULL << 53) * 2.0 - 1.0;
    }

private:
    uint64_t m_state = 0x2545F4914F6CDD1DULL;
};

// A two-pole band-pass (constant peak gain) whose centre may move from sample to sample.
class BandPass
{
public:
    explicit BandPass(double q) : m_q(q) {}
    double Process(double x, double centre)
    {
        double w = 2 * kPi * centre / kRate;
        double alpha = std::sin(w) / (2 * m_q);
        double a0 = 1 + alpha;
        double y = (alpha * x - alpha * m_x2 + 2 * std::cos(w) * m_y1 - (1 - alpha) * m_y2) / a0;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_q;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Rises over attack seconds, then decays exponentially with the given time constant.
double Envelope(double t, double attack, double decay)
{
    double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return rise * std::exp(-std::max(0.0, t - attack) / decay);
}

// Ends a sound with a short linear fade, so cutting it off never clicks.
void Release(Signal& s)
{
    size_t fade = std::min(s.size(), size_t(kRate / 100));
    for (size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= double(i) / fade;
}

void Mix(Signal& into, const Signal& sound, double start, double gain)
{
    size_t offset = size_t(start * kRate);
    if (into.size() < offset + sound.size())
        into.resize(offset + sound.size(), 0.0);
    for (size_t i = 0; i < sound.size(); ++i)
        into[offset + i] += gain * sound[i];
}

// A tone of harmonic or inharmonic partials: {frequency ratio, level, decay time}.
struct Partial {
    double ratio, level, decay;
};

Signal Tone(double seconds, double frequency, double attack, const std::vector<Partial>& partials)
{
    Signal s = Silence(seconds);
    for (const Partial& p : partials)
        for (size_t i = 0; i < s.size(); ++i)
            s[i] += p.level * Envelope(Time(i), attack, p.decay) * std::sin(2 * kPi * frequency * p.ratio * Time(i));
    Release(s);
    return s;
}

// Noise through two band-passes in a row (a gentler, less hissing band) whose centre follows centreAt(t), shaped by envelopeAt(t).
Signal FilteredNoise(double seconds, double q, const std::function<double(double)>& centreAt,
                     const std::function<double(double)>& envelopeAt)
{
    Signal s = Silence(seconds);
    Noise noise;
    BandPass first(q), second(q);
    for (size_t i = 0; i < s.size(); ++i) {
        double centre = centreAt(Time(i));
        s[i] = envelopeAt(Time(i)) * second.Process(first.Process(noise.Next(), centre), centre);
    }
    Release(s);
    return s;
}

// A short breath of air rising in pitch, with a soft latch click at the start.
Signal DoorOpen()
{
    Signal s = FilteredNoise(
        0.9, 1.2, [](double t) { return 350 + 1400 * t; },
        [](double t) { return std::sin(kPi * std::min(1.0, t / 0.9)) * std::sin(kPi * std::min(1.0, t / 0.9)); });
    Mix(s, Tone(0.08, 1400, 0.002, {{1, 1, 0.012}, {2.3, 0.4, 0.008}}), 0.02, 0.35);
    return s;
}

// A low thud that drops in pitch, over a short muffled knock.
Signal DoorClose()
{
    Signal s = Silence(0.5);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Time(i);
        phase += 2 * kPi * (60 + 60 * std::exp(-t / 0.05)) / kRate;
        s[i] = Envelope(t, 0.004, 0.12) * std::sin(phase);
    }
    Mix(s, FilteredNoise(
               0.12, 0.8, [](double) { return 400.0; }, [](double t) { return Envelope(t, 0.002, 0.025); }),
        0, 1.2);
    return s;
}

// A wooden block: two quickly dying resonances.
Signal Click()
{
    return Tone(0.06, 1100, 0.001, {{1, 1, 0.012}, {2.7, 0.5, 0.006}, {4.1, 0.2, 0.004}});
}

// A small bell: inharmonic partials, the higher ones dying sooner.
Signal Ding()
{
    return Tone(1.1, 880, 0.003, {{1, 1, 0.45}, {2.0, 0.45, 0.3}, {2.76, 0.3, 0.18}, {5.4, 0.12, 0.08}});
}

// Tearing fabric: bright noise in irregular grains.
Signal Velcro()
{
    Noise grains;
    Signal s = FilteredNoise(
        0.45, 1.5, [](double) { return 2600.0; },
        [](double t) { return std::min(1.0, t / 0.02) * std::min(1.0, (0.45 - t) / 0.08); });
    double level = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i % 220 == 0)
            level = 0.35 + 0.65 * std::fabs(grains.Next());
        s[i] *= level;
    }
    return s;
}

// A warm chord: a few harmonics with a slight vibrato.
Signal Chord(double seconds, const std::vector<double>& notes, double decay)
{
    Signal s = Silence(seconds);
    for (double f : notes)
        for (size_t i = 0; i < s.size(); ++i) {
            double t = Time(i);
            double vibrato = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t);
            double x = std::sin(2 * kPi * f * vibrato * t) + 0.35 * std::sin(4 * kPi * f * vibrato * t) +
                       0.12 * std::sin(6 * kPi * f * vibrato * t);
            s[i] += Envelope(t, 0.015, decay) * x;
        }
    Release(s);
    return s;
}

// "Ta-da": a short chord and a longer, fuller one a fourth above.
Signal TaDa()
{
    Signal s = Chord(0.16, {392.0, 493.9, 587.3}, 0.08);
    Mix(s, Chord(1.0, {523.3, 659.3, 784.0, 1046.5}, 0.35), 0.18, 1.0);
    return s;
}

// A spring: a low tone whose pitch wobbles and settles while it fades.
Signal Boing()
{
    Signal s = Silence(0.8);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Time(i);
        double frequency = 170 + 90 * std::exp(-t / 0.25) * std::sin(2 * kPi * 11 * t) + 60 * t;
        phase += 2 * kPi * frequency / kRate;
        s[i] = Envelope(t, 0.006, 0.25) * (std::sin(phase) + 0.25 * std::sin(2 * phase));
    }
    return s;
}

// Scales to the given peak and softens the first and last milliseconds against clicks.
void Finish(Signal& s, double peak)
{
    double max = 0;
    for (double x : s)
        max = std::max(max, std::fabs(x));
    const double fadeIn = kRate / 1000.0, fadeOut = kRate / 200.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double edge = std::min({1.0, double(i) / fadeIn, double(s.size() - 1 - i) / fadeOut});
        s[i] = max > 0 ? s[i] / max * peak * edge : 0;
    }
}

void PutLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

bool WriteWave(const std::string& path, const Signal& s)
{
    std::string out = "RIFF";
    uint32_t dataBytes = uint32_t(s.size() * 2);
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);          // PCM
    PutLe(out, 1, 2);          // mono
    PutLe(out, kRate, 4);
    PutLe(out, kRate * 2, 4);  // bytes per second
    PutLe(out, 2, 2);          // bytes per frame
    PutLe(out, 16, 2);         // bits per sample
    out += "data";
    PutLe(out, dataBytes, 4);
    for (double x : s)
        PutLe(out, uint32_t(int32_t(std::lround(std::clamp(x, -1.0, 1.0) * 32767))) & 0xFFFF, 2);

    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && ok;
}

struct Sound {
    const char* file;
    Signal (*make)();
    double peak;
};

const Sound kSounds[] = {
    {"dooropen01.wav", DoorOpen, 0.35}, {"doorslam01.wav", DoorClose, 0.4}, {"click01.wav", Click, 0.35},
    {"ding03.wav", Ding, 0.35},         {"velcro.wav", Velcro, 0.3},         {"tada02.wav", TaDa, 0.4},
    {"boing01.wav", Boing, 0.4},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    for (const Sound& sound : kSounds) {
        Signal s = sound.make();
        Finish(s, sound.peak);
        std::string path = std::string(argv[1]) + "/" + sound.file;
        if (!WriteWave(path, s)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
