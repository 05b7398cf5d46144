#pragma once
// A small offline synthesiser for the game's sounds: stereo float buffers, oscillators, envelopes,
// filtered noise, bells, a room reverb and loudness tools. Everything is deterministic.

#include <cstdint>
#include <functional>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;
inline constexpr double kTau = 6.283185307179586;

struct Buffer {
    std::vector<float> left, right;

    explicit Buffer(double seconds = 0);
    std::size_t Frames() const { return left.size(); }
    double Seconds() const { return static_cast<double>(Frames()) / kRate; }
    // Adds `other` starting at `atSeconds`, scaled by `gain` and panned (-1 left, +1 right);
    // grows to hold all of it.
    void Mix(const Buffer& other, double atSeconds, float gain = 1, float pan = 0);
    // Like Mix, but wraps what runs past the end back to the start (seamless loops).
    void MixWrapped(const Buffer& other, double atSeconds, float gain = 1, float pan = 0);
    void Scale(float gain);
    float Peak() const;
    float Rms() const;
};

// Deterministic noise, so that a clip is the same on every run.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float Next();  // -1..1

  private:
    std::uint32_t state_;
};

// Second-order filter (RBJ cookbook).
class Biquad {
  public:
    static Biquad LowPass(double hz, double q = 0.707);
    static Biquad HighPass(double hz, double q = 0.707);
    static Biquad BandPass(double hz, double q);
    float Process(float x);
    // New coefficients; the filter's memory stays, so a sweep does not click.
    void SetLowPass(double hz, double q = 0.707);
    void SetBandPass(double hz, double q);

  private:
    void Set(double nb0, double nb1, double nb2, double a0, double na1, double na2);
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Attack-decay-sustain-release, times in seconds; `hold` is how long the note is held.
float Adsr(double t, double attack, double decay, float sustain, double release, double hold);
// A smooth exponential decay after a short attack.
float PluckEnvelope(double t, double attack, double decay);

double NoteHz(int midi);

// A mono voice rendered into both channels: `sample(t)` for t in [0, seconds).
Buffer Render(double seconds, const std::function<float(double)>& sample);

// Tones. Each returns a dry buffer of the given length.
Buffer Bell(double hz, double seconds, float brightness = 1);
Buffer SoftKey(double hz, double seconds, double hold);             // an electric-piano-like tone
Buffer WarmPad(double hz, double seconds, double hold);             // slow attack, detuned, filtered
Buffer Bass(double hz, double seconds, double hold);                // round sine bass with a soft edge
Buffer PluckedString(double hz, double seconds, float brightness);  // Karplus-Strong
// Filtered noise with an envelope: the sound of card paper.
Buffer NoiseBurst(std::uint32_t seed, double seconds, double lowHz, double highHz, double attack,
                  double decay);
// A noise sweep from one centre frequency to another (a whoosh).
Buffer Whoosh(std::uint32_t seed, double seconds, double fromHz, double toHz);
Buffer Click(std::uint32_t seed, double hz, double seconds);

// A plate-like reverb; `wet` 0..1. With `wrap` the tail is folded into the start (for loops).
void Reverb(Buffer& buffer, float wet, float roomSize, bool wrap = false);
// Fades the first and last few milliseconds so that no clip starts or ends with a click.
void FadeEdges(Buffer& buffer, double inSeconds = 0.002, double outSeconds = 0.01);
// The RMS level of the loudest 50 ms.
float Loudness(const Buffer& buffer);
// Scales to a target loudness in dBFS, or lower when the peaks would pass `peakDb`.
void Normalise(Buffer& buffer, float loudnessDb, float peakDb = -1.0f);
// Cuts the silence (below `floorDb`) at the end.
void TrimTail(Buffer& buffer, float floorDb = -66.0f);

}  // namespace synth
