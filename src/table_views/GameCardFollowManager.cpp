#include "table_views/GameCardFollowManager.h"

#include <glm/geometric.hpp>

#include "model/Game.h"
#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/EventSystem.h"
#include "table_views/CardLook.h"
#include "table_views/GameCard.h"
#include "table_views/GameLayoutResolve.h"
#include "table_views/ICardTableScene.h"

namespace pk {
namespace {

bool HumanPlays(const Game& game) {
    return game.gameStep == Game::GameStep::PlayCard && game.currentTurn == Player::Player;
}

Vec3 ScaleTowards(Vec3 from, float to, float t) {
    return Lerp(from, Vec3(to), Clamp01(t));
}

}  // namespace

void GameCardFollowManager::OnFrame() {
    Follow(Time::DeltaTime());
}

void GameCardFollowManager::Follow(float deltaTime) {
    GameCard* held = GameCard::selecting.Get();
    if (!held) return;
    const Game* game = Game::Instance();
    Node* panel = held->GetNode().Parent();
    const bool gateOpen = held->card && !GuideBlocksCard(*held->card);
    const bool mayMove = game && panel && gateOpen && HumanPlays(*game);
    const auto finger = panel ? FingerInHand(*panel) : std::nullopt;
    if (mayMove && finger && held->state == GameCardState::Play && GameCard::playPos)
        return FollowRaised(*held, *finger, deltaTime);
    if (mayMove && finger && held->state == GameCardState::View && held->IsPlayable())
        return FollowHeld(*held, *finger, deltaTime);
    lerpT = 0;
    held->HandleSelect();
    if (!(game && game->isTutorialDeal_2)) UpdateShadow(*held);
}

// Above the play line the card follows the finger and turns to the table the slower, the closer
// the finger stays to where the card was raised; below it the card waits and turns back.
void GameCardFollowManager::FollowRaised(GameCard& held, Vec3 finger, float deltaTime) {
    Node& view = held.GetNode();
    const Vec3 raised = *GameCard::playPos;
    if (finger.y >= raised.y) {
        const float d = glm::length(Vec2(finger) - Vec2(raised));
        lerpT += (d + 1) * deltaTime * kTableTurnRate;
        view.SetLocalPosition({finger.x, finger.y, 0});
        view.SetLocalRotation(Slerp(view.LocalRotation(), QuatFromEuler(CardLook::TableRotation()), lerpT));
        view.SetLocalScale(ScaleTowards(view.LocalScale(), kRaisedScale * CardLook::TableScale(), lerpT));
    } else {
        lerpT += deltaTime;
        TurnTowardsArc(held, CardLook::TableScale());
    }
    UpdateShadow(held);
}

// Once the finger drags, the card is the finger's: the hand's raise on the press would pull it
// back each frame, and a quick flick would end before the card ever reached the play line.
void GameCardFollowManager::FollowHeld(GameCard& held, Vec3 finger, float deltaTime) {
    if (!GameCard::quickPlay) held.adjustTween.Kill();
    held.SetAsLastSibling();
    lerpT += deltaTime;
    held.GetNode().SetLocalPosition({finger.x, finger.y, 0});
    TurnTowardsArc(held, CardLook::TableScale());
}

void GameCardFollowManager::TurnTowardsArc(GameCard& held, float scale) {
    Node& view = held.GetNode();
    const Game* game = Game::Instance();
    const ICardTableScene* scene = ICardTableScene::Instance();
    const GameLayoutResolve* layout = scene ? scene->LayoutResolve() : nullptr;
    if (game && layout && held.card) {
        const auto& hand = game->playerCards[Index(Player::Player)];
        const int total = static_cast<int>(hand.size());
        const Vec3 arc = layout->GetPlayerCardRotate(held.card->IndexInParent(), total);
        view.SetLocalRotation(Slerp(view.LocalRotation(), QuatFromEuler(arc), lerpT));
    }
    view.SetLocalScale(ScaleTowards(view.LocalScale(), scale, lerpT));
}

// A card above the hand's plane casts the raised shadow; one that has sunk to the table lies.
void GameCardFollowManager::UpdateShadow(GameCard& held) {
    held.ShowShadow(held.GetNode().LocalPosition().z <= 0);
}

std::optional<Vec3> GameCardFollowManager::FingerInHand(const Node& panel) {
    const Canvas* canvas = panel.GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->ProjectingCamera() : nullptr;
    const auto local =
        RectUtility::ScreenPointToLocalPoint(panel, EventSystem::Instance().LastPointerPosition(), camera);
    if (!local) return std::nullopt;
    return Vec3(local->x, local->y, 0);
}

}  // namespace pk
