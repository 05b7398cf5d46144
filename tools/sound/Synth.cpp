/*
 * Synthesises the sounds from arithmetic alone: oscillators, seeded noise, filters and envelopes
 * fill stereo buffers at the rate kRate. Each instrument function returns a buffer of its own,
 * which a caller places in a larger one with Mix or MixWrapped. Reverb, fades, trimming and level
 * setting then work on a buffer in place. Normalise belongs after Reverb, since the reverb changes
 * both loudness and peaks.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

// The length is cut down to whole frames, and a negative duration gives an empty buffer. The right
// channel takes its size from the left, so left has to be declared before right in the class. The
// other methods rely on both channels being equally long.
Buffer::Buffer(double seconds)
    : left(static_cast<std::size_t>(std::max(0.0, seconds) * kRate), 0.0f), right(left.size(), 0.0f) {}

void Buffer::Mix(const Buffer& other, double atSeconds, float gain, float pan) {
    const auto start = static_cast<long long>(atSeconds * kRate);
    // A voice that rings past the end lengthens the buffer rather than being cut off.
    const auto needed = start + static_cast<long long>(other.Frames());
    if (needed > static_cast<long long>(Frames())) {
        left.resize(static_cast<std::size_t>(needed), 0.0f);
        right.resize(static_cast<std::size_t>(needed), 0.0f);
    }
    // Equal-power panning: the squares of the two gains add up to gain squared, so a voice keeps
    // its power wherever it sits. Pan runs from -1 (left only) to 1 (right only), and 0 gives each
    // side about 0.707 of the gain. Beyond that range a square root would be taken of a negative
    // number.
    const float gl = gain * std::sqrt(0.5f * (1 - pan)), gr = gain * std::sqrt(0.5f * (1 + pan));
    for (std::size_t i = 0; i < other.Frames(); ++i) {
        const long long at = start + static_cast<long long>(i);
        // A negative start time is allowed, and the frames that fall before the start of the
        // buffer are dropped.
        if (at < 0 || at >= static_cast<long long>(Frames())) continue;
        left[at] += other.left[i] * gl;
        right[at] += other.right[i] * gr;
    }
}

// Adds a voice without changing the buffer's length: what runs past the end continues at the
// start, which makes a loop seamless. A voice longer than the buffer overlaps itself.
void Buffer::MixWrapped(const Buffer& other, double atSeconds, float gain, float pan) {
    const auto n = static_cast<long long>(Frames());
    if (n == 0) return;
    const auto start = static_cast<long long>(atSeconds * kRate);
    const float gl = gain * std::sqrt(0.5f * (1 - pan)), gr = gain * std::sqrt(0.5f * (1 + pan));
    for (std::size_t i = 0; i < other.Frames(); ++i) {
        // The remainder of a negative number is negative in C++, so n is added and the remainder
        // taken again. With n = 100, position -5 becomes 95 and position 103 becomes 3.
        const long long at = ((start + static_cast<long long>(i)) % n + n) % n;
        left[at] += other.left[i] * gl;
        right[at] += other.right[i] * gr;
    }
}

void Buffer::Scale(float gain) {
    for (auto& s : left) s *= gain;
    for (auto& s : right) s *= gain;
}

float Buffer::Peak() const {
    float peak = 0;
    for (std::size_t i = 0; i < Frames(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    return peak;
}

// Averages over both channels together, hence twice the frame count in the divisor. The early
// return keeps an empty buffer from dividing by zero.
float Buffer::Rms() const {
    if (Frames() == 0) return 0;
    double sum = 0;
    for (std::size_t i = 0; i < Frames(); ++i) sum += left[i] * left[i] + right[i] * right[i];
    return static_cast<float>(std::sqrt(sum / (2.0 * Frames())));
}

// Steps the generator and maps its 32 bits to the range -1 to 1. The same seed gives the same
// samples, so sounds can be reproduced. The state has to be nonzero, since shifts and
// exclusive-ors would leave zero at zero forever.
float Noise::Next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

Biquad Biquad::LowPass(double hz, double q) {
    Biquad f;
    f.SetLowPass(hz, q);
    return f;
}

Biquad Biquad::HighPass(double hz, double q) {
    const double w = kTau * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad f;
    f.Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return f;
}

Biquad Biquad::BandPass(double hz, double q) {
    Biquad f;
    f.SetBandPass(hz, q);
    return f;
}

// Replaces only the coefficients and leaves the filter's past samples alone, so it can be called
// while sound is running. The frequency should stay between 0 and half of kRate, and q above 0.
void Biquad::SetLowPass(double hz, double q) {
    const double w = kTau * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// This form has a gain of 1 at the centre frequency whatever q is, so a sweep doesn't change level
// through the filter's tuning.
void Biquad::SetBandPass(double hz, double q) {
    const double w = kTau * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Divides everything by a0 once, so that Process needs neither a division nor an a0 term for each
// sample.
void Biquad::Set(double nb0, double nb1, double nb2, double a0, double na1, double na2) {
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
}

// The output depends on the last two inputs and outputs, so samples have to come in time order and
// each signal needs its own filter. The older value is moved along before the newer one is
// overwritten.
float Biquad::Process(float x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}

// Gives the envelope level at time t. Hold is the moment of release counted from the start of the
// note, not the length of the sustain, so a release can begin during the attack or decay.
float Adsr(double t, double attack, double decay, float sustain, double release, double hold) {
    if (t < 0) return 0;
    float level;
    // Each ramp divides by its own length only when t lies inside it, so an attack or decay of 0
    // is skipped without a division by zero.
    if (t < attack)
        level = static_cast<float>(t / attack);
    else if (t < attack + decay)
        level = 1 - (1 - sustain) * static_cast<float>((t - attack) / decay);
    else
        level = sustain;
    if (t > hold) {
        const double r = (t - hold) / release;
        // Without this return the squared fall below would rise again once r passes 1.
        if (r >= 1) return 0;
        // The level at release start times a smooth fall.
        const double at = std::min(hold, std::max(0.0, hold));
        // The release starts from the level reached at that moment, so an early release doesn't
        // jump. With attack 0.006, decay 0.5, sustain 0.35 and hold 0.1 it starts at about 0.88,
        // and halfway through the release the level is a quarter of that, 0.22.
        const float start = at < attack ? static_cast<float>(at / attack)
                            : at < attack + decay
                                ? 1 - (1 - sustain) * static_cast<float>((at - attack) / decay)
                                : sustain;
        level = start * static_cast<float>((1 - r) * (1 - r));
    }
    return level;
}

// Rises in a straight line, then falls to about 37% in every further decay seconds. It never quite
// reaches zero, so the end of a voice needs a fade or a decay that is short against its length.
float PluckEnvelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

// Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 Hz and 62 about 293.7 Hz.
double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Calls the function once per frame with the time in seconds and puts the result in both channels,
// so voices start out mono and get their place from the pan when mixed. The closing fade is at
// most a quarter of the sound, which leaves very short clicks mostly untouched.
Buffer Render(double seconds, const std::function<float(double)>& sample) {
    Buffer out(seconds);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const float s = sample(static_cast<double>(i) / kRate);
        out.left[i] = s;
        out.right[i] = s;
    }
    // Every voice ends on silence, so that stopping it never clicks.
    FadeEdges(out, 0.0, std::min(0.03, seconds / 4));
    return out;
}

Buffer Bell(double hz, double seconds, float brightness) {
    // Inharmonic partials of a small bell, the higher ones dying faster.
    static constexpr double kRatios[] = {1.0, 2.0, 2.76, 4.07, 5.43};
    static constexpr double kGains[] = {1.0, 0.55, 0.35, 0.18, 0.10};
    static constexpr double kDecays[] = {1.0, 0.6, 0.38, 0.24, 0.16};
    return Render(seconds, [=](double t) {
        double s = 0;
        for (int p = 0; p < 5; ++p) {
            // Brightness scales the overtones but not the fundamental, so 0 leaves a plain sine.
            const double gain = kGains[p] * (p == 0 ? 1.0 : brightness);
            s += gain * std::sin(kTau * hz * kRatios[p] * t) *
                 PluckEnvelope(t, 0.002, seconds * 0.35 * kDecays[p]);
        }
        // At brightness 1 the gains add up to 2.18, and 0.45 keeps even their sum below full
        // scale, at 0.98.
        return static_cast<float>(s * 0.45);
    });
}

Buffer SoftKey(double hz, double seconds, double hold) {
    return Render(seconds, [=](double t) {
        const double env = Adsr(t, 0.006, 0.5, 0.35f, 0.35, hold) * std::exp(-t * 0.8);
        // Phase modulation by a sine an octave up gives the bright strike. Its depth starts at 0.9
        // and dies off quickly, so the tone mellows towards a pure sine.
        const double tine = std::sin(kTau * hz * t + 0.9 * std::exp(-t * 6) * std::sin(kTau * hz * 2 * t));
        const double body = 0.3 * std::sin(kTau * hz * 2 * t) * std::exp(-t * 3);
        return static_cast<float>((tine + body) * env * 0.5);
    });
}

Buffer WarmPad(double hz, double seconds, double hold) {
    Biquad lp = Biquad::LowPass(std::min(4000.0, hz * 5), 0.6);
    Buffer out = Render(seconds, [=](double t) {
        double s = 0;
        // Three slightly detuned copies beat slowly against each other, which gives the pad its
        // movement. At 440 Hz they lie at about 438.2, 440 and 442.2 Hz.
        for (double detune : {-0.004, 0.0, 0.005}) {
            const double f = hz * (1 + detune);
            // A soft saw from a few harmonics.
            for (int k = 1; k <= 6; ++k) s += std::sin(kTau * f * k * t + k * 0.7) / (k * 1.4);
        }
        return static_cast<float>(s * 0.12 * Adsr(t, 0.6, 0.8, 0.8f, 1.2, hold));
    });
    // The filter runs after rendering because it needs the samples in order and changes its own
    // state, which the const copy captured by the lambda couldn't do. Reading only the left
    // channel is enough, as Render made both the same.
    for (std::size_t i = 0; i < out.Frames(); ++i) out.left[i] = out.right[i] = lp.Process(out.left[i]);
    return out;
}

Buffer Bass(double hz, double seconds, double hold) {
    return Render(seconds, [=](double t) {
        const double env = Adsr(t, 0.01, 0.3, 0.7f, 0.25, hold);
        const double s = std::sin(kTau * hz * t) + 0.25 * std::sin(kTau * hz * 2 * t) * std::exp(-t * 4);
        return static_cast<float>(s * env * 0.55);
    });
}

// Karplus-Strong synthesis: a delay line one period long is filled with noise and read round and
// round, losing treble and level on every trip. The period is a whole number of samples, so the
// pitch is slightly rounded, more noticeably for high notes. The seed comes from the pitch, so a
// given note sounds the same every time.
Buffer PluckedString(double hz, double seconds, float brightness) {
    Buffer out(seconds);
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / hz));
    std::vector<float> line(period);
    Noise noise(static_cast<std::uint32_t>(hz * 1000));
    // A soft excitation: filtered noise, so the attack is a pluck and not a click.
    Biquad soften = Biquad::LowPass(std::min(6000.0, hz * 8));
    for (auto& s : line) s = soften.Process(noise.Next());
    float last = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const std::size_t at = i % period;
        const float current = line[at];
        const float next = line[(at + 1) % period];
        // Each cell is averaged with its neighbours, the next one weighted by brightness and the
        // previous one by the rest, and 0.996 makes the string die away. The variable last holds
        // the previous cell's value from before its update.
        line[at] =
            0.996f * (brightness * 0.5f * (current + next) + (1 - brightness) * 0.5f * (current + last));
        last = current;
        out.left[i] = out.right[i] = current * 0.5f;
    }
    FadeEdges(out, 0.003, std::min(0.08, seconds / 3));
    return out;
}

Buffer NoiseBurst(std::uint32_t seed, double seconds, double lowHz, double highHz, double attack,
                  double decay) {
    Noise noise(seed);
    // Two low-passes in a row cut the treble twice as steeply as one.
    Biquad hp = Biquad::HighPass(lowHz), lp = Biquad::LowPass(highHz), lp2 = Biquad::LowPass(highHz);
    Buffer out(seconds);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float s = lp2.Process(lp.Process(hp.Process(noise.Next())));
        out.left[i] = out.right[i] = s * PluckEnvelope(t, attack, decay);
    }
    return out;
}

Buffer Whoosh(std::uint32_t seed, double seconds, double fromHz, double toHz) {
    Noise noise(seed);
    Buffer out(seconds);
    Biquad band = Biquad::BandPass(fromHz, 1.4);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        // The fraction f runs from 0 to just under 1 and drives both sweep and envelope. The sweep
        // is geometric, equal in octaves per second: from 200 to 800 Hz it is at 400 Hz halfway.
        // Both frequencies therefore have to be above zero.
        const double t = static_cast<double>(i) / kRate, f = t / seconds;
        // Retuned every 32 frames; the filter keeps its memory, so the sweep is smooth.
        if (i % 32 == 0) band.SetBandPass(fromHz * std::pow(toHz / fromHz, f), 1.4);
        // Half a sine wave, silent at both ends and loudest in the middle, so no extra fade is
        // needed.
        const float env = static_cast<float>(std::pow(std::sin(kTau * 0.5 * f), 1.5));
        out.left[i] = out.right[i] = band.Process(noise.Next()) * env;
    }
    return out;
}

Buffer Click(std::uint32_t seed, double hz, double seconds) {
    Buffer tone = Render(seconds, [=](double t) {
        return static_cast<float>(std::sin(kTau * hz * t) * PluckEnvelope(t, 0.0008, 0.012) * 0.8);
    });
    // The noise is as long as the tone, so mixing it in at 0 doesn't lengthen the click.
    tone.Mix(NoiseBurst(seed, seconds, 1500, 9000, 0.0005, 0.004), 0, 0.5f);
    return tone;
}

void Reverb(Buffer& buffer, float wet, float roomSize, bool wrap) {
    // Four feedback combs into two all-passes per channel, with slightly different lengths per side.
    static constexpr int kCombs[] = {1557, 1617, 1491, 1422};
    static constexpr int kAllPasses[] = {225, 556};
    const std::size_t n = buffer.Frames();
    if (n == 0) return;
    // Without wrapping, the buffer grows to hold the ringing: a room size of 0.6 adds 1.5 seconds.
    // A loop has to keep its length, so it gets no tail.
    const std::size_t tail = wrap ? 0 : static_cast<std::size_t>(kRate * 2.5 * roomSize);
    const std::size_t total = n + tail;
    const std::size_t passes = wrap ? 2 : 1;  // a loop runs twice so the tail wraps into the start
    // The sides are processed separately with their own delay lengths, which makes the echo wide.
    // At room size 0.6 the first comb is 1868 frames long on the left and 1896 on the right.
    for (int side = 0; side < 2; ++side) {
        std::vector<float>& channel = side == 0 ? buffer.left : buffer.right;
        const std::vector<float> dry = channel;
        std::vector<float> out(total, 0.0f);
        std::vector<std::vector<float>> combs, allPasses;
        for (int c : kCombs)
            combs.emplace_back(static_cast<std::size_t>((c + side * 23) * (0.6 + roomSize)), 0.0f);
        for (int a : kAllPasses) allPasses.emplace_back(static_cast<std::size_t>(a + side * 13), 0.0f);
        std::vector<std::size_t> ci(combs.size(), 0), ai(allPasses.size(), 0);
        std::vector<float> damp(combs.size(), 0.0f);
        // The feedback has to stay below 1 or the echo would never die away. Room size 0.6 gives
        // 0.868, and 1 gives 0.98.
        const float feedback = 0.70f + 0.28f * roomSize;
        // The delay lines aren't cleared between passes. For a loop, the first pass only fills
        // them with the ringing of the end, and the second, which is kept, starts with that
        // ringing in place.
        for (std::size_t pass = 0; pass < passes; ++pass) {
            for (std::size_t i = 0; i < total; ++i) {
                // The input is turned down strongly because the combs pile up many repeats of it
                // and their outputs are summed.
                const float in = (i < n ? dry[i] : 0.0f) * 0.015f;
                float sum = 0;
                for (std::size_t c = 0; c < combs.size(); ++c) {
                    float& cell = combs[c][ci[c]];
                    // A simple low-pass inside the feedback path, so treble dies sooner than bass,
                    // as in a real room.
                    damp[c] = cell * 0.6f + damp[c] * 0.4f;
                    sum += cell;
                    cell = in + damp[c] * feedback;
                    ci[c] = (ci[c] + 1) % combs[c].size();
                }
                for (std::size_t a = 0; a < allPasses.size(); ++a) {
                    float& cell = allPasses[a][ai[a]];
                    // The all-passes smear the comb echoes into a denser sound. The old cell value
                    // has to be read before it is overwritten.
                    const float y = cell - sum;
                    cell = sum + cell * 0.5f;
                    sum = y;
                    ai[a] = (ai[a] + 1) % allPasses[a].size();
                }
                if (pass + 1 == passes) out[i] = sum;
            }
        }
        channel.assign(total, 0.0f);
        for (std::size_t i = 0; i < total; ++i)
            channel[i] = (i < n ? dry[i] : 0.0f) * (1 - wet * 0.5f) + out[i] * wet;
    }
}

// Both lengths are limited to the buffer, and a length of 0 skips its loop, so nothing is divided
// by zero. Where the two fades overlap, their gains multiply.
void FadeEdges(Buffer& buffer, double inSeconds, double outSeconds) {
    const std::size_t n = buffer.Frames();
    const auto in = std::min(n, static_cast<std::size_t>(inSeconds * kRate));
    const auto out = std::min(n, static_cast<std::size_t>(outSeconds * kRate));
    for (std::size_t i = 0; i < in; ++i) {
        const float g = static_cast<float>(i) / in;
        buffer.left[i] *= g;
        buffer.right[i] *= g;
    }
    for (std::size_t i = 0; i < out; ++i) {
        // Counts back from the end, so the very last frame gets gain 0 and the sound ends on exact
        // silence.
        const float g = static_cast<float>(i) / out;
        buffer.left[n - 1 - i] *= g;
        buffer.right[n - 1 - i] *= g;
    }
}

float Loudness(const Buffer& buffer) {
    // The RMS of the loudest 50 ms: short transients and long tails then compare fairly.
    const std::size_t window = kRate / 20;
    // A sound no longer than the window is measured as a whole.
    if (buffer.Frames() <= window) return buffer.Rms();
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        sum += buffer.left[i] * buffer.left[i] + buffer.right[i] * buffer.right[i];
        if (i >= window) {
            const std::size_t j = i - window;
            // Taking out the frame that leaves the window keeps a running sum, so the cost doesn't
            // grow with the window's length.
            sum -= buffer.left[j] * buffer.left[j] + buffer.right[j] * buffer.right[j];
        }
        // Only full windows count; the first is complete at index window - 1.
        if (i + 1 >= window) best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, best) / (2.0 * window)));
}

void Normalise(Buffer& buffer, float loudnessDb, float peakDb) {
    const float loudness = Loudness(buffer);
    // Silence has no level to scale from, and the division below would fail.
    if (loudness <= 0) return;
    // A target of -20 dB is a level of 0.1, so a sound measured at 0.25 is scaled by 0.4.
    buffer.Scale(std::pow(10.0f, loudnessDb / 20) / loudness);
    // Never clip and never distort: a clip whose peaks would pass the ceiling is simply quieter.
    const float ceiling = std::pow(10.0f, peakDb / 20), peak = buffer.Peak();
    if (peak > ceiling) buffer.Scale(ceiling / peak);
}

void TrimTail(Buffer& buffer, float floorDb) {
    const float floor = std::pow(10.0f, floorDb / 20);
    std::size_t end = buffer.Frames();
    // A frame is dropped only when both channels are below the floor, so a sound panned to one
    // side isn't cut short.
    while (end > 0 && std::abs(buffer.left[end - 1]) < floor && std::abs(buffer.right[end - 1]) < floor)
        --end;
    // Keeps 10 ms after the last audible frame, but never more than the buffer had.
    end = std::min(buffer.Frames(), end + kRate / 100);
    buffer.left.resize(end);
    buffer.right.resize(end);
}

}  // namespace synth
