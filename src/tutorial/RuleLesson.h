#pragma once
// The narrated rules lesson of the lesson match: a panel at the table with a step counter, text
// typed letter by letter and a Next button, over a dark backdrop and an input block, with a trump
// picture, a rank-order picture and a centre box. Twelve steps are told during the first round;
// two shortcuts move the round on and the end asks whether to play or watch again. Everything the
// lesson starts belongs to one scope that a skip or a reset ends at once.

#include <functional>
#include <string>
#include <vector>

#include "foundation/base/GameBehaviour.h"
#include "model/MatchScheduler.h"
#include "platform/async/Routines.h"
#include "platform/async/Task.h"
#include "platform/async/Wait.h"
#include "platform/core/Weak.h"
#include "table_scene/TableRoles.h"

namespace pk {

class Button;
class CanvasGroup;
class Image;
class Label;
class LessonTable;
class Game;
class Node;
class PointerGuidance;

class RuleLesson : public GameBehaviour, public GameRuleGuide {
  public:
    static constexpr int totalStep = 12;
    static constexpr const char* kFirstGuideKey = "Norvane.IsFirstGuide";
    // Rest places of the two pictures of step 4, from the screen's centre: they rise into the upper
    // right, clear of the panel, the top seat and the trick.
    static constexpr Vec2 trumpPos{650, 80};
    static constexpr Vec2 rankPos{160, -235};

    // ---- set when the panel is built
    Weak<Label> text;
    Weak<Button> next;
    Weak<Label> btnText;
    Weak<CanvasGroup> group;
    Weak<Node> block;
    Weak<Node> eventBlock;
    Weak<Node> trump;
    Weak<Node> trumpBg;
    Weak<Image> greenImg;
    Weak<Image> glowImg;
    Weak<Label> nextStep;
    Weak<Node> nextRT;
    Weak<CanvasGroup> cardRankSort;
    Weak<CanvasGroup> centerGroup;
    Weak<Label> centerInfoTxt;
    Weak<CanvasGroup> trumpGroup;
    // The Next button's holder, which the table shows with its skip button in a tutorial round.
    Weak<Node> guideNextBtnGO;

    void Bind(LessonTable* table, PointerGuidance* guidance) {
        table_ = table;
        guidance_ = guidance;
    }

    // ---- GameRuleGuide
    int CurStep() const override { return curStep; }
    void GameRuleGuide3() override;
    void GameRuleGuide6() override;
    void GameRuleGuide9() override;
    void GameRuleGuide10() override;
    void PlayGuide(const std::string& value, std::function<void()> nextAction,
                   std::function<void()> showComplete, bool pauseGame, bool backBlack,
                   bool eventBlock) override;
    void DefaultNext(bool eventBlockHide) override;
    void EnableBlock(bool enable) override;
    void ShowNext(bool show) override { BtnActive(show); }
    // Replaces the action that Next runs. Nothing in the lesson calls it.
    void SetNextAction(std::function<void()> nextAction) { nextAction_ = std::move(nextAction); }
    // Hides the backdrop, the input block and the panel. Nothing in the lesson calls it.
    void Hide();
    void GuideStart() override;
    void GuideOver() override;
    void GuideReset() override;

    // ---- the script
    void ShowStep(int step);
    void GameRuleGuide1();
    void GameRuleGuide2();
    void GameRuleGuide4();
    void GameRuleGuide5();
    void GameRuleGuide7(std::function<void()> onNext);
    void GameRuleGuide8();
    void GameRuleGuide11();
    void GameRuleGuide12();

    // ---- the panel
    void Next();
    void NoFlashNext();
    void ShowTrump(bool isActive);
    void ShowRankSortImg(bool isShow);
    void BtnActive(bool isActive);
    void ResetNext();
    static int GetRichTextCount(const std::string& str);
    // Seconds the typewriter takes for a text: (length - 25 per tag pair) x 20 ms, never below 0.
    static float TypingSeconds(const std::string& value);

    // ---- shortcuts and ending
    void GameStateJump1();
    void OpenGuideEndDialog();
    void OnGuideEndAnswer(bool yes);
    // Ends everything the lesson has pending: waits, typing, the stored Next action.
    void EndPending();

    int curStep = 0;
    bool nextClicked = false;
    // Something of the lesson is still running or waiting (tests, the driver).
    bool HasPending() const;

  protected:
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

  private:
    friend class RuleLessonScript;

    // Real-time waits of the lesson. A plain one is followed by a check of the match's token; one
    // that goes on ends early once the match is over and lets the routine finish.
    static WaitAwaiter RealWait(float seconds, MatchToken token);
    static WaitAwaiter RealWait(float seconds);
    static WaitAwaiter GameWait(float seconds);
    // Made outside the routines: a lambda built inside one must not capture its parameters.
    WaitAwaiter UntilHumanTurn(MatchToken token) const;
    std::string RoundScoreOf(Player seat) const;
    MatchToken Token() const;
    Game* Match() const;
    void Start(Task task);
    void Present(const std::string& value, std::function<void()> nextAction,
                 std::function<void()> showComplete, bool pauseGame, bool backBlack, bool eb);
    void StartTyping(std::string value, std::function<void()> showComplete);
    void FitPanelTo(Label& label);
    void FitCenterBox(Node& box);
    void FitPictures();
    // Fits the panel, the pictures and the box of scores again once the window's width changes.
    void RefitOnResize();

    Task RunNext();
    Task Step1AfterTyping(MatchToken token);
    Task Step2AfterTyping(MatchToken token);
    Task Step4AfterTyping(MatchToken token);
    Task Step6AfterTyping(MatchToken token);
    Task AfterTypingThenNext(MatchToken token);
    Task Step8AfterFirst(MatchToken token);
    Task Step12CenterBox(MatchToken token);
    Task MidRoundJump(MatchToken token);
    Task FastForward(MatchToken token);
    Task EndOfLesson();
    Task FirstPlayNow(MatchToken token);

    LessonTable* table_ = nullptr;
    PointerGuidance* guidance_ = nullptr;
    std::function<void()> nextAction_;
    std::vector<RoutineHandle> routines_;
    TweenHandle textSeq, btnSeq, rankSeq, trumpSeq, centerSeq, panelFade_;
    float fittedWidth_ = 0;
};

}  // namespace pk
