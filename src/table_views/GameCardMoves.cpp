// The card view's animated changes: the deal, the hand fan, the trick moves, the undo moves, the
// dealer draw's moves and flips, and the tints and overlay fades.
#include "foundation/GameData.h"
#include "model/Game.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "table_views/CardArt.h"
#include "table_views/CardLook.h"
#include "table_views/FlipMesh.h"
#include "table_views/GameCard.h"
#include "table_views/ICardTableScene.h"
#include "table_views/IGameCardEventHandler.h"
#include "table_views/IGameSceneDataProvider.h"
#include "table_views/MatchQuery.h"
#include "table_views/TableAudio.h"

namespace pk {
namespace {

using T = CardTimings;

// Counts both the guide game and the second tutorial deal; without a game the answer is no.
bool InTutorial() {
    const Game* game = Game::Instance();
    return game && (game->isGuideGame || game->isTutorialDeal_2);
}

// Completions are optional, and calling an empty std::function would throw.
void Run(const GameCard::Action& action) {
    if (action) action();
}

// Hooked in at time 0 of a trick move, so it sounds as the card leaves. A card that lands at once
// builds no sequence and stays silent.
void PlayCardSound() {
    TableAudio::Play(TableAudio::kCardPlay, 1);
}

}  // namespace

bool GameCard::AlreadyThere(Vec3 a, Vec3 b) {
    return NearlyEqual(a, b);
}

// The pieces meet at their ends, so the mesh never jumps: 0 at f = 0, -1 at 0.5, 0 at 0.7, 1 at
// 0.8 and 0 at 1. In between it is linear, so f = 0.25 gives -0.5 and f = 0.9 gives 0.5. The
// clamps keep the result within -1 to 1.
float GameCard::FlipBend(float f) {
    if (f <= 0.5f) return -Clamp01(2 * f);
    if (f <= 0.7f) return -1 + Clamp01((f - 0.5f) / 0.2f);
    if (f <= 0.8f) return Clamp01((f - 0.7f) / 0.1f);
    return 1 - Clamp01((f - 0.8f) / 0.2f);
}

// ---- shared steps

void GameCard::AfterNormalMove() {
    // Handlers are told while moveTween still holds the finished move; the handle is emptied after
    // them.
    for (auto* handler : gameCardEventHandlers) handler->OnMoveComplete(this);
    moveTween = {};
}

void GameCard::ReportMove(Vec3 target, TweenHandle tween) {
    for (auto* handler : gameCardEventHandlers) handler->OnCardMove(this, target, tween);
}

// A null panel leaves the card where it is, so callers can pass on the provider's answer
// unchecked.
void GameCard::MoveInto(Node* panel) {
    if (panel && GetNode().Parent() != panel) GetNode().SetParent(panel, true);
}

// Left-handed, each card is drawn below the one before it, so that the fan reads from the right.
void GameCard::SiblingForHand() {
    // The guide game keeps the right-handed order whatever the player's setting.
    if (GameData::Instance().LeftHand() && !MatchQuery::GuideGame())
        SetAsFirstSibling();
    else
        SetAsLastSibling();
}

// The common end of both trick moves, whether the card flew or already lay on its slot. The card
// joins the table panel before anyone is told, so handlers and the completion find it there.
void GameCard::LandInTrick(const Action& completeAction) {
    SetHint(true);
    if (sceneDataProvider) MoveInto(sceneDataProvider->GetTableCardPanel());
    AfterNormalMove();
    Run(completeAction);
}

// ---- the deal

SequenceHandle GameCard::DealToPlayer(Vec3 pos, Vec3 rotation, Action completeAction) {
    // The card leaves through the bottom edge and comes back up as a hand card. The sequence is
    // only returned, not kept in moveTween, so IsPlayingMove does not report it and no handler
    // hears of it; the completion is the one signal.
    TableAudio::Play(TableAudio::kDeal, 1);
    Node& view = GetNode();
    Node* table = sceneDataProvider ? sceneDataProvider->GetTableCardPanel() : nullptr;
    const float h = table ? table->Size().y : 0;
    auto seq = Tweens::Sequence();
    // The drop ends 200 units below the panel's lower edge: a panel 1080 high gives y = -740.
    // Without a panel h is 0 and the card stops at -200.
    seq.Append(Tweens::MoveLocal(view, {pos.x, -0.5f * h - 200, 0}, T::kDealToPlayerDrop))
        .Join(Tweens::Scale(view, 0.7f, T::kDealToPlayerDrop))
        .Join(Tweens::Rotate(view, {90, 0, -180}, T::kDealToPlayerDrop))
        .InsertCallback(T::kDealToPlayerDrop,
                        [this] {
                            // The change of panel and picture falls between drop and rise, when
                            // the card is out of sight and turned edge-on. The rise then runs in
                            // the hand panel, which is the space its target is given in.
                            if (sceneDataProvider) MoveInto(sceneDataProvider->GetPlayerCardPanel());
                            SetAsFirstSibling();
                            UpdateSprite();
                            SiblingForHand();
                        })
        .Append(Tweens::MoveLocal(view, pos, T::kDealToPlayerRise))
        .Join(Tweens::Rotate(view, rotation, T::kDealToPlayerRise))
        .Join(Tweens::Scale(view, CardLook::PlayerScale(), T::kDealToPlayerRise))
        .OnComplete([this, done = std::move(completeAction)] {
            ShowShadow(true);
            Run(done);
        })
        .SetUnscaled()
        .SetOwner(GetLifetime());
    return seq;
}

// The card keeps the back it showed in the pile: a bot's face shows only when it is played.
SequenceHandle GameCard::DealToOpponent(Vec3 pos, Action completeAction, float duration) {
    Node& view = GetNode();
    SetAsLastSibling();
    // A duration of zero or less means the standard one.
    const float d = duration > 0 ? duration : T::kDealToOpponent;
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveLocal(view, pos, d))
        .Join(Tweens::RotateBy(view, {0, 0, -180}, d))
        .Join(Tweens::Scale(view, CardLook::kOpponentScale, d))
        .OnComplete([this, done = std::move(completeAction)] {
            // The view is hidden before the completion runs, so a completion that shows it again
            // has the last word.
            Show(false);
            Run(done);
        })
        .SetUnscaled()
        .SetOwner(GetLifetime());
    return seq;
}

// The first half runs on real time, the second on game time: under a paused game the card waits
// squeezed to no width.
SequenceHandle GameCard::OpenPlayerCards(float duration) {
    Node& view = GetNode();
    // The width is read before the squeeze, because it is the value the second half grows back to.
    // Call this on a card at its full width.
    const float width = view.LocalScale().x;
    auto seq = Tweens::Sequence();
    // The returned handle covers the squeeze alone. With a duration of 0.5 it ends after 0.25
    // seconds, and the widening is a separate tween started from its completion.
    seq.Append(Tweens::ScaleX(view, 0, duration * 0.5f))
        .OnComplete([this, width, duration] {
            Node& node = GetNode();
            Vec3 scale = node.LocalScale();
            node.SetLocalScale({0, scale.y, scale.z});
            // The picture changes at zero width, where the swap cannot be seen.
            UpdateSprite();
            Tweens::ScaleX(node, width, duration * 0.5f).OnComplete([this, width] {
                Vec3 s = GetNode().LocalScale();
                GetNode().SetLocalScale({width, s.y, s.z});
            });
        })
        .SetUnscaled()
        .SetOwner(GetLifetime());
    return seq;
}

// ---- the hand fan

SequenceHandle GameCard::AdjustPlayerCard(Vec3 pos, Vec3 rotation, Vec3 scale, Action completeAction) {
    Node& view = GetNode();
    // Panel and drawing order are set even when no tween follows. The panel must come first, since
    // the position compared below is local to it.
    if (sceneDataProvider) MoveInto(sceneDataProvider->GetPlayerCardPanel());
    SiblingForHand();
    // No tween for a card that is moving or already there, but its completion still runs.
    if (moveTween.IsPlaying()) {
        Run(completeAction);
        return {};
    }
    // The current angles read in 0 to 360, so a slot with a negative angle never counts as reached.
    if (AlreadyThere(view.LocalPosition(), pos) && AlreadyThere(view.LocalEulerAngles(), rotation) &&
        AlreadyThere(view.LocalScale(), scale)) {
        Run(completeAction);
        return {};
    }
    // A newer slot replaces a fan move still under way. Fan moves have their own handle so that
    // the drag follower can stop them without touching a trick move.
    adjustTween.Kill();
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveLocal(view, pos, T::kPlayerCardAdjust))
        .Join(Tweens::Rotate(view, rotation, T::kPlayerCardAdjust))
        .Join(Tweens::Scale(view, scale, T::kPlayerCardAdjust))
        .OnComplete([this, done = std::move(completeAction)] {
            AfterNormalMove();
            Run(done);
        })
        .SetUnscaled()
        .SetOwner(GetLifetime());
    adjustTween = seq;
    return seq;
}

// ---- the trick

SequenceHandle GameCard::PlayerToWaste(Vec3 pos, Action completeAction) {
    ICardTableScene* scene = ICardTableScene::Instance();
    // The old highlights go before this card sets its own on landing, so the newest card in the
    // trick is the one marked.
    if (scene) scene->AllCardsHideHint();
    SetAsLastSibling();
    Node& view = GetNode();
    // A card that already lies on its slot lands at once, so that the trick goes on.
    if (AlreadyThere(view.LocalPosition(), pos)) {
        LandInTrick(completeAction);
        return {};
    }
    ShowShadow(false);
    // In the tutorials the card flies under another parent; landing brings it back to the table
    // panel.
    if (InTutorial() && scene) MoveInto(scene->SpadeBrokenCardParent());
    // Measured after the possible change of parent, as the local height depends on it. Going down,
    // InBack first lifts the card a little and then drops it: from y = 200 to 0 it rises above 200
    // at the start. Going up, OutBack overshoots the slot and comes back. Equal heights count as
    // down.
    const bool down = pos.y <= view.LocalPosition().y;
    auto seq = Tweens::Sequence();
    // The appended settle aims at the x and y already reached, so in effect it holds back the
    // landing for its length. Unlike the deal, trick moves are not set to unscaled time and wait
    // while the game is paused.
    seq.Append(Tweens::MoveLocalX(view, pos.x, T::kPlayerToWaste).SetEase(Ease::Linear))
        .Join(Tweens::MoveLocalY(view, pos.y, T::kPlayerToWaste).SetEase(down ? Ease::InBack : Ease::OutBack))
        .Join(Tweens::MoveLocalZ(view, pos.z, T::kPlayerToWaste).SetEase(Ease::Linear))
        .Join(Tweens::Rotate(view, CardLook::TableRotation(), T::kPlayerToWaste).SetEase(Ease::Linear))
        .Join(Tweens::Scale(view, CardLook::TableScale(), T::kPlayerToWaste))
        .Append(Tweens::MoveLocalX(view, pos.x, T::kPlayerToWasteSettle).SetEase(Ease::OutExpo))
        .Join(Tweens::MoveLocalY(view, pos.y, T::kPlayerToWasteSettle).SetEase(Ease::OutExpo))
        .InsertCallback(0, PlayCardSound)
        .OnComplete([this, done = std::move(completeAction)] { LandInTrick(done); })
        .SetOwner(GetLifetime());
    // Stored before the report, so that a handler asking IsPlayingMove gets a yes.
    moveTween = seq;
    ReportMove(pos, moveTween);
    return seq;
}

SequenceHandle GameCard::OpponentToWaste(Vec3 pos, Action completeAction) {
    if (ICardTableScene* scene = ICardTableScene::Instance()) scene->AllCardsHideHint();
    // White removes any tint the picture still carries from before.
    if (cardImg) cardImg->SetTint(Color::White());
    SetAsLastSibling();
    ShowShadow(false);
    Node& view = GetNode();
    if (AlreadyThere(view.LocalPosition(), pos)) {
        LandInTrick(completeAction);
        return {};
    }
    const Vec3 tilt = CardLook::TableRotation();
    // The flight turns by a relative 180 degrees, so the start is set 180 short of the table
    // angle: with a table z of 0 the card goes from -180 to 0. The step back of 50 units follows
    // the card's own up axis and must therefore come after the angles are set.
    view.SetLocalEulerAngles({tilt.x, tilt.y, tilt.z - 180});
    view.SetLocalPosition(view.LocalPosition() - 50.0f * (view.LocalRotation() * Vec3(0, 1, 0)));
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveLocal(view, pos, T::kOpponentToWaste))
        .Join(Tweens::RotateBy(view, {0, 0, 180}, T::kOpponentToWaste))
        .Join(Tweens::Scale(view, CardLook::TableScale(), T::kOpponentToWaste))
        .InsertCallback(0, PlayCardSound)
        .OnComplete([this, done = std::move(completeAction)] { LandInTrick(done); })
        .OnKill([this] { GetNode().SetLocalScale(CardLook::TableScale()); })
        .SetOwner(GetLifetime());
    moveTween = seq;
    ReportMove(pos, moveTween);
    return seq;
}

SequenceHandle GameCard::WasteToOpponent(Vec3 pos, Action completeAction, bool) {
    Node& view = GetNode();
    SetAsLastSibling();
    log::Debug("Card Move To pos[{}, {}, {}]", pos.x, pos.y, pos.z);
    // A trick card may still be flying when the trick is collected; two moves must not pull at one
    // position.
    moveTween.Kill();
    // The turn depends on who holds the trick: -45 degrees for the human, 0 for Opponent2, and -90
    // for the others or without a game.
    float turn = -90;
    if (const Game* game = Game::Instance()) {
        if (game->trickBiggest == Player::Player) turn = -45;
        if (game->trickBiggest == Player::Opponent2) turn = 0;
    }
    ShowShadow(false);
    ShowLieShadow(false);
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveLocal(view, pos, T::kWasteToOpponent))
        .Join(Tweens::RotateBy(view, {0, 0, turn}, T::kWasteToOpponent))
        .Join(Tweens::Scale(view, CardLook::kOpponentScale, T::kWasteToOpponent));
    if (cardImg) seq.Join(Tweens::Fade(*cardImg, 0, T::kWasteToOpponent));
    seq.OnComplete([this, done = std::move(completeAction)] {
           AfterNormalMove();
           // Angles and scale are put back for the next use of the view. The faded picture gets
           // its opacity back only after the view is hidden, so the card does not flash up at the
           // end of its flight.
           GetNode().SetLocalEulerAngles({0, 0, 0});
           GetNode().SetLocalScale(CardLook::PlayerScale());
           Show(false);
           Run(done);
           if (cardImg) cardImg->SetTint(Color::White());
       })
        .SetOwner(GetLifetime());
    moveTween = seq;
    // Handlers get the target but an empty handle here, unlike in the moves to the trick.
    ReportMove(pos, {});
    return seq;
}

// ---- undo

SequenceHandle GameCard::MoveAndScaleTo(Vec3 pos, float scale, float deltaTime, bool tableRot) {
    Node& view = GetNode();
    // The turn below is relative, so starting from the identity rotation makes it end exactly at
    // the table angle. Without tableRot the card makes a half turn from whatever angle it has.
    if (tableRot) view.SetLocalRotation(Quat(1, 0, 0, 0));
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveLocal(view, pos, deltaTime))
        .Join(Tweens::Scale(view, scale, deltaTime))
        .Join(Tweens::RotateBy(view, tableRot ? CardLook::TableRotation() : Vec3(0, 0, -180), deltaTime))
        .SetOwner(GetLifetime());
    return seq;
}

// The panel is not changed here, so the target is read in the one the card is in. While this runs,
// AdjustPlayerCard leaves the card alone, because moveTween is playing. Handlers are not told of
// the end; the completion is.
SequenceHandle GameCard::ToPlayerHand(Vec3 pos, Vec3 rotation, float deltaTime, Action onComplete) {
    Node& view = GetNode();
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveLocal(view, pos, deltaTime))
        .Join(Tweens::Rotate(view, rotation, deltaTime))
        .OnComplete([done = std::move(onComplete)] { Run(done); })
        .SetOwner(GetLifetime());
    moveTween = seq;
    return seq;
}

// ---- the dealer draw

SequenceHandle GameCard::FallAppear(Vec3 pos) {
    Node& view = GetNode();
    // Height and alpha are set at once, before the tween's first step, so the card is not seen at
    // its target first.
    view.SetLocalPosition(pos + Vec3(0, 50, 0));
    if (cardImg) cardImg->SetAlpha(0);
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveLocal(view, pos, T::kFallAppear));
    if (cardImg) seq.Join(Tweens::Fade(*cardImg, 1, T::kFallAppear));
    seq.SetOwner(GetLifetime());
    return seq;
}

SequenceHandle GameCard::MoveLocalTo(Vec3 pos, float deltaTime) {
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveLocal(GetNode(), pos, deltaTime)).SetOwner(GetLifetime());
    return seq;
}

void GameCard::ShowFlipEffect(bool show) {
    SafeActive(cardImg.Get(), !show);
    SafeActive(backImg.Get(), show);
    SafeActive(frontImg.Get(), show);
    // The sprites are set at each flip, since the view may be bound to another card by then.
    if (show && frontImg && card) frontImg->SetSprite(CardArt::Face(card->Id()));
    if (show && backImg) backImg->SetSprite(CardArt::Back());
}

void GameCard::ShowFlipAdvEffect(bool show) {
    SafeActive(cardImg.Get(), !show);
    // The flat pair is switched off in both cases, so it never shows together with the mesh.
    SafeActive(backImg.Get(), false);
    SafeActive(frontImg.Get(), false);
    SafeActive(flipMesh.Get(), show);
    if (show && flipMesh && card) flipMesh->SetSprite(CardArt::Face(card->Id()), CardArt::Back());
    // The mesh is left flat for the next flip.
    if (!show && flipMesh) flipMesh->UpdateMeshDegree(0);
}

// The card is set to a tilted start pose and turned about its y axis by 180 degrees: a face-up
// card goes from y = 0 to -180, a face-down one from 180 to 0. The model's faceUp changes at the
// end, so code that reads it during the flip gets the old side.
SequenceHandle GameCard::Flip() {
    Node& view = GetNode();
    const Vec3 o = view.LocalEulerAngles();
    const bool up = card && card->faceUp;
    ShowFlipEffect(true);
    view.SetLocalEulerAngles(up ? Vec3(33, 0, 0) : Vec3(-33, 180, 0));
    UpdateSprite();
    auto seq = Tweens::Sequence();
    seq.AppendInterval(T::kFlipLead)
        .Append(Tweens::Rotate(view, up ? Vec3(-o.x, -180, o.z) : Vec3(o.x, 0, o.z), T::kFlip))
        .OnComplete([this, o] {
            // The side is toggled before UpdateSprite, which must draw the new one, and the old
            // angles return before the plain picture does, so that it is not seen turned away.
            if (card) card->faceUp = !card->faceUp;
            GetNode().SetLocalEulerAngles(o);
            ShowFlipEffect(false);
            UpdateSprite();
        })
        .SetOwner(GetLifetime());
    flipTween = seq;
    return seq;
}

// The card swings aside and back while it turns, and bends like paper: one way, back flat, the
// other way, and flat again as it lands.
SequenceHandle GameCard::FlipAdv() {
    Node& view = GetNode();
    const Vec3 o = view.LocalEulerAngles();
    // The anchored position is kept so that the swing ends where it began: from (0, 0) the card
    // goes to (-100, 50) and back.
    const Vec2 a = view.AnchoredPosition();
    const bool up = card && card->faceUp;
    view.SetLocalEulerAngles(up ? Vec3(33, 0, 0) : Vec3(-33, 180, 0));
    ShowFlipAdvEffect(true);
    UpdateSprite();
    auto seq = Tweens::Sequence();
    seq.AppendInterval(T::kFlipLead)
        .Append(Tweens::Rotate(view, up ? Vec3(-o.x, -180, o.z) : Vec3(o.x, 0, o.z), T::kFlip))
        .Insert(T::kFlipLead, Tweens::MoveAnchored(view, a + Vec2(-100, 50), T::kFlipSwing))
        .Insert(T::kFlipLead + T::kFlipSwing, Tweens::MoveAnchored(view, a, T::kFlipSwing))
        .Insert(0, Tweens::Value(0.0f, 1.0f, T::kFlip,
                                 [this](float f) {
                                     if (flipMesh) flipMesh->UpdateMeshDegree(FlipBend(f));
                                 }))
        .OnComplete([this, o] {
            if (card) card->faceUp = !card->faceUp;
            GetNode().SetLocalEulerAngles(o);
            ShowFlipAdvEffect(false);
            UpdateSprite();
        })
        .SetOwner(GetLifetime());
    flipTween = seq;
    return seq;
}

// Unlike WasteToOpponent, this keeps no handle in moveTween and tells no handler.
SequenceHandle GameCard::DealToPos(Vec3 pos, Action completeAction) {
    Node& view = GetNode();
    SetAsLastSibling();
    ShowShadow(false);
    ShowLieShadow(false);
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveLocal(view, pos, T::kDealToOpponent))
        .Join(Tweens::RotateBy(view, {0, 0, -180}, T::kDealToOpponent))
        .Join(Tweens::Scale(view, CardLook::kOpponentScale, T::kDealToOpponent));
    if (cardImg) seq.Join(Tweens::Fade(*cardImg, 0, T::kDealToOpponent));
    seq.OnComplete([this, done = std::move(completeAction)] {
           Show(false);
           Run(done);
           // The tint is restored once the view is hidden, so the faded card does not reappear at
           // its target.
           if (cardImg) cardImg->SetTint(Color::White());
       })
        .SetOwner(GetLifetime());
    return seq;
}

// ---- tints and overlays

void GameCard::SetIsBiggest(bool isBiggest) {
    if (!cardImg) return;
    // Older tweens on the picture are stopped first, or a tint still running would compete with
    // the new one.
    Tweens::KillTarget(cardImg.Get());
    Tweens::Tint(*cardImg, isBiggest ? Color::White() : CardTints::kBeaten, T::kBiggestTint);
}

// Runs on unscaled time, so the hand also changes its look while the game is paused.
void GameCard::SetDisableCardAnim(bool isDisable) {
    if (!cardImg) return;
    Tweens::Tint(*cardImg, isDisable ? CardTints::kDisabled : Color::White(), T::kDisableTint).SetUnscaled();
}

void GameCard::SetFrontHint(bool hint) {
    Image* overlay = frontHintImg.Get();
    if (!overlay) return;
    if (hint) {
        // Made transparent before it is activated, so that it fades in from nothing; fading out,
        // it is deactivated only once the fade is done.
        overlay->SetTint(Color::White().WithAlpha(0));
        SafeActive(overlay, true);
        Tweens::Fade(*overlay, 1, T::kFrontHintFade).SetUnscaled();
        return;
    }
    Tweens::Fade(*overlay, 0, T::kFrontHintFade).SetUnscaled().OnComplete([this] {
        SafeActive(frontHintImg.Get(), false);
    });
}

// Only the badge of the bound card's suit is touched, and nothing happens before a card is bound.
// Badges stay active and are shown by alpha alone.
void GameCard::SetSuitImageActive(bool isActive) {
    if (!card) return;
    Image* badge = suitImgs[Index(card->suit())].Get();
    if (!badge) return;
    Tweens::Fade(*badge, isActive ? 1.0f : 0.0f, isActive ? T::kSuitBadgeIn : T::kSuitBadgeOut).SetUnscaled();
}

}  // namespace pk
