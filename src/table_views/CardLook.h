#pragma once
// The scales, angles and durations of the card views, in one place. Scales apply to all three
// axes; angles are Euler degrees; durations are seconds.

#include "platform/core/Math.h"

namespace pk {

struct CardLook {
    // The card theme cohort: the new theme draws cards a little larger. The start-up sets it from
    // the player's cohort; every player has the new theme once the cohort is known.
    static inline bool newTheme = true;

    static constexpr float kTableScaleOld = 0.6f;
    static constexpr float kTableScaleNew = 0.64f;
    static constexpr float kPlayerScaleOld = 0.6f;
    static constexpr float kPlayerScaleNew = 0.64f;
    static constexpr float kOpponentScale = 0.25f;
    // A card lying on the table or in the trick.
    static float TableScale() { return 1.1f * (newTheme ? kTableScaleNew : kTableScaleOld); }
    // A card in the human's hand.
    static float PlayerScale() { return newTheme ? kPlayerScaleNew : kPlayerScaleOld; }

    // The tilt of a card lying on the table, and the table's depth slope.
    static Vec3 TableRotation() { return {38, 0, 0}; }
    static constexpr float kTableDepthAngle = 15.8f;

    // The card view's own size in design units, and the shadow and hint pictures around it.
    static constexpr float kCardWidth = 200;
    static constexpr float kCardHeight = 280;
    static constexpr float kHaloWidth = 240;
    static constexpr float kHaloHeight = 320;
};

struct CardTimings {
    static constexpr float kPlayerToWaste = 0.3f;
    static constexpr float kPlayerToWasteSettle = 0.15f;
    static constexpr float kOpponentToWaste = 0.3f;
    static constexpr float kWasteToOpponent = 0.65f;
    static constexpr float kPlayerCardAdjust = 0.35f;
    static constexpr float kFlip = 0.35f;
    static constexpr float kFlipLead = 0.01f;
    static constexpr float kDealToOpponent = 0.32f;
    static constexpr float kDealToPlayerDrop = 0.26f;
    static constexpr float kDealToPlayerRise = 0.16f;
    static constexpr float kOpenPlayerCards = 0.5f;
    static constexpr float kUndoMove = 0.1f;
    static constexpr float kUndoToHand = 0.5f;
    static constexpr float kFallAppear = 0.3f;
    static constexpr float kMoveLocal = 0.1f;
    static constexpr float kBiggestTint = 0.15f;
    static constexpr float kDisableTint = 0.7f;
    static constexpr float kFrontHintFade = 0.4f;
    static constexpr float kSuitBadgeIn = 0.5f;
    static constexpr float kSuitBadgeOut = 0.2f;
    // The bending flip's sideways swing: out for half the turn, back for the other half.
    static constexpr float kFlipSwing = 0.175f;
};

// The tints of a card image.
struct CardTints {
    static constexpr Color kBeaten = Color::Grey(0.75f);
    static constexpr Color kDisabled = Color::Grey(0.5f);
};

}  // namespace pk
