#pragma once
// The pointer layer of the card table: it dims the screen, opens the spotlight on one card or
// control, shows a hint beside it and a tapping hand, and either lets the player use the target or
// takes a tap on the dim. It runs the scripted deal's pointers (dealer pick, bid, the two play
// lessons, the lesson button), the one-time overtrick hint of any match and the tutorial's skip
// flag, and it is what the model and the bots reach of the tutorial.

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/base/GameBehaviour.h"
#include "foundation/data/PropertiesData.h"
#include "model/TutorialGuide.h"
#include "platform/core/Weak.h"
#include "table_scene/TableRoles.h"
#include "tutorial/GuideRows.h"

namespace pk {

class Button;
class GuidanceCircle;
class Image;
class Label;
class LessonTable;
class Node;
class RuleLesson;

class PointerGuidance : public GameBehaviour, public GameGuidance, public TutorialGuide {
  public:
    static constexpr const char* kPropFile = "GameGuidance.data";
    static constexpr const char* kSkipKey = "rookie_guidance_skip";
    static constexpr const char* kGuideBidKey = "Norvane.Guide.Bid";
    static constexpr float kDimAlpha = 0.6f;
    static constexpr float kDimFade = 0.5f;

    // ---- set when the layer is built
    Weak<Node> guidanceRtf;  // the hand's parent while it points
    Weak<Button> bgBtn;
    Weak<GuidanceCircle> guidanceCircle;
    Weak<Node> handRtf;
    Weak<Node> guideTxtRtf;
    Weak<Label> guideTxt;

    // ---- lesson flags
    bool guideSpadeAttack = false, guideSpadeAttacking = false;
    bool guideMinDefend = false, guideMinDefending = false;

    void BindTable(LessonTable* table) { table_ = table; }
    void BindLesson(RuleLesson* lesson) { lesson_ = lesson; }
    LessonTable* Table() const { return table_; }

    // ---- GameGuidance
    void Init(SingleGameScene& scene) override;
    void Restore() override;
    void NewRound(Game& game) override;
    bool SpadeAttackArmed() const override { return guideSpadeAttack; }
    bool MinDefendArmed() const override { return guideMinDefend; }
    void SetGuideSpadeAttacking(bool on) override { guideSpadeAttacking = on; }
    CardPtr GuideTargetCard() const override;
    bool TakesPlay(const Card& card) const override;
    void OnHumanPlayed() override;
    bool NeedGuideBid() const override;
    void BidGuided() override;
    void DoGuideBid() override;
    void ShowGuidePos(std::function<void()> onNext) override;
    void Skip() override;

    // ---- ICardGuidance
    bool GuideSpadeAttacking() const override { return guideSpadeAttacking; }
    bool GuideMinDefending() const override { return guideMinDefending; }
    void GuideSpadeAttack() override;
    bool GuideMinDefend() override;
    void HideGuide() override;
    void OnSelectBid() override;
    void OnConfirmBid() override;

    // ---- TutorialGuide
    void FillGuidanceBoard(std::array<int, 52>& board) override;
    void ShowLesson(int step) override;
    void OnSelectDealer() override;
    void OnTeamScoreRule(std::function<void()> onNext) override;
    bool NextToRule() const override;
    void OnPlayRule() override;
    CardPtr PinnedPlay(Player seat) override;

    // Init without a table scene object: what the table's activation runs.
    void InitRows();
    bool IsRookieGuidanceSkip() const;
    void SetRookieGuidanceSkip();
    void Save();
    void OnShowRewatch();
    // Step 10 has been shown: the human's next play must wait for the spade pointer.
    void ExpectSpadeAttack() { spadeAttackExpected_ = true; }

    void ShowGuide(GuideType type, bool moveNext);
    // Cards off while `delay` seconds of game time pass, then the row with advancing, in the
    // tutorial deal only.
    void ShowGuide(GuideType type, float delay);

    // ---- hints of other card games that share this layer; no row of theirs exists here
    bool IsGuidancePass(const std::string& guidanceName) const;
    void SetGuidancePass(const std::string& guidanceName);
    bool NextToSeeHTP() const { return NextIs(GuideType::SeeHowToPlay); }
    bool NextToShowScorePanel() const { return NextIs(GuideType::ShowScorePanel); }
    bool NextToFirstPlay() const { return NextIs(GuideType::PlayFirstCard); }
    bool NextToTeamScoreRule() const { return NextIs(GuideType::TeamScoreRule); }
    void OnSeeHowToPlay() { ShowNextIf({GuideType::SeeHowToPlay}); }
    void OnShowScorePanel() { ShowNextIf({GuideType::ShowScorePanel}); }
    void OnPlayerDecidePass() { ShowNextIf({GuideType::Pass, GuideType::DrawFromWaste}); }
    void OnPlayerDecideDraw() { ShowNextIf({GuideType::DrawFromWaste, GuideType::DrawFromStock}); }
    void OnPlayerDrawComplete() { ShowNextIf({GuideType::Sort}); }
    void OnSortBtnClick() {}
    void OnPlayerSortComplete() { ShowNextIf({GuideType::Discard, GuideType::Gin}); }
    void OnPlayFirstCard() { ShowNextIf({GuideType::PlayFirstCard}); }
    void OnScoreChange() { ShowNextIf({GuideType::ScoreChange}); }
    void GuideAAttack() { ShowGuide(GuideType::AAttack, false); }
    // A line break after every 30 characters, none at the end.
    static std::string GetNstring(const std::string& text);

    static constexpr const char* guidance_name_first_round = "first_round";
    static constexpr const char* guidance_name_second_round = "second_round";
    static constexpr const char* guidance_name_click_to_play = "click_to_play";
    void OnBgBtnClick();
    // All cards of the match interactable or not.
    void SetAllCardInteractable(bool interactable);

    const GuideInfo* Row(GuideType type) const;
    const GuideInfo* CurGuideInfo() const { return cur_; }
    const GuideInfo* NextGuideInfo() const { return next_; }
    bool HasPendingRewatch() const { return static_cast<bool>(reguidePosComplete_); }

  protected:
    void OnCreate() override;
    void OnRemove() override;

  private:
    GuideInfo* MutableRow(GuideType type);
    bool NextIs(GuideType type) const { return next_ && next_->guideType == type; }
    void ShowNextIf(std::initializer_list<GuideType> types);
    void SetNext(GuideType type);
    Node* TargetOf(const GuideInfo& row) const;
    // The target's screen centre in this layer's own space.
    Vec2 LocalPointOf(const Node& target) const;
    void PlaceText(const GuideInfo& row, Vec2 at);
    float SeatClearance(const Node& box) const;
    void PlaceHand(const GuideInfo& row, Vec2 at);
    void StartFingerTap();
    void KillFingerTap();
    Game* CurrentGame() const;
    // Screen pixels for each unit of this layer.
    float ScaleFactor() const;

    // Above the pointer's dim: the skip button stays within reach while a pointer is up.
    static constexpr int kSkipOrder = 10;

    LessonTable* table_ = nullptr;
    RuleLesson* lesson_ = nullptr;
    std::unique_ptr<LessonTable> sceneTable_;
    const SingleGameScene* boundScene_ = nullptr;
    std::vector<GuideInfo> rows_;
    const GuideInfo* cur_ = nullptr;
    const GuideInfo* next_ = nullptr;
    std::unique_ptr<PersistentPropData> propData_;
    std::function<void()> reguidePosComplete_;
    bool spadeAttackExpected_ = false;
    TweenHandle dimTween_;
    SequenceHandle fingerTapTween_;
    int boardWait_ = 0;
};

}  // namespace pk
