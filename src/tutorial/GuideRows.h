#pragma once
// The pointer's hint rows: what each hint points at, what it says, where its hand and text sit,
// and which hint it prepares next. The rows are chained through `nextId`.

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace pk {

enum class GuideType {
    None = 0,
    Pass = 1,
    DrawFromWaste = 2,
    DrawFromStock = 3,
    Sort = 4,
    Discard = 5,
    Gin = 6,
    ClickToPlay = 7,
    SeeHowToPlay = 8,
    Dealer = 9,
    SelectBid = 10,
    ConfirmBid = 11,
    ShowScorePanel = 12,
    PlayFirstCard = 13,
    FollowSuit = 14,
    PlayRule = 15,
    ScoreChange = 16,
    TeamScoreRule = 17,
    SpadeAttack = 18,
    MinDefend = 19,
    Bid = 20,
    AAttack = 21,
    Rewatch = 22,
};

enum class HandDirection { Left = 0, Right = 1 };
enum class GuideTextAnchor { Left = 0, Top = 1, Right = 2, Bottom = 3 };

struct GuideInfo {
    GuideInfo(int id, GuideType next, GuideType type, int card, std::string text)
        : guideId(id), nextId(next), guideType(type), cardId(card), guideText(std::move(text)) {}

    int guideId;
    GuideType nextId;
    GuideType guideType;
    // A card id 1..52; 0 or below: a control chosen by type.
    int cardId;
    std::string guideText;
    HandDirection handAnchor = HandDirection::Right;
    Vec2 handOffset{0, 0};
    bool handTap = false;
    GuideTextAnchor textAnchor = GuideTextAnchor::Top;
    int textWidth = 500;
    Vec2 textOffset{0, 0};
    bool showHand = true;
    bool showCircle = true;
    bool rectClickable = true;

    void SetTextAnchor(GuideTextAnchor anchor, Vec2 offset) {
        textAnchor = anchor;
        textOffset = offset;
    }
    void SetHandAnchor(HandDirection anchor, Vec2 offset) {
        handAnchor = anchor;
        handOffset = offset;
    }
    void SetHandTap(bool tap) { handTap = tap; }
    void SetTextWidth(int width) { textWidth = width; }
    bool HasNext() const { return static_cast<int>(nextId) >= 0; }
};

// The rows in their fixed order, texts read now in the chosen language.
std::vector<GuideInfo> BuildGuideRows();

}  // namespace pk
