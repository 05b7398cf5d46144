/*
 * Plays the dealer draw step by step on the scene's card views, hint, timer and seat tokens; the
 * order and pace of the steps come from the caller. LayOutAce has to come first, since it ties
 * each ace to a view, and the later steps look the view up by card and skip a card that has none.
 * MoveDealerToken notes where the token rests before moving it, and ClearDrawCards and Abort bring
 * it back there.
 */
#include "table_scene/DealerDrawView.h"

#include <algorithm>
#include <cmath>

#include "foundation/sound/GameAudios.h"
#include "model/DealerDraw.h"
#include "model/Game.h"
#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "table_scene/SingleGameScene.h"
#include "table_views/CardLook.h"
#include "table_views/CountDownView.h"
#include "table_views/GameCard.h"
#include "table_views/GameHint.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {
// The dealer token appears this far above the dealer's card, settles onto it while it fades in,
// and later goes home to its seat panel.
constexpr float kTokenRise = 20;
constexpr float kTokenSettle = 0.3f;
constexpr float kTokenFade = 0.6f;
constexpr float kTokenHome = 0.35f;
constexpr Vec3 kLeaveTo{800, -250, 0};
}  // namespace

void DealerDrawView::LayOutAce(int index, const CardPtr& card) {
    // An index without a view leaves the card unmapped.
    if (index < 0 || index >= static_cast<int>(scene_.gameCards.size())) return;
    GameCard* view = scene_.gameCards[index];
    scene_.cardToGameCard[card->Id()] = view;
    view->Bind(card);
    // The views are reused, so discard mark, size, tilt, dimming and hint are all set again before
    // the card falls in.
    view->discard = false;
    Node& node = view->GetNode();
    node.SetActive(true);
    if (Node* panel = scene_.cardPanel.Get()) node.SetParent(panel, false);
    const Vec2 size = scene_.layoutResolve ? scene_.layoutResolve->cardSize
                                           : Vec2{CardLook::kCardWidth, CardLook::kCardHeight};
    view->SetSize(size.x, size.y);
    view->SetScale(Vec3(CardLook::TableScale()));
    const Vec3 tilt = CardLook::TableRotation();
    view->SetRotation(tilt.x, tilt.y, tilt.z);
    view->SetDisableCard(false);
    view->SetHint(false);
    view->UpdateSprite();
    view->Show(true);
    // The row is centred on 0: ace 0 lands at x -300, ace 3 at -300 + 3 * 200 = 300.
    view->FallAppear(RowPosition(index));
}

void DealerDrawView::TurnDown(const CardPtr& card) {
    GameCard* view = scene_.GetGameCard(*card);
    if (!view) return;
    card->faceUp = true;  // the flip turns it to the face the model asked for
    view->Flip();
}

void DealerDrawView::Gather(const CardPtr& card) {
    // All cards move to the same point, the middle of the row, so they lie as one stack until
    // Spread gives each its new index.
    if (GameCard* view = scene_.GetGameCard(*card)) view->MoveLocalTo({0, kRowY, 0}, CardTimings::kMoveLocal);
}

void DealerDrawView::Spread(int index, const CardPtr& card) {
    if (GameCard* view = scene_.GetGameCard(*card))
        view->MoveLocalTo(RowPosition(index), CardTimings::kMoveLocal);
}

void DealerDrawView::StartPick(double seconds) {
    scene_.SetCountDownActive(true);
    if (CountDownView* timer = scene_.CountDown())
        timer->PlayerTurn(Player::Player, static_cast<float>(seconds));
    // Taken in game time, the same clock the hint's callback subtracts it from.
    pickStart_ = Time::GameTime();
    GameHint* hint = scene_.gameHint.Get();
    if (!hint) return;
    const std::string text = SingleGameScene::Language("select_dealer_hint");
    hint->ShowHint(
        text, static_cast<float>(seconds),
        [this, hint, text] {
            const int left = DealerDraw::Countdown(Time::GameTime() - pickStart_);
            hint->UpdateHint(text, SingleGameScene::LanFormat("select_dealer_hint_countdown", left));
        },
        {}, SingleGameScene::LanFormat("select_dealer_hint_countdown", 5));
}

void DealerDrawView::EndPick() {
    if (GameHint* hint = scene_.gameHint.Get()) hint->HideHint();
    scene_.SetCountDownActive(false);
}

void DealerDrawView::Reveal(const CardPtr& card) {
    GameCard* view = scene_.GetGameCard(*card);
    if (!view) return;
    // The counterpart of TurnDown: the card is put face down first, so that the flip ends face up.
    card->faceUp = false;
    view->FlipAdv();
}

void DealerDrawView::RevealPlayerCard(const CardPtr& card) {
    Reveal(card);
    GameAudios::Play(kFlipSound, 1);
}

void DealerDrawView::RevealBotCards(const std::array<CardPtr, 4>& slots) {
    // Slot 3 is left alone and an empty slot is skipped; the sound is played once for all the
    // cards, not once per card.
    for (int i = 0; i < 3; ++i)
        if (slots[i]) Reveal(slots[i]);
    GameAudios::Play(kFlipSound, 1);
}

Node* DealerDrawView::Token(Player seat) const {
    TableAvatar* avatar = scene_.Avatar(seat);
    return avatar ? avatar->D.Get() : nullptr;
}

Vec2 DealerDrawView::TokenRest(Player seat, const Node& token) {
    // Only the first call reads the token's position; later ones return the noted value even while
    // the token is away. The first call must therefore come before any move.
    std::optional<Vec2>& rest = tokenRest_[Index(seat)];
    if (!rest) rest = token.AnchoredPosition();
    return *rest;
}

// The card lies on the table's canvas and the token on the seat panel's: the card's place on
// the screen is where the token goes in its own panel.
void DealerDrawView::MoveDealerToken(Player dealer, const CardPtr& card) {
    Node* token = Token(dealer);
    GameCard* view = scene_.GetGameCard(*card);
    Node* panel = token ? token->Parent() : nullptr;
    if (!token || !view || !panel) return;
    const Canvas* cardCanvas = view->GetNode().GetComponentInParent<Canvas>();
    const Canvas* tokenCanvas = panel->GetComponentInParent<Canvas>();
    const Vec2 screen = RectUtility::WorldToScreenPoint(cardCanvas ? cardCanvas->ProjectingCamera() : nullptr,
                                                        view->GetNode().WorldPosition());
    const auto onCard = RectUtility::ScreenPointToLocalPoint(
        *panel, screen, tokenCanvas ? tokenCanvas->ProjectingCamera() : nullptr);
    if (!onCard) return;
    TokenRest(dealer, *token);
    // The anchored position is measured from the anchors, the local point from the pivot.
    const Vec2 target = *onCard + token->AnchoredPosition() - Vec2(token->LocalPosition());
    // Stops the earlier tweens first, or they would go on writing position and alpha over the
    // values set below.
    tokenMove_.Kill();
    tokenFade_.Kill();
    token->SetAnchoredPosition(target + Vec2(0, kTokenRise));
    SingleGameScene::SafeActive(token, true);
    tokenMove_ = Tweens::MoveAnchored(*token, target, kTokenSettle);
    if (Image* image = token->GetComponent<Image>()) {
        image->SetAlpha(0);
        tokenFade_ = Tweens::Fade(*image, 1, kTokenFade);
    }
}

void DealerDrawView::ClearDrawCards(Player dealer) {
    const Game& game = *scene_.game;
    // The leaving cards keep to the depth the layout gives for the height they fly to.
    const float z = scene_.layoutResolve ? scene_.layoutResolve->GetTableZ(kLeaveTo.y) : 0;
    for (const CardPtr& card : game.dealerSelectResult)
        if (card)
            if (GameCard* view = scene_.GetGameCard(*card))
                view->DealToPos({kLeaveTo.x, kLeaveTo.y, z}, nullptr);
    if (Node* token = Token(dealer)) {
        tokenMove_.Kill();
        // For a token that never moved, the noted place is its present one, so this tween leads
        // nowhere.
        tokenMove_ = Tweens::MoveAnchored(*token, TokenRest(dealer, *token), kTokenHome);
    }
}

void DealerDrawView::Abort() {
    tokenMove_.Kill();
    tokenFade_.Kill();
    for (Player seat : kSeats) {
        Node* token = Token(seat);
        // A seat without a noted rest was never moved, so it needs no repair.
        if (!token || !tokenRest_[Index(seat)]) continue;
        token->SetAnchoredPosition(*tokenRest_[Index(seat)]);
        // The fade may have been stopped halfway, which would leave the token half transparent for
        // the next draw.
        if (Image* image = token->GetComponent<Image>()) image->SetAlpha(1);
    }
}

}  // namespace pk
