#pragma once
// The view of one playing card at the table. The table scene builds 52 once and binds view i to
// model card i at every round. A view decides no rule: it draws its card, runs the moves that the
// scene, the bots and the dealer draw ask for, and turns the human's touches into a touch state
// that the scene reads when the finger is lifted. It never moves itself while held; the drag
// follower does that.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/base/GameBehaviour.h"
#include "model/Card.h"
#include "platform/core/Weak.h"
#include "platform/scene/EventSystem.h"
#include "platform/tween/TweenHandle.h"
#include "table_views/GameCardState.h"

namespace pk {

class CanvasGroup;
class FlipMesh;
class IGameCardEventHandler;
class IGameSceneDataProvider;
class Image;
class Label;

class GameCard : public GameBehaviour,
                 public PointerDownHandler,
                 public DragHandler,
                 public PointerUpHandler {
  public:
    using Action = std::function<void()>;

    // ---- the selection, one for all views (one finger at a time)
    static inline Weak<GameCard> selecting;
    static inline bool quickPlay = false;
    static inline std::optional<Vec3> playPos;
    static inline Vec2 pressPos{0, 0};
    static inline bool guideSelected = false;
    static inline int waitHintIndex = 0;
    // The led suit's symbol in the follow hint, by suit.
    static const std::array<std::string, 4> suitStr;
    // How far above the press the finger must rise before a refused card explains itself, in
    // design units of the window's height.
    static constexpr float kHintRise = 50;
    // How far above its rest a card must be pushed to be played, as a share of the window height.
    static constexpr float kPlayRise = 0.02f;

    // ---- parts (built by GameCardLayout)
    CardPtr card;
    Weak<Image> cardImg, backImg, frontImg, hintImg, frontHintImg, shadowImg, lieShadowImg;
    Weak<FlipMesh> flipMesh;
    std::array<Weak<Image>, 4> suitImgs;
    Weak<CanvasGroup> cg;
    Weak<Label> stockRemainTxt;
    // The table scene, which outlives its card views.
    std::vector<IGameCardEventHandler*> gameCardEventHandlers;
    IGameSceneDataProvider* sceneDataProvider = nullptr;

    bool discard = false;
    GameCardState state = GameCardState::None;
    Vec3 cardIdlePos{0, 0, 0};
    TweenHandle moveTween, adjustTween, flipTween;

    // ---- appearance, at once
    void Bind(CardPtr model);
    void AddCardEvtHandler(IGameCardEventHandler* handler);
    void UpdateSprite();
    void ShowShadow(bool show);
    void ShowLieShadow(bool show);
    void SetLieShadowAlpha(float alpha);
    void SetHint(bool hint);
    void SetDisableCard(bool isDisable);
    void SetInteractable(bool interactable);
    void Show(bool show);
    void SetSize(float width, float height);
    void SetPos(Vec3 position);
    void SetRotation(float x, float y, float z);
    void SetScale(Vec3 scale);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void ShowStockRemainTxt(int count);
    void HideStockRemainTxt();
    bool IsPlayingMove() const { return moveTween.IsPlaying(); }

    // ---- touch
    void CheckCardState();
    void HandleSelect();
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    // The card is legal for the human in the current trick.
    bool IsLegal() const;
    // The card lies in the human's hand and is legal: only such a card can be played.
    bool InHumanHand() const;
    bool IsPlayable() const;

    // ---- moves and flips (GameCardMoves.cpp); a handle is empty when nothing moves
    SequenceHandle DealToPlayer(Vec3 pos, Vec3 rotation, Action completeAction);
    SequenceHandle DealToOpponent(Vec3 pos, Action completeAction, float duration = 0);
    SequenceHandle OpenPlayerCards(float duration = 0.5f);
    SequenceHandle AdjustPlayerCard(Vec3 pos, Vec3 rotation, Vec3 scale, Action completeAction);
    SequenceHandle PlayerToWaste(Vec3 pos, Action completeAction);
    SequenceHandle OpponentToWaste(Vec3 pos, Action completeAction);
    SequenceHandle WasteToOpponent(Vec3 pos, Action completeAction, bool straight = false);
    SequenceHandle MoveAndScaleTo(Vec3 pos, float scale, float deltaTime = 0.1f, bool tableRot = false);
    SequenceHandle ToPlayerHand(Vec3 pos, Vec3 rotation, float deltaTime, Action onComplete);
    SequenceHandle FallAppear(Vec3 pos);
    SequenceHandle MoveLocalTo(Vec3 pos, float deltaTime = 0.1f);
    SequenceHandle Flip();
    SequenceHandle FlipAdv();
    SequenceHandle DealToPos(Vec3 pos, Action completeAction);
    void SetIsBiggest(bool isBiggest);
    void SetDisableCardAnim(bool isDisable);
    void SetFrontHint(bool hint);
    void SetSuitImageActive(bool isActive);

    // The bend of the card mesh at share f (0 to 1) of the bending flip.
    static float FlipBend(float f);
    // Two positions count as one below this squared distance.
    static bool AlreadyThere(Vec3 a, Vec3 b);

  private:
    void PressInDealerDraw();
    void ShowWrongCardHint();
    void FinalState(const PointerEvent& event);
    void SetState(GameCardState next);
    // The pointer's position in the hand panel, or none without a panel or camera.
    std::optional<Vec3> PointerInHand(Vec2 screen) const;
    // Local units of the hand panel for a rise of `pixels` on screen at the press.
    float HandUnitsForPixels(float pixels) const;
    float PixelsPerDesignUnit() const;
    void AfterNormalMove();
    void ReportMove(Vec3 target, TweenHandle tween);
    void MoveInto(Node* panel);
    void SiblingForHand();
    void ShowFlipEffect(bool show);
    void ShowFlipAdvEffect(bool show);
    void LandInTrick(const Action& completeAction);
};

}  // namespace pk
