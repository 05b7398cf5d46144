// The evening music: 16 bars at 80 beats a minute (48 s) in D major, pad chords, a soft keyed
// melody, a light arpeggio and a round bass. Everything that rings past the end is folded back to
// the start, so the loop has no seam.
#include <cmath>

#include "Clips.h"

namespace synth {
namespace {

constexpr double kBeat = 0.75;
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 16;

struct Chord {
    int bass;
    int tones[3];
};

// I vi IV V | I vi ii V | IV V iii vi | ii IV V V
constexpr Chord kChords[kBars] = {
    {38, {62, 66, 69}}, {35, {59, 62, 66}}, {31, {59, 62, 67}}, {33, {61, 64, 69}},
    {38, {62, 66, 69}}, {35, {59, 62, 66}}, {40, {59, 64, 67}}, {33, {61, 64, 69}},
    {31, {59, 62, 67}}, {33, {61, 64, 69}}, {42, {61, 66, 69}}, {35, {59, 62, 66}},
    {40, {59, 64, 67}}, {31, {62, 67, 71}}, {33, {61, 64, 69}}, {33, {61, 64, 67}},
};

struct MelodyNote {
    int bar;
    double beat, length;
    int midi;
};

constexpr MelodyNote kMelody[] = {
    {0, 0, 1, 69},  {0, 1, 1, 74},  {0, 2, 1.5, 78}, {0, 3.5, 0.5, 76}, {1, 0, 2, 74},      {1, 2, 1, 71},
    {1, 3, 1, 74},  {2, 0, 1, 71},  {2, 1, 1, 74},   {2, 2, 1.5, 79},   {2, 3.5, 0.5, 78},  {3, 0, 3, 76},
    {3, 3, 1, 73},  {4, 0, 1, 69},  {4, 1, 1, 74},   {4, 2, 1, 78},     {4, 3, 1, 81},      {5, 0, 2, 78},
    {5, 2, 1, 74},  {5, 3, 1, 71},  {6, 0, 1.5, 79}, {6, 1.5, 0.5, 78}, {6, 2, 1, 76},      {6, 3, 1, 71},
    {7, 0, 2, 73},  {7, 2, 2, 76},  {8, 0, 1, 74},   {8, 1, 1, 71},     {8, 2, 1, 67},      {8, 3, 1, 71},
    {9, 0, 1, 73},  {9, 1, 1, 76},  {9, 2, 2, 81},   {10, 0, 1.5, 81},  {10, 1.5, 0.5, 78}, {10, 2, 2, 73},
    {11, 0, 1, 74}, {11, 1, 1, 78}, {11, 2, 2, 83},  {12, 0, 2, 79},    {12, 2, 2, 76},     {13, 0, 1, 74},
    {13, 1, 1, 79}, {13, 2, 1, 78}, {13, 3, 1, 79},  {14, 0, 2, 76},    {14, 2, 1, 73},     {14, 3, 1, 76},
    {15, 0, 3, 69},
};

}  // namespace

Buffer MakeMusicLoop() {
    Buffer loop(kBars * kBar);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar];
        const double start = bar * kBar;
        for (int i = 0; i < 3; ++i)
            loop.MixWrapped(WarmPad(NoteHz(chord.tones[i]), kBar + 1.5, kBar), start, 0.34f, (i - 1) * 0.45f);
        // The bass on beats 1 and 3, the second a fifth up every other bar.
        loop.MixWrapped(Bass(NoteHz(chord.bass), kBeat * 2 + 0.4, kBeat * 1.8), start, 0.75f);
        const int second = bar % 2 ? chord.bass + 7 : chord.bass;
        loop.MixWrapped(Bass(NoteHz(second), kBeat * 2 + 0.4, kBeat * 1.6), start + 2 * kBeat, 0.6f);
        // A quiet arpeggio in eighths, an octave above the pad.
        static constexpr int kPattern[] = {0, 1, 2, 1, 0, 2, 1, 2};
        for (int step = 0; step < 8; ++step) {
            const int midi = chord.tones[kPattern[step]] + 12;
            loop.MixWrapped(PluckedString(NoteHz(midi), 0.9, 0.45f), start + step * kBeat / 2, 0.11f,
                            step % 2 ? 0.35f : -0.35f);
        }
    }
    for (const MelodyNote& note : kMelody) {
        const double at = note.bar * kBar + note.beat * kBeat;
        const double hold = note.length * kBeat * 0.92;
        loop.MixWrapped(SoftKey(NoteHz(note.midi), hold + 1.2, hold), at, 0.42f, 0.1f);
        if (note.length >= 1.5) loop.MixWrapped(Bell(NoteHz(note.midi + 12), 1.6, 0.4f), at, 0.07f, -0.2f);
    }
    Reverb(loop, 0.35f, 0.6f, true);
    Normalise(loop, -20, -1.5f);
    return loop;
}

}  // namespace synth
