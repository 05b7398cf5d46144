#pragma once
// The driver's `match` and `autoplay`: a whole match played through the real table, the human's
// moves made by taps and drags on his cards, the bid panel and the dialogs.
//
//   match [3|5] [seed N] [bet N] [tap|drag] [redeal] [nine] [pick-timeout] [play-timeout] [undo]
//         [record] [left] [stop-trick K] [stop-at dealer|bid|collect|score|result] [resume]
//   autoplay ...   the same, the human's cards chosen by the bots' tree
//
// `redeal` and `nine` steer the first round's bids to a redeal or an end by nine; the time-outs
// let the dealer pick or one play run out; `undo` and `record` use each boost once; `left` plays
// left-handed; `stop-trick K` returns on the human's turn once K tricks are collected and a card
// lies on the table; `stop-at` returns at that moment (`result`: the result screen is open and its
// payout not begun); `resume` continues the saved match.

namespace pk {

struct MatchDrive {
    static void Register();
};

}  // namespace pk
