/*
 * Builds the pointer's hint rows from a compact table. Row turns each table line and its RowLook
 * into a GuideInfo. Texts are looked up while the vector is built and stored as strings, so a
 * later change of language shows only in rows built anew.
 */
#include "tutorial/GuideRows.h"

#include "foundation/base/GameBehaviour.h"

namespace pk {

namespace {

// The table's designated initialisers must name these fields in this order. A row that leaves
// handTap out does tap, although GuideInfo's own default is false.
struct RowLook {
    Vec2 handOffset{0, 0};
    bool handTap = true;
    GuideTextAnchor textAnchor = GuideTextAnchor::Top;
    Vec2 textOffset{0, 0};
    bool showHand = true;
    bool rectClickable = true;
};

GuideInfo Row(int id, GuideType next, GuideType type, int card, std::string text, RowLook look) {
    GuideInfo row(id, next, type, card, std::move(text));
    // The hand is anchored on the right in every row; showCircle and textWidth have no field in
    // RowLook and keep GuideInfo's defaults, true and 500.
    row.SetHandAnchor(HandDirection::Right, look.handOffset);
    row.SetHandTap(look.handTap);
    row.SetTextAnchor(look.textAnchor, look.textOffset);
    row.showHand = look.showHand;
    row.rectClickable = look.rectClickable;
    return row;
}

// The lesson button's hint stands level with the button, clear of the side menu, so that it names
// that button and covers none of the others.
constexpr Vec2 kBesideMenuButton{550, -90};

std::string Text(const char* key) {
    return GameBehaviour::Language(key);
}

}  // namespace

// The rows of SeeHowToPlay and ScoreChange are never shown; their texts stay as first written.
std::vector<GuideInfo> BuildGuideRows() {
    using T = GuideType;
    using A = GuideTextAnchor;
    // Through the second argument the chain runs Dealer, SelectBid, ConfirmBid, PlayRule, Rewatch;
    // the other rows name None as their next. The vector is not sorted by id: 10006 comes last.
    return {
        Row(0, T::None, T::SeeHowToPlay, -1, "查看游戏说明", {.textOffset = {300, -350}}),
        Row(10000, T::SelectBid, T::Dealer, 40, Text("guide_select_dealer"), {}),
        Row(10001, T::ConfirmBid, T::SelectBid, -1, Text("guide_select_bid"), {}),
        Row(10002, T::PlayRule, T::ConfirmBid, -1, Text("guide_confirm_bid"), {}),
        Row(10004, T::Rewatch, T::PlayRule, 31, Text("guide_play_rule"), {.showHand = false}),
        Row(1, T::None, T::ScoreChange, -1, "You win a trick!,now you can determines the next leading suit",
            {.handOffset = {80, 0}, .handTap = false, .rectClickable = false}),
        Row(11000, T::None, T::SpadeAttack, 43, Text("guide_spade_attack1"),
            {.handOffset = {-40, 0}, .textAnchor = A::Right, .textOffset = {0, 70}}),
        Row(11002, T::None, T::MinDefend, 16, Text("guide_min_defend"),
            {.handOffset = {-40, 0}, .textOffset = {0, 50}}),
        Row(11004, T::None, T::Bid, -1, "", {.handTap = false, .showHand = false}),
        Row(10006, T::None, T::Rewatch, -1, Text("rewatch_guide"),
            {.handTap = false,
             .textAnchor = A::Bottom,
             .textOffset = {kBesideMenuButton.x, kBesideMenuButton.y},
             .showHand = false,
             .rectClickable = false}),
    };
}

}  // namespace pk
