/*
 * Draws one card and turns touches on it into the states View and Play, which the registered
 * handlers act on. A press stores the card in selecting with its idle position, a drag clears
 * quickPlay, and both let CheckCardState judge the card's height. The release settles the state in
 * FinalState, tells the handlers and lets the card go. In the dealer draw a press picks a card
 * instead and none of this state is touched.
 */
#include "table_views/GameCard.h"

#include "model/DealerDraw.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/CardArt.h"
#include "table_views/CardLook.h"
#include "table_views/GameCardFollowManager.h"
#include "table_views/ICardTableScene.h"
#include "table_views/IGameCardEventHandler.h"
#include "table_views/IGameSceneDataProvider.h"

namespace pk {
namespace {

bool IsStep(Game::GameStep step) {
    const Game* game = Game::Instance();
    return game && game->gameStep == step;
}

}  // namespace

// Looked up by Index of the suit, so the order here must stay that of the suit's index.
const std::array<std::string, 4> GameCard::suitStr = {
    "<size=60><color='#FF0000'>♥</color></size>",
    "<size=60><color='#BF00FF'>♣</color></size>",
    "<size=60><color='#FF0000'>♦</color></size>",
    "<size=60><color='#BF00FF'>♠</color></size>",
};

// ---- appearance

void GameCard::Bind(CardPtr model) {
    card = std::move(model);
    // A view that was discarded takes touches again once it is bound to a new model. The picture
    // is not refreshed here; that needs UpdateSprite.
    discard = false;
    if (card) GetNode().SetName("card." + std::to_string(card->Id()));
}

void GameCard::AddCardEvtHandler(IGameCardEventHandler* handler) {
    // Handlers are kept as plain pointers and called in the order added, so each must outlive its
    // use here, and one added twice is called twice.
    gameCardEventHandlers.push_back(handler);
}

void GameCard::UpdateSprite() {
    if (!card || !cardImg) return;
    cardImg->SetSprite(card->faceUp ? CardArt::Face(card->Id()) : CardArt::Back());
}

// The two shadows exclude each other here, whereas ShowLieShadow switches the lying one alone.
void GameCard::ShowShadow(bool show) {
    SafeActive(shadowImg.Get(), show);
    SafeActive(lieShadowImg.Get(), !show);
}

void GameCard::ShowLieShadow(bool show) {
    SafeActive(lieShadowImg.Get(), show);
}

void GameCard::SetLieShadowAlpha(float alpha) {
    if (lieShadowImg) lieShadowImg->SetAlpha(alpha);
}

void GameCard::SetHint(bool hint) {
    SafeActive(hintImg.Get(), hint);
}

void GameCard::SetDisableCard(bool isDisable) {
    // Only the tint changes; whether the card takes touches is up to SetInteractable.
    if (cardImg) cardImg->SetTint(isDisable ? CardTints::kDisabled : Color::White());
}

void GameCard::SetInteractable(bool interactable) {
    if (cardImg) cardImg->raycastTarget = interactable;
}

void GameCard::Show(bool show) {
    SafeActive(&GetNode(), show);
}

void GameCard::SetSize(float width, float height) {
    GetNode().SetSize({width, height});
}

void GameCard::SetPos(Vec3 position) {
    GetNode().SetLocalPosition(position);
}

void GameCard::SetRotation(float x, float y, float z) {
    GetNode().SetLocalEulerAngles({x, y, z});
}

void GameCard::SetScale(Vec3 scale) {
    GetNode().SetLocalScale(scale);
}

void GameCard::SetAsFirstSibling() {
    GetNode().SetAsFirstSibling();
}

void GameCard::SetAsLastSibling() {
    GetNode().SetAsLastSibling();
}

void GameCard::ShowStockRemainTxt(int count) {
    if (!stockRemainTxt) return;
    stockRemainTxt->SetText(std::to_string(count));
    // The label's parent is switched, so whatever surrounds the number appears and goes with it.
    SafeActive(stockRemainTxt->GetNode().Parent(), true);
}

void GameCard::HideStockRemainTxt() {
    if (stockRemainTxt) SafeActive(stockRemainTxt->GetNode().Parent(), false);
}

// ---- touch

bool GameCard::IsLegal() const {
    return card && GameRuleCommon::CheckCardCanPlay(*card, Player::Player);
}

bool GameCard::InHumanHand() const {
    const Game* game = Game::Instance();
    // Compares the address of the pile, so a card counts as in hand only while its parent is the
    // human's own pile.
    return card && game && card->Parent() == &game->playerCards[Index(Player::Player)];
}

// Says nothing about whose turn it is; OnPointerUp tests that separately.
bool GameCard::IsPlayable() const {
    return InHumanHand() && IsLegal();
}

void GameCard::OnPointerDown(PointerEvent& event) {
    Game* game = Game::Instance();
    if (!game || !card) return;
    ICardTableScene* scene = ICardTableScene::Instance();
    ICardGuidance* guide = scene ? scene->Guidance() : nullptr;
    // While the spade attack is taught, a press on any card but the target ends here. In the
    // minimum defence it ends only if GuideMinDefend returns true; otherwise it goes on as a
    // normal press.
    if (game->isTutorialDeal_2 && guide) {
        const CardPtr target = scene->GuideTargetCard();
        const bool isTarget = target && target->Id() == card->Id();
        if (guide->GuideSpadeAttacking()) {
            if (!isTarget) return guide->GuideSpadeAttack();
        } else if (guide->GuideMinDefending() && !isTarget && guide->GuideMinDefend()) {
            return;
        }
    }
    if (game->gameStep == Game::GameStep::Dealer) return PressInDealerDraw();
    if (discard) return;
    // CheckCardState reads selecting, quickPlay and cardIdlePos, so all three are set before it
    // runs.
    selecting.Reset(this);
    quickPlay = true;
    cardIdlePos = GetNode().LocalPosition();
    CheckCardState();
    pressPos = event.position;
    for (auto* handler : gameCardEventHandlers) handler->OnSelectChange(this);
}

// The first touch takes the card; in the scripted deal the lesson has already put its card in
// the human's slot, and one touch on that very card goes on.
void GameCard::PressInDealerDraw() {
    // Relies on OnPointerDown having checked both the game and the card.
    Game& game = *Game::Instance();
    ICardTableScene* scene = ICardTableScene::Instance();
    if (scene && scene->Guidance()) scene->Guidance()->HideGuide();
    const CardPtr& taken = game.dealerSelectResult[Index(Player::Player)];
    if (!taken) {
        const auto& row = game.Draw().Row();
        // PickCard wants the place in the row, so the card is searched by id; one that is not in
        // the row does nothing.
        for (int i = 0; i < static_cast<int>(row.size()); ++i)
            if (row[i] && row[i]->Id() == card->Id()) return game.Draw().PickCard(i);
        return;
    }
    // The flag lets the lesson go on once, however often the card is touched afterwards.
    if (game.isTutorialDeal_2 && taken->Id() == card->Id() && !guideSelected) {
        guideSelected = true;
        game.Draw().AfterPlayerSelectedDealerCard();
    }
}

void GameCard::OnDrag(PointerEvent&) {
    if (discard || !card || IsStep(Game::GameStep::Dealer)) return;
    if (GuideBlocksCard(*card)) return;
    // From here on the touch is no longer a tap, so the release is judged by height.
    quickPlay = false;
    CheckCardState();
}

// Until playPos is set, or during a quick press, the card must rise a set distance above its idle
// place and be playable. The height at which it does so becomes the new dividing line. With idle 0
// and a rise of 100, a card seen at 120 turns to Play; back at 110 it is View, although still
// above 100, and at 130 it is Play again.
void GameCard::CheckCardState() {
    GameCard* held = selecting.Get();
    if (!held) return;
    const Vec3 at = held->GetNode().LocalPosition();
    if (!playPos || quickPlay) {
        // The rise is a share of the screen height, converted because the card's position is in
        // the hand's units.
        const float rise = held->HandUnitsForPixels(kPlayRise * static_cast<float>(Screen::Height()));
        if (at.y >= held->cardIdlePos.y + rise && held->IsPlayable()) {
            held->SetState(GameCardState::Play);
            playPos = at;
            if (ICardTableScene* scene = ICardTableScene::Instance()) scene->PlayerCardTween().Kill();
        } else {
            held->SetState(GameCardState::View);
            playPos.reset();
        }
        return;
    }
    held->SetState(at.y < playPos->y ? GameCardState::View : GameCardState::Play);
}

void GameCard::SetState(GameCardState next) {
    // Drags call this again and again, so the follower's blend restarts only on a real switch
    // between View and Play; restarting it each time would hold it at zero.
    const bool flips = (state == GameCardState::View && next == GameCardState::Play) ||
                       (state == GameCardState::Play && next == GameCardState::View);
    if (flips)
        if (auto* follower = GameCardFollowManager::Instance()) follower->lerpT = 0;
    state = next;
}

void GameCard::HandleSelect() {
    playPos.reset();
    for (auto* handler : gameCardEventHandlers) handler->OnSelectChange(selecting.Get());
}

void GameCard::OnPointerUp(PointerEvent& event) {
    if (discard || !card) return;
    if (GuideBlocksCard(*card) && IsStep(Game::GameStep::PlayCard)) return;
    GameCard* held = selecting.Get();
    if (!held) return;
    const Game* game = Game::Instance();
    if (game && game->gameStep == Game::GameStep::PlayCard) {
        // A refused card is explained after a tap or a clear upward move; a drag sideways or down
        // is taken as looking through the hand and gives no hint.
        const bool refused = !held->IsPlayable() || game->currentTurn != Player::Player;
        const bool risen = event.position.y - pressPos.y > kHintRise * PixelsPerDesignUnit();
        if (refused && (quickPlay || risen)) held->ShowWrongCardHint();
    }
    // The handlers must find the final state, so it is settled before they run, and selecting is
    // cleared last so that it still names the card during their calls.
    held->FinalState(event);
    playPos.reset();
    for (auto* handler : gameCardEventHandlers) handler->OnUpWithDrag(held);
    selecting.Reset();
}

void GameCard::FinalState(const PointerEvent& event) {
    // A tap on a playable card plays it without any rise.
    if (quickPlay) {
        if (IsPlayable())
            SetState(GameCardState::Play);
        else
            CheckCardState();
        return;
    }
    // After a drag, the card must have crossed the rise and the finger must still be above that
    // line; then the card's own height decides, as during the drag.
    if (!playPos) return SetState(GameCardState::View);
    const auto finger = PointerInHand(event.position);
    if (!finger || finger->y <= playPos->y) return SetState(GameCardState::View);
    CheckCardState();
}

// Tells the player truthfully which rule refused the card: following the led suit, beating the
// trick's best card within it, or trumping it with a spade.
void GameCard::ShowWrongCardHint() {
    ICardTableScene* scene = ICardTableScene::Instance();
    const Game* game = Game::Instance();
    if (!scene || !game) return;
    if (game->currentTurn != Player::Player) {
        scene->ShowHint(Language("guide_hint_wait" + std::to_string(waitHintIndex)));
        // Goes through the three waiting texts in turn: 0, 1, 2, then 0 again.
        waitHintIndex = (waitHintIndex + 1) % 3;
        return;
    }
    const Suit led = GameRuleCommon::currentSuit;
    bool holdsLed = false;
    for (const auto& held : game->playerCards[Index(Player::Player)]) holdsLed |= held->suit() == led;
    const std::string& symbol = suitStr[Index(led)];
    // With the led suit in hand, a card of another suit broke the duty to follow, and one of the
    // led suit was too low. With none in hand, what remains is the duty to trump.
    if (holdsLed && card->suit() != led)
        scene->ShowHint(LanFormat("guide_hint_follow", symbol));
    else if (holdsLed)
        scene->ShowHint(LanFormat("guide_hint_must_beat", symbol));
    else
        scene->ShowHint(LanFormat("guide_hint_must_trump", symbol));
}

// The result is in the parent's space, the same as the card's local position, so the two heights
// can be compared. It is empty without a parent or when the point cannot be mapped.
std::optional<Vec3> GameCard::PointerInHand(Vec2 screen) const {
    const Node* panel = GetNode().Parent();
    if (!panel) return std::nullopt;
    const auto local = RectUtility::ScreenPointToLocalPoint(*panel, screen, RectUtility::CameraAbove(*panel));
    if (!local) return std::nullopt;
    return Vec3(local->x, local->y, 0);
}

// Measures the distance by mapping two screen points, which takes in the panel's scale and tilt.
// If the press maps to y = 40 and the point 100 pixels above it to y = 90, the answer is 50. When
// either fails, the pixels are returned unchanged.
float GameCard::HandUnitsForPixels(float pixels) const {
    const auto from = PointerInHand(pressPos);
    const auto to = PointerInHand(pressPos + Vec2(0, pixels));
    if (!from || !to) return pixels;
    return to->y - from->y;
}

float GameCard::PixelsPerDesignUnit() const {
    const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
    if (const Canvas* root = canvas ? const_cast<Canvas*>(canvas)->RootCanvas() : nullptr)
        return root->ScaleFactor();
    // Without a canvas the scale is taken from a height of 1080 units, so a screen 2160 pixels
    // high gives 2.
    return static_cast<float>(Screen::Height()) / 1080.0f;
}

}  // namespace pk
