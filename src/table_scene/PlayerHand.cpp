/*
 * Lays out the human's hand and carries a card from the finger to the trick. A press selects a
 * card; a release or a time-out goes through TakeCard, which closes the turn, and
 * PlayerDiscardCard, which takes the card out of the model and starts its flight. Land runs on
 * arrival, settles which card leads the trick and hands control back to the game. Cards and
 * selection live in the game and the scene; the turn flag is the only state held here.
 * ResolveLayout has to run before cards can be placed.
 */
#include "table_scene/PlayerHand.h"

#include <fmt/format.h>

#include "foundation/GameData.h"
#include "foundation/sound/GameAudios.h"
#include "model/DealerDraw.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/tween/Tweens.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableRoles.h"
#include "table_views/CardLook.h"
#include "table_views/GameCard.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {
using Step = Game::GameStep;
constexpr float kSelectedGrowth = 1.2f;

// Membership goes by the address of the human's own card list, so a card that has another parent
// fails, as does a null view or a view without a card.
bool InHand(const Game& game, const GameCard* view) {
    return view && view->card && view->card->Parent() == &game.playerCards[Index(Player::Player)];
}

bool LeftHanded(const Game& game) {
    return GameData::Instance().LeftHand() && !game.isGuideGame;
}
}  // namespace

// Fans the hand out, either at once (dir) or as one joined tween. A layout still running is killed
// first, since two sequences would pull the same cards to different places. Without a resolved
// layout nothing moves, yet onComplete still runs so that its caller goes on.
void PlayerHand::UpdatePlayerCardLayout(std::function<void()> onComplete, bool dir, bool logPos) {
    Game& game = *scene_.game;
    if (scene_.playerCardTween.IsPlaying()) scene_.playerCardTween.Kill();
    if (!scene_.layoutResolve) {
        if (onComplete) onComplete();
        return;
    }
    CardList hand = game.playerCards[Index(Player::Player)];
    Game::SortOnHand(hand);
    const GameLayoutResolve& layout = *scene_.layoutResolve;
    const bool left = LeftHanded(game);
    SequenceHandle seq;
    if (!dir) {
        seq = Tweens::Sequence();
        seq.SetUnscaled();
        // Tied to the kill and not to the last frame, so a layout cut short by the next one still
        // answers its caller.
        seq.OnKill([onComplete] {
            if (onComplete) onComplete();
        });
        scene_.playerCardTween = seq;
    }
    std::string line = "[UpdateHandCard] ";
    const int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) {
        GameCard* view = scene_.GetGameCard(*hand[i]);
        if (!view) continue;
        const bool selected = view == scene_.selectingGameCard;
        const Vec3 pos = layout.GetPlayerCardPos(i, n, selected);
        const Vec3 rot = layout.GetPlayerCardRotate(i, n);
        const float scale = CardLook::PlayerScale();
        if (logPos) line += fmt::format("{}-{}-({}, {}, {}) ", hand[i]->Id(), i, pos.x, pos.y, pos.z);
        if (!selected) view->ShowShadow(true);
        // The card under the finger keeps its place and only comes to the front. It still counts
        // in n, so with 13 cards the other 12 leave its slot open.
        const bool held = GameCard::selecting.Get() == view && GameCard::playPos.has_value();
        if (held) {
            view->SetAsLastSibling();
            continue;
        }
        if (dir) {
            // Sending each card to the back in turn reverses the drawing order: cards 0, 1, 2 are
            // drawn as 2, 1, 0, so card 0 lies on top. In a right-handed fan the last card does.
            if (left)
                view->SetAsFirstSibling();
            else
                view->SetAsLastSibling();
            view->SetPos(pos);
            view->SetRotation(rot.x, rot.y, rot.z);
            view->SetScale(Vec3(scale));
        } else {
            SequenceHandle move =
                view->AdjustPlayerCard(pos, rot, Vec3(selected ? scale * kSelectedGrowth : scale), nullptr);
            if (move) seq.Join(move);
        }
    }
    if (logPos) log::Debug("{}", line);
    if (dir && onComplete) onComplete();
}

void PlayerHand::SortPlayerCard(std::function<void()> onComplete) {
    UpdatePlayerCardLayout(
        [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        },
        true, true);
}

// Needs an existing layout. Without withSeats the avatar positions noted earlier stay as they are,
// and a missing anchor leaves its old value in place.
void PlayerHand::CopyAnchors(bool withSeats) {
    GameLayoutResolve& layout = *scene_.layoutResolve;
    SingleGameSceneUI* ui = scene_.singleGameSceneUI;
    if (!ui) return;
    for (int s = 0; s < 4; ++s) {
        if (ui->stockBgRtf[s]) layout.stockPos[s] = ui->stockBgRtf[s]->LocalPosition();
        if (ui->wasteBgRtf[s]) layout.wastePos[s] = ui->wasteBgRtf[s]->LocalPosition();
        if (!withSeats) continue;
        if (TableAvatar* avatar = scene_.Avatar(Seat(s)))
            layout.playerAvatarPos[s] = avatar->GetNode().LocalPosition();
    }
}

void PlayerHand::ResolveLayout() {
    scene_.layoutResolve = std::make_unique<GameLayoutResolve>();
    GameLayoutResolve& layout = *scene_.layoutResolve;
    layout.Resolve(scene_.layoutInfor);
    layout.leftHand = LeftHanded(*scene_.game);
    CopyAnchors(true);
    layout.cardPanelRtf = scene_.cardPanel.Get();
    layout.settlementPanelRect = scene_.settlementPanelRtf.Get();
    layout.playerCardPanelPlaceHolder = scene_.playerCardPanelPlaceHolder.Get();
}

// Places hands, stock and trick without tweens. The hand is laid as if no card were selected, so
// OnLeftHandEvt follows it with the animated layout to bring the selected card out again.
void PlayerHand::UpdateCardsLayout() {
    Game& game = *scene_.game;
    if (!scene_.layoutResolve) return;
    const GameLayoutResolve& layout = *scene_.layoutResolve;
    const bool left = LeftHanded(game);
    CardList hand = game.playerCards[Index(Player::Player)];
    Game::SortOnHand(hand);
    const int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) {
        GameCard* view = scene_.GetGameCard(*hand[i]);
        if (!view) continue;
        view->SetPos(layout.GetPlayerCardPos(i, n, false));
        const Vec3 rot = layout.GetPlayerCardRotate(i, n);
        view->SetRotation(rot.x, rot.y, rot.z);
        if (left)
            view->SetAsFirstSibling();
        else
            view->SetAsLastSibling();
    }
    for (int s = 0; s < 3; ++s) {
        const auto& seatHand = game.playerCards[s];
        // The position depends on the seat and the size of the hand, not on the card, so an
        // opponent's 13 cards share one spot.
        for (const CardPtr& card : seatHand)
            if (GameCard* view = scene_.GetGameCard(*card))
                view->SetPos(layout.GetOpponentCardPos(s, static_cast<int>(seatHand.size()), Seat(s)));
    }
    for (std::size_t k = 0; k < game.stock.size(); ++k)
        if (GameCard* view = scene_.GetGameCard(*game.stock[k]))
            view->SetPos(layout.GetStockPos(static_cast<int>(k), game.currentDealer));
    // The trick's cards stand on their seats' slots, wherever the anchors now are.
    for (int s = 0; s < 4; ++s)
        if (const CardPtr& card = game.trickCards[s])
            if (GameCard* view = scene_.GetGameCard(*card); view && !view->IsPlayingMove())
                view->SetPos(layout.wastePos[s]);
}

void PlayerHand::DisableAllCards() {
    for (const CardPtr& card : scene_.game->playerCards[Index(Player::Player)])
        if (GameCard* view = scene_.GetGameCard(*card)) view->SetDisableCard(true);
}

void PlayerHand::EnablePlayableCards() {
    DisableAllCards();
    for (const CardPtr& card : scene_.game->playerCards[Index(Player::Player)])
        if (GameRuleCommon::CheckCardCanPlay(*card, Player::Player))
            if (GameCard* view = scene_.GetGameCard(*card)) view->SetDisableCard(false);
}

void PlayerHand::EnableAllCards() {
    for (const CardPtr& card : scene_.game->playerCards[Index(Player::Player)])
        if (GameCard* view = scene_.GetGameCard(*card)) view->SetDisableCard(false);
}

void PlayerHand::PlayerCardsAllHideHint() {
    for (const CardPtr& card : scene_.game->playerCards[Index(Player::Player)])
        if (GameCard* view = scene_.GetGameCard(*card)) view->SetHint(false);
}

void PlayerHand::OnSelectChange(GameCard* src) {
    if (!InHand(*scene_.game, src)) return;
    scene_.selectingGameCard = src;
    UpdatePlayerCardLayout([] {}, false, false);
}

// The turn flag is checked beside the game's own turn and step because it closes the moment a card
// is taken, before the step has changed.
bool PlayerHand::CanPlay(const GameCard* src) const {
    const Game& game = *scene_.game;
    return InHand(game, src) && !src->discard && turnOpen_ && game.PlayerTurn() &&
           game.gameStep == Step::PlayCard;
}

// Plays the released card if allowed, otherwise drops the selection so that the card slides back
// into the fan. A lesson's pointer may turn a card down. A null src passes the lesson test but
// fails in CanPlay, so it ends in the refusing branch.
void PlayerHand::HandleFingerUp(GameCard* src, bool drag) {
    GameGuidance* lessonPointer = GameGuidance::Registered();
    const bool taken = !lessonPointer || !src || !src->card || lessonPointer->TakesPlay(*src->card);
    if (drag && taken && CanPlay(src) && src->state == GameCardState::Play) {
        PlayerCardsAllHideHint();
        scene_.selectingGameCard = src;
        scene_.hintOut = -1;
        TakeCard(*src);
        GameGuidance* guidance = GameGuidance::Registered();
        if (guidance) guidance->HideGuide();
        // The pointer lessons of the scripted deal end with the pointed card.
        if (scene_.game->isTutorialDeal_2 && guidance) guidance->OnHumanPlayed();
    } else {
        scene_.selectingGameCard = nullptr;
    }
    UpdatePlayerCardLayout(nullptr, false, false);
}

// The turn is closed and the view marked before the model hears of the play, so a second release
// or a time-out during the flight cannot play another card.
void PlayerHand::TakeCard(GameCard& view) {
    turnOpen_ = false;
    const CardPtr card = view.card;
    view.discard = true;
    PlayerDiscardCard(card);
}

void PlayerHand::PlayerDiscardCard(const CardPtr& card) {
    Game& game = *scene_.game;
    GameCard::selecting.Reset();
    log::Info("[AI]{}出牌：{}", Index(Player::Player), card->ToString());
    game.TakeFromHand(Player::Player, card);
    scene_.SetCountDownActive(false);
    scene_.isNearTime = false;
    GameCard* view = scene_.GetGameCard(*card);
    // This also silences the timer warning, which OnNearlyOverTime plays as background music.
    GameAudios::StopBgm();
    const Vec3 slot = scene_.TrickSlot(Player::Player);
    // The match may end during the flight; the token then keeps the late arrival from landing a
    // card.
    const MatchToken token = game.CancelToken();
    if (view) {
        view->ShowShadow(false);
        view->PlayerToWaste(slot, [this, token, card] {
            if (!token.IsCancelled()) Land(card);
        });
    }
    game.SetGameStep(Step::Idle);
    // With no view there is no flight, so the card lands at once. It does so after the step
    // change, so that Idle cannot overwrite a step set in the course of landing.
    if (!view) Land(card);
}

// The former leader is noted before LandOnTrick, which may replace it. If a nine led and the
// human's queen takes over, the nine loses its mark; if the new card does not lead, its own mark
// is cleared. On an empty trick there is no former leader to unmark.
void PlayerHand::Land(const CardPtr& card) {
    Game& game = *scene_.game;
    const CardPtr previousBest = game.trickBiggestCard;
    const bool best = game.LandOnTrick(Player::Player, card);
    if (!best) {
        if (GameCard* view = scene_.GetGameCard(*card)) view->SetIsBiggest(false);
    } else if (previousBest) {
        if (GameCard* view = scene_.GetGameCard(*previousBest)) view->SetIsBiggest(false);
    }
    game.Played(Player::Player);
    EnableAllCards();
}

// The first legal card is the fallback, but a legal card still under the finger goes before it:
// with A, B and C legal and C held, C is played. A held card that is not legal is passed over. In
// the dealer step the time-out goes to the draw, and in other steps nothing happens.
void PlayerHand::OnOverTime() {
    Game& game = *scene_.game;
    if (game.gameStep == Step::PlayCard) {
        if (!game.PlayerTurn() || !turnOpen_) return;
        const CardList legal = GameRuleCommon::CardPlayable(game, Player::Player);
        if (legal.empty()) return;
        CardPtr chosen = legal.front();
        GameCard* held = GameCard::selecting.Get();
        bool fromHeld = false;
        if (held && held->card)
            for (const CardPtr& card : legal)
                if (card->Id() == held->card->Id()) chosen = card, fromHeld = true;
        if (fromHeld)
            log::Info("[OverTime]选中出牌");
        else
            log::Info("[OverTime]最左出牌");
        GameCard* view = scene_.GetGameCard(*chosen);
        if (!view) return;
        TakeCard(*view);
        UpdatePlayerCardLayout(nullptr, false, false);
        return;
    }
    if (game.gameStep == Step::Dealer) {
        if (GameGuidance* guidance = GameGuidance::Registered()) guidance->HideGuide();
        game.Draw().OnPickTimeout();
    }
}

void PlayerHand::OnNearlyOverTime() {
    if (scene_.game->gameStep != Step::PlayCard) return;
    scene_.isNearTime = true;
    if (GameData::Instance().SoundEffect()) {
        log::Debug("播放倒计时音效");
        GameAudios::PlayBgm(GameAudios::kTimerWarning);
    }
}

// The flag and the anchors must be fresh before the cards are placed; the seat positions are kept.
void PlayerHand::OnLeftHandEvt(const LeftHandEvt&) {
    if (!scene_.layoutResolve) return;
    scene_.layoutResolve->leftHand = LeftHanded(*scene_.game);
    CopyAnchors(false);
    UpdateCardsLayout();
    UpdatePlayerCardLayout(nullptr, false, false);
}

void PlayerHand::OnClickToPlayEvt(const ClickToPlayEvt&) {
    if (GameData::Instance().ClickToPlay()) return;
    scene_.selectingGameCard = nullptr;
    UpdatePlayerCardLayout(nullptr, false, false);
}

// The count belongs to the pile's top card, so it leaves the moving card and appears on the new
// top: with 51 cards in the stock it reads 51. An empty stock shows none.
void PlayerHand::OnCardMove(GameCard* card, Vec3, TweenHandle) {
    if (card) card->HideStockRemainTxt();
    if (CardPtr top = scene_.game->StockTop())
        if (GameCard* view = scene_.GetGameCard(*top))
            view->ShowStockRemainTxt(static_cast<int>(scene_.game->stock.size()));
}

}  // namespace pk
