// The game's sound effects. Everything musical is in D major, so that phrases never clash with
// the music; card sounds are filtered noise, coins are bells.
#include "Clips.h"

#include <cmath>

namespace synth {
namespace {

// D major scale degrees around D5, as MIDI notes.
constexpr int D4 = 62, E4 = 64, Fs4 = 66, G4 = 67, A4 = 69, B4 = 71, Cs5 = 73, D5 = 74, E5 = 76, Fs5 = 78,
              A5 = 81, B5 = 83, D6 = 86, Fs6 = 90, A6 = 93;

// The order matters. The reverb adds sound, so the level is set after it, and the trimming makes a
// new end, so the fades come last to smooth it. A reverb of 0 skips that step. Loops don't come
// through here, because fades at the edges would be heard as a dip at the seam.
Buffer Finish(Buffer sound, float rmsDb, float reverb = 0.18f, float room = 0.35f) {
    if (reverb > 0) Reverb(sound, reverb, room);
    Normalise(sound, rmsDb);
    TrimTail(sound);
    FadeEdges(sound, 0.001, 0.03);
    return sound;
}

Buffer CardPlay() {
    // A card landing on felt: a soft low thump and a papery slap.
    Buffer out(0.22);
    // The first argument is the seed of the noise. Fixed seeds give the same sound on every run,
    // and different ones keep the two layers from being the same noise twice.
    out.Mix(NoiseBurst(11, 0.2, 300, 4200, 0.0015, 0.028), 0, 1.0f);
    out.Mix(NoiseBurst(12, 0.2, 80, 600, 0.002, 0.04), 0, 0.7f);
    return Finish(out, -17, 0.08f, 0.2f);
}

Buffer CardDeal() {
    Buffer out = Whoosh(21, 0.16, 1800, 5200);
    out.Mix(NoiseBurst(22, 0.08, 900, 6000, 0.001, 0.012), 0.12, 0.6f);
    return Finish(out, -20, 0.05f, 0.2f);
}

Buffer CardFlip() {
    Buffer out(0.2);
    // The whoosh falls from 2500 to 900, and the snap of the card arrives at 0.1 s, just before it
    // ends.
    out.Mix(Whoosh(31, 0.12, 2500, 900), 0, 0.8f);
    out.Mix(NoiseBurst(32, 0.08, 1200, 7000, 0.0008, 0.01), 0.1, 0.9f);
    return Finish(out, -19, 0.08f, 0.2f);
}

Buffer Shuffle() {
    // A riffle: many small flicks that speed up, then the deck squared with a tap.
    Buffer out(1.05);
    double at = 0.02;
    for (int i = 0; i < 34; ++i) {
        // The gap shrinks from 32 ms to 15.5 ms over the 34 flicks. Together the gaps take about
        // 0.81 s, so the closing tap starts near 0.89 s and its 0.15 s still fit into the 1.05 s
        // buffer. More flicks or wider gaps need a longer one.
        const double gap = 0.032 - 0.0005 * i;
        // Each flick has its own seed, and its level steps through 0.55 to 0.59, so the riffle
        // doesn't sound like one sample repeated.
        out.Mix(NoiseBurst(100 + i, 0.03, 1500, 7500, 0.0008, 0.006), at, 0.55f + 0.01f * (i % 5),
                std::sin(i * 0.7f) * 0.25f);
        at += gap;
    }
    out.Mix(NoiseBurst(140, 0.15, 120, 1500, 0.002, 0.03), at + 0.06, 0.9f);
    return Finish(out, -20, 0.1f, 0.25f);
}

Buffer HandReveal() {
    Buffer out(0.65);
    // Thirteen flicks, one for each card of a hand, start between 0.02 s and 0.44 s. Their last
    // argument goes from -0.75 to 0.75 with 0 at the seventh. The bell follows the last flick at
    // 0.47 s.
    for (int i = 0; i < 13; ++i)
        out.Mix(NoiseBurst(200 + i, 0.04, 1800, 8000, 0.0006, 0.007), 0.02 + i * 0.035, 0.7f, (i - 6) / 8.0f);
    out.Mix(Bell(NoteHz(A5), 0.5, 0.4f), 0.47, 0.18f);
    return Finish(out, -21, 0.12f, 0.3f);
}

Buffer TrickCollect() {
    Buffer out(0.5);
    out.Mix(Whoosh(41, 0.38, 700, 2600), 0, 0.9f);
    // Four flicks for the four cards of a trick, 50 ms apart, under the rising whoosh.
    for (int i = 0; i < 4; ++i)
        out.Mix(NoiseBurst(42 + i, 0.04, 1400, 6500, 0.0008, 0.008), 0.06 + i * 0.05, 0.45f);
    return Finish(out, -21, 0.1f, 0.3f);
}

// The two directions mirror each other: opening sweeps from 500 up to 2400 with a high note after
// the start, closing sweeps back down with a lower note almost at once.
Buffer PanelWhoosh(bool opening) {
    Buffer out(0.42);
    out.Mix(Whoosh(opening ? 51 : 52, 0.3, opening ? 500 : 2400, opening ? 2400 : 500), 0, 0.8f);
    out.Mix(SoftKey(NoteHz(opening ? A5 : Fs5), 0.35, 0.05), opening ? 0.16 : 0.02, 0.22f);
    return Finish(out, -23, 0.2f, 0.35f);
}

Buffer PageTurn() {
    Buffer out = Whoosh(61, 0.24, 900, 3200);
    out.Mix(NoiseBurst(62, 0.05, 1500, 6000, 0.001, 0.01), 0.18, 0.4f);
    return Finish(out, -22, 0.1f, 0.25f);
}

Buffer Pop(double hz, std::uint32_t seed) {
    // A bubble: a quick downward-then-up blip with a little air.
    Buffer out = Render(0.16, [=](double t) {
        // The factor starts at 1.6 and decays towards 1. Because f is multiplied by t rather than
        // summed over time, the pitch heard falls from 1.6 times hz to about 0.92 times at 33 ms
        // and then climbs back to hz. That is the dip and rise of the bubble.
        const double f = hz * (1.0 + 0.6 * std::exp(-t * 60));
        return static_cast<float>(std::sin(kTau * f * t) * PluckEnvelope(t, 0.002, 0.03) * 0.8);
    });
    out.Mix(NoiseBurst(seed, 0.03, 2000, 8000, 0.0005, 0.004), 0, 0.2f);
    // Returned without Finish(), so that callers can add layers and the reverb and level are
    // applied just once.
    return out;
}

Buffer BidPanelOpen() {
    Buffer out(0.6);
    out.Mix(Pop(NoteHz(D5), 71), 0, 0.7f);
    out.Mix(SoftKey(NoteHz(A5), 0.5, 0.1), 0.07, 0.35f);
    return Finish(out, -21, 0.2f, 0.35f);
}

Buffer SpeechBubble() {
    return Finish(Pop(NoteHz(Fs5), 72), -22, 0.12f, 0.3f);
}

// Both answers are levelled to -21, so a refusal is told by its pitch and shape and not by being
// louder.
Buffer Tap(bool allowed) {
    if (allowed) {
        Buffer out(0.25);
        out.Mix(Click(81, NoteHz(D6), 0.05), 0, 0.8f);
        out.Mix(Bell(NoteHz(A5), 0.2, 0.3f), 0, 0.25f);
        return Finish(out, -21, 0.08f, 0.2f);
    }
    // Refused: low and short, never harsh.
    Buffer out = Render(0.18, [](double t) {
        // As f is multiplied by t, the pitch heard falls twice as fast as f: from 150 Hz to about
        // 136 Hz over the 0.18 s.
        const double f = 150 - 40 * t;
        return static_cast<float>(std::sin(kTau * f * t) * PluckEnvelope(t, 0.002, 0.05) * 0.9);
    });
    out.Mix(NoiseBurst(82, 0.06, 100, 900, 0.001, 0.015), 0, 0.4f);
    return Finish(out, -21, 0.05f, 0.2f);
}

Buffer ToggleSwitch() {
    Buffer out(0.2);
    // Two clicks 55 ms apart, the second lower and softer, like a switch going over and settling.
    out.Mix(Click(91, 2200, 0.04), 0, 0.8f);
    out.Mix(Click(92, 1600, 0.04), 0.055, 0.6f);
    return Finish(out, -22, 0.06f, 0.2f);
}

Buffer ScoreLine() {
    Buffer out(0.3);
    out.Mix(SoftKey(NoteHz(D6), 0.25, 0.04), 0, 0.6f);
    out.Mix(NoiseBurst(93, 0.04, 2000, 7000, 0.0006, 0.006), 0, 0.25f);
    return Finish(out, -23, 0.15f, 0.3f);
}

Buffer CoinSingle() {
    Buffer out(0.7);
    out.Mix(Bell(NoteHz(A6), 0.65, 0.8f), 0, 0.8f);
    out.Mix(Bell(NoteHz(Fs6), 0.5, 0.5f), 0.035, 0.35f);
    return Finish(out, -21, 0.15f, 0.3f);
}

Buffer CoinsCollect() {
    // A shower of coins: bells of the D major chord tumbling in.
    static constexpr int kNotes[] = {D6, A5, Fs6, D6, A6, Fs6, A5, D6, A6, Fs6, D6, A6};
    Buffer out(1.3);
    // The bells start 45 ms apart, shifted by at most 10 ms either way, so the shower is uneven
    // but the notes keep their order. The count of 12 must match the array above.
    for (int i = 0; i < 12; ++i)
        out.Mix(Bell(NoteHz(kNotes[i]), 0.7, 0.7f), 0.03 + i * 0.045 + 0.01 * std::sin(i * 1.3), 0.5f,
                std::sin(i * 2.1f) * 0.5f);
    for (int i = 0; i < 8; ++i)
        out.Mix(NoiseBurst(300 + i, 0.03, 3000, 10000, 0.0005, 0.005), 0.05 + i * 0.06, 0.12f);
    return Finish(out, -19, 0.2f, 0.35f);
}

// A note of a phrase: its MIDI number, then its start and how long it is held, both in seconds.
struct Note {
    int midi;
    double at, length;
};

// Plays the notes on soft keys, each ringing 0.8 s beyond its length, and doubles them with quiet
// bells an octave up if asked. The result is raw, so callers add pads and then call Finish(). In
// RoundWin() the last note starts at 0.42 s and ends its ring at 1.82 s, inside the 1.9 s given.
Buffer Phrase(const std::vector<Note>& notes, double seconds, bool bells) {
    Buffer out(seconds);
    for (const Note& n : notes) {
        out.Mix(SoftKey(NoteHz(n.midi), n.length + 0.8, n.length), n.at, 0.5f);
        if (bells) out.Mix(Bell(NoteHz(n.midi + 12), n.length + 0.6, 0.5f), n.at, 0.16f);
    }
    return out;
}

Buffer RoundWin() {
    Buffer out = Phrase({{D5, 0, 0.14}, {Fs5, 0.14, 0.14}, {A5, 0.28, 0.14}, {D6, 0.42, 0.6}}, 1.9, true);
    // The pads enter at 0.42 s, together with the top note of the phrase.
    out.Mix(WarmPad(NoteHz(D4), 1.9, 1.0), 0.42, 0.35f);
    out.Mix(WarmPad(NoteHz(A4), 1.9, 1.0), 0.42, 0.3f);
    return Finish(out, -18, 0.25f, 0.45f);
}

Buffer GameWin() {
    Buffer out = Phrase({{A4, 0, 0.12},
                         {D5, 0.12, 0.12},
                         {Fs5, 0.24, 0.12},
                         {A5, 0.36, 0.24},
                         {Fs5, 0.6, 0.12},
                         {A5, 0.72, 0.12},
                         {D6, 0.84, 0.9}},
                        2.6, true);
    for (int midi : {D4, Fs4, A4}) out.Mix(WarmPad(NoteHz(midi), 2.6, 1.4), 0.84, 0.28f);
    // Note 38 is D two octaves below D4. It enters with the pads on the final D6.
    out.Mix(Bass(NoteHz(38), 2.2, 1.2), 0.84, 0.5f);
    return Finish(out, -18, 0.28f, 0.5f);
}

Buffer RoundLose() {
    // Gentle, not mocking: a falling line that settles on the tonic.
    Buffer out = Phrase({{A4, 0, 0.25}, {Fs4, 0.25, 0.25}, {E4, 0.5, 0.25}, {D4, 0.75, 0.9}}, 2.2, false);
    // Note 59 is the B below D4, and D4 - 12 the D an octave down. Both come in just before the
    // last note.
    out.Mix(WarmPad(NoteHz(59), 2.2, 1.1), 0.7, 0.25f);
    out.Mix(WarmPad(NoteHz(D4 - 12), 2.2, 1.1), 0.7, 0.25f);
    return Finish(out, -20, 0.3f, 0.5f);
}

Buffer DailyReward() {
    Buffer out(1.7);
    const int notes[] = {D5, Fs5, A5, D6, Fs6, A6};
    // Six rising bells 70 ms apart, their last argument spread evenly from -0.625 to 0.625.
    for (int i = 0; i < 6; ++i) out.Mix(Bell(NoteHz(notes[i]), 1.0, 0.7f), i * 0.07, 0.45f, (i - 2.5f) / 4);
    for (int midi : {D4, Fs4, A4}) out.Mix(WarmPad(NoteHz(midi), 1.7, 0.8), 0.1, 0.25f);
    return Finish(out, -19, 0.3f, 0.5f);
}

Buffer WheelTick() {
    Buffer out(0.08);
    out.Mix(Click(401, 3200, 0.03), 0, 0.9f);
    out.Mix(NoiseBurst(402, 0.03, 800, 3000, 0.0005, 0.006), 0, 0.4f);
    // A reverb of 0 makes Finish() skip it, so the tick stays short enough to be repeated quickly.
    // WheelSpinLoop() is built from this finished tick.
    return Finish(out, -22, 0.0f, 0.1f);
}

Buffer WheelSpinLoop() {
    // One second of ratchet at an even pace; loops without a seam.
    Buffer out(1.0);
    // Twelve ticks a twelfth of a second apart. The last starts at 11/12 s, so the step to the
    // first tick of the next pass is as long as the others.
    for (int i = 0; i < 12; ++i) out.MixWrapped(WheelTick(), i / 12.0, 0.6f);
    out.MixWrapped(Whoosh(403, 1.0, 600, 900), 0, 0.12f);
    // Only the level is set. Finish() would trim the end and fade the edges, which would break the
    // even pace at the seam.
    Normalise(out, -24);
    return out;
}

Buffer WheelStart() {
    Buffer out(0.8);
    out.Mix(Whoosh(411, 0.7, 300, 3000), 0, 0.8f);
    out.Mix(Click(412, 1800, 0.05), 0, 0.5f);
    return Finish(out, -21, 0.15f, 0.35f);
}

Buffer WheelPrize() {
    // Fs6 - 12 is the same note as Fs5.
    Buffer out = Phrase({{D5, 0, 0.1}, {A5, 0.1, 0.1}, {D6, 0.2, 0.1}, {Fs6 - 12, 0.3, 0.1}, {A5, 0.4, 0.7}},
                        2.0, true);
    // The coin sound is already finished and comes in softer here. The level of the whole is set
    // again below.
    out.Mix(CoinsCollect(), 0.35, 0.4f);
    return Finish(out, -18, 0.25f, 0.45f);
}

Buffer Fireworks() {
    Buffer out(2.4);
    const double times[] = {0.0, 0.45, 0.8, 1.2};
    for (int i = 0; i < 4; ++i) {
        // The bursts alternate between -0.4 and 0.4 in their last argument. The crackle's seeds
        // step by 20 for each burst while only 14 are used, so no two flicks share one.
        out.Mix(NoiseBurst(500 + i, 0.4, 60, 900, 0.002, 0.07), times[i], 0.9f, (i % 2 ? 0.4f : -0.4f));
        // The crackle that follows each burst.
        for (int k = 0; k < 14; ++k)
            out.Mix(NoiseBurst(520 + i * 20 + k, 0.02, 2500, 9000, 0.0004, 0.004),
                    times[i] + 0.12 + k * 0.04 + 0.01 * (k % 3), 0.25f, std::sin(k * 1.7f) * 0.7f);
        // The second and fourth bursts ring five semitones higher, on the D above A6.
        out.Mix(Bell(NoteHz(A6 + (i % 2) * 5), 0.8, 0.9f), times[i] + 0.1, 0.12f);
    }
    return Finish(out, -20, 0.3f, 0.6f);
}

Buffer TimerWarningLoop() {
    // Two seconds: four soft ticks with a quiet low pulse under each pair; loops without a seam.
    Buffer out(2.0);
    for (int i = 0; i < 4; ++i) {
        Buffer tick(0.12);
        // High and low ticks alternate, half a second apart. The first of each pair falls together
        // with the low pulse added below.
        tick.Mix(Click(600 + i, i % 2 ? 1800 : 2400, 0.06), 0, 0.7f);
        out.MixWrapped(tick, i * 0.5, 0.8f);
    }
    for (int i = 0; i < 2; ++i) out.MixWrapped(Bass(NoteHz(50), 0.6, 0.15), i * 1.0, 0.35f);
    // Reverb and level are applied directly, since Finish() would trim and fade the loop. The last
    // argument, true, is passed only here.
    Reverb(out, 0.12f, 0.3f, true);
    Normalise(out, -24);
    return out;
}

}  // namespace

// Makes every sound of the game in turn and pairs it with its key, its file name and whether it
// loops. The key and the file name are separate names and need not agree: "round_win.mp3" goes
// with "match_won.ogg". Change one without touching the other.
std::vector<Clip> MakeAllClips() {
    std::vector<Clip> clips;
    // Takes its arguments by value and moves them on, so the large sound buffers aren't copied
    // into the list.
    auto add = [&](std::string key, std::string file, bool loop, Buffer sound) {
        clips.push_back({std::move(key), std::move(file), loop, std::move(sound)});
    };
    // Three entries loop: the music, the turn timer's warning and the spinning wheel. The two
    // loops made here are built without Finish(), so a new loop has to be built the same way
    // before it is passed with true.
    add("bgm.mp3", "music_evening.ogg", true, MakeMusicLoop());
    add("倒计时(缓慢).mp3", "turn_timer_warning.ogg", true, TimerWarningLoop());
    add("_发牌区洗牌3.mp3", "deck_shuffle.ogg", false, Shuffle());
    add("_开局发一张牌1.wav", "card_deal.ogg", false, CardDeal());
    add("_窗口_侧边栏开启.mp3", "panel_open.ogg", false, PanelWhoosh(true));
    add("_窗口_侧边栏关闭.mp3", "panel_close.ogg", false, PanelWhoosh(false));
    add("_收集金币.wav", "coins_collect.ogg", false, CoinsCollect());
    add("game_win.mp3", "game_win.ogg", false, GameWin());
    add("round_lose.mp3", "match_lost.ogg", false, RoundLose());
    add("round_win.mp3", "match_won.ogg", false, RoundWin());
    add("bid叫分框弹出.mp3", "bid_panel_open.ogg", false, BidPanelOpen());
    add("Bid气泡弹出.mp3", "speech_bubble.ogg", false, SpeechBubble());
    add("竞品出牌.mp3", "card_play.ogg", false, CardPlay());
    add("点击可以选取的bid按钮.mp3", "bid_tap.ogg", false, Tap(true));
    add("点击不可选取的bid按钮.mp3", "bid_tap_refused.ogg", false, Tap(false));
    add("翻牌-选庄家.mp3", "card_flip.ogg", false, CardFlip());
    add("金币收集(一颗).mp3", "coin_single.ogg", false, CoinSingle());
    add("牌背统一翻到牌面.mp3", "hand_reveal.ogg", false, HandReveal());
    add("切换单双模式.mp3", "toggle_switch.ogg", false, ToggleSwitch());
    add("收牌-1.mp3", "trick_collect.ogg", false, TrickCollect());
    add("游戏首页翻页按钮点击.mp3", "page_turn.ogg", false, PageTurn());
    add("每日奖励打开音效_缩混.mp3", "daily_reward.ogg", false, DailyReward());
    add("小局结算逐条出现音效.mp3", "score_line.ogg", false, ScoreLine());
    add("spin-background.mp3", "wheel_spin_loop.ogg", true, WheelSpinLoop());
    add("spin-onetime.mp3", "wheel_tick.ogg", false, WheelTick());
    add("spin-start.mp3", "wheel_start.ogg", false, WheelStart());
    add("spin-reward.mp3", "wheel_prize.ogg", false, WheelPrize());
    add("礼花.mp3", "fireworks.ogg", false, Fireworks());
    return clips;
}

}  // namespace synth
