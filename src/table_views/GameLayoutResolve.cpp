/*
 * Turns card indices and seats into table positions. Resolve stores the design size and card size,
 * from which DesignWidth, Radius and DeltaXY derive the hand's arc in that order. GetPlayerCardPos
 * then shifts the arc offset into the place-holder's space, while GetPlayerCardRotate takes the
 * tilt from the same offset, so position and angle agree. Piles and seats start from the stored
 * anchor points instead.
 */
#include "table_views/GameLayoutResolve.h"

#include <algorithm>
#include <cmath>

#include "model/Game.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "table_views/CardLook.h"
#include "table_views/MatchQuery.h"

namespace pk {
namespace {

float ScreenRatio() {
    // The height is held to at least 1 so that a window of no height cannot divide by zero.
    return static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
}

}  // namespace

GameLayoutResolve::GameLayoutResolve() = default;

void GameLayoutResolve::Resolve(const SingleGameLayoutInfo& layoutInfor) {
    resolvedScreenSize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    targetScreenSize = layoutInfor.targetScreenSize;
    sizeScale = resolvedScreenSize / targetScreenSize;
    scaleFactor = std::max(sizeScale.x, sizeScale.y);
    log::Debug("sizeScale:({}, {})", sizeScale.x, sizeScale.y);
    cardAspect = layoutInfor.cardAspect;
    cardSize = layoutInfor.cardAspect;
}

float GameLayoutResolve::DesignWidth() const {
    return targetScreenSize.y * ScreenRatio();
}

float GameLayoutResolve::Widening(float ratio) {
    const float u = 1 - 1 / (1 + 5 * (ratio - kReferenceRatio));
    return Lerp(1, 1.2f, Clamp01(u));
}

float GameLayoutResolve::Radius(int total) const {
    const float w = DesignWidth();
    const float k = Clamp01(static_cast<float>(total) / 13.0f);
    const float reach = w / kReferenceWidth;
    // The arc drops by this much at a distance w from its top. At w = 1920 a hand of 13 gives 1000
    // and a radius of 1843.2 + 500 = 2343.2; smaller hands curve more tightly. Scaling by reach
    // squared keeps the first term of the radius the same at every width.
    const float sagitta = Lerp(1800, 1000, k) * reach * reach;
    return w * w / (2 * sagitta) + sagitta / 2;
}

Vec2 GameLayoutResolve::DeltaXY(int cardIndex, int total) const {
    const float k = Clamp01(static_cast<float>(total) / 13.0f);
    const float r = Radius(total);
    const float spread = Lerp(0.8f, 0.5f, k);
    float step = cardSize.x * CardLook::PlayerScale() * spread * Widening(ScreenRatio());
    if (leftHand) step = -step;
    // Centres the hand on 0: of 13 cards, index 6 lies at 0 and index 0 six steps to the side. In
    // left-hand mode the negative step reverses the order.
    const float x = (static_cast<float>(cardIndex) - static_cast<float>(total) / 2 + 0.5f) * step;
    // 0 at the arc's top and negative to both sides; the max keeps the root real when x passes the
    // radius.
    const float y = std::sqrt(std::max(0.0f, r * r - x * x)) - r;
    return {x, y};
}

Vec3 GameLayoutResolve::GetPlayerCardPos(int cardIndex, int total, bool) const {
    const Vec2 delta = DeltaXY(cardIndex, total);
    // Without a place-holder the bare arc offset is returned.
    if (!playerCardPanelPlaceHolder) return {delta, 0};
    const Node& holder = *playerCardPanelPlaceHolder;
    const Canvas* canvas = holder.GetComponentInParent<Canvas>();
    const Vec2 anchor{Screen::Width() * 0.5f, Screen::Height() * kHandLift};
    const auto top =
        RectUtility::ScreenPointToLocalPoint(holder, anchor, canvas ? canvas->ProjectingCamera() : nullptr);
    const Vec2 origin = top.value_or(Vec2(0, 0));
    // In the place-holder's own plane, where the screen point was taken: the scene brings the whole
    // hand nearer the camera by the place-holder's depth.
    return {delta.x + origin.x, delta.y + origin.y, 0};
}

Vec3 GameLayoutResolve::GetPlayerCardRotate(int cardIndex, int total) const {
    const float r = Radius(total);
    const float x = DeltaXY(cardIndex, total).x;
    // Zero at the arc's top; x / r = 0.5 gives 60 - 90 = -30 degrees. The clamp keeps acos within
    // its domain.
    const float degrees = std::acos(std::clamp(x / r, -1.0f, 1.0f)) * 180.0f / kPi - 90.0f;
    return {0, 0, degrees};
}

Vec3 GameLayoutResolve::GetStockPos(int cardIndex, Player player) const {
    return stockPos[Index(player)] + Vec3(0, 0.5f * static_cast<float>(cardIndex), 0);
}

Vec3 GameLayoutResolve::GetWastePos(int cardIndex) const {
    return wastePos[Index(Player::Player)] + Vec3(0, 0.5f * static_cast<float>(cardIndex), 0);
}

Vec3 GameLayoutResolve::GetPlayerPos(Player player) const {
    Vec3 p = playerAvatarPos[Index(player)];
    // Counters the tutorial table's scale and drop: (300, 150) becomes (400, 322).
    if (MatchQuery::GuideGame()) p = {p.x / kGuideScale, p.y / kGuideScale + kGuideDrop, p.z};
    return p;
}

Vec3 GameLayoutResolve::GetOpponentCardPos(int, int, Player oppoIndex) const {
    const Vec3 seat = GetPlayerPos(oppoIndex);
    // Depth comes from the stored seat height, not the one adjusted for the tutorial.
    return {seat.x, seat.y, GetTableZ(playerAvatarPos[Index(oppoIndex)].y)};
}

float GameLayoutResolve::GetTableZ(float y) const {
    // Zero at the height of the human's waste pile, growing in proportion to the distance above
    // it.
    return (y - wastePos[Index(Player::Player)].y) * std::tan(CardLook::kTableDepthAngle * kPi / 180.0f);
}

}  // namespace pk
