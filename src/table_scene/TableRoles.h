#pragma once
// What the table scene asks of the parts of the game above it: the lesson that runs on the table,
// and the screens that follow a match. Each registers itself when it exists; until then the table
// plays ordinary matches and, at a match's end, goes straight back to the home screen.

#include <cstdint>
#include <functional>
#include <string>

#include "table_views/ICardTableScene.h"

namespace pk {

class Game;
class SingleGameScene;

// The pointer tutorial of the scripted deal: the finger, the spotlight and the one-time hints.
class GameGuidance : public ICardGuidance {
  public:
    // Binds the table and its model, clears the four lesson flags and builds the pointer steps.
    virtual void Init(SingleGameScene& scene) = 0;
    // Opens the tutorial's own property file.
    virtual void Restore() = 0;
    // Clears both tutorial-deal flags and, for a new player, arms the scripted deal.
    virtual void NewRound(Game& game) = 0;

    // The spade-attack and the minimum-defence lessons are armed for this deal.
    virtual bool SpadeAttackArmed() const = 0;
    virtual bool MinDefendArmed() const = 0;
    virtual void SetGuideSpadeAttacking(bool on) = 0;
    // The card the lesson's pointer wants played next (the 3 of clubs, then the 4 of spades).
    virtual CardPtr GuideTargetCard() const = 0;
    // Whether the human's play of `card` is taken now: in the scripted deal, while a lesson waits
    // for a pointed play, only the pointed card and only once its pointer is up.
    virtual bool TakesPlay(const Card& card) const = 0;
    // The human played in the scripted deal: hides the pointer and ends the lesson it belonged to.
    virtual void OnHumanPlayed() = 0;

    // The one-time overtrick hint: still due, record it as shown, show it. A later tap on the
    // dimmed background gives the trick's winner the lead.
    virtual bool NeedGuideBid() const = 0;
    virtual void BidGuided() = 0;
    virtual void DoGuideBid() = 0;
    // The Rewatch pointer at the menu's lesson button; `onNext` runs once at the next tap.
    virtual void ShowGuidePos(std::function<void()> onNext) = 0;
    // Abandons the pointer tutorial and stores that it was skipped.
    virtual void Skip() = 0;

    static GameGuidance* Registered() { return current_; }
    static void Register(GameGuidance* guidance) { current_ = guidance; }

  private:
    static inline GameGuidance* current_ = nullptr;
};

// The narrated lesson: twelve steps of text over the table.
class GameRuleGuide {
  public:
    virtual ~GameRuleGuide() = default;

    // The number of the step shown, 0 before the first.
    virtual int CurStep() const = 0;
    virtual void GameRuleGuide3() = 0;
    virtual void GameRuleGuide6() = 0;
    virtual void GameRuleGuide9() = 0;
    virtual void GameRuleGuide10() = 0;
    // Shows one step (text key `value`); see the lesson for the flags.
    virtual void PlayGuide(const std::string& value, std::function<void()> nextAction,
                           std::function<void()> showComplete, bool pauseGame, bool backBlack,
                           bool eventBlock) = 0;
    // Moves the lesson on: game time resumes, the background block and the Next button go off,
    // the event block too when `eventBlockHide`.
    virtual void DefaultNext(bool eventBlockHide) = 0;
    virtual void EnableBlock(bool enable) = 0;
    virtual void ShowNext(bool show) = 0;
    virtual void GuideStart() = 0;
    virtual void GuideOver() = 0;
    virtual void GuideReset() = 0;

    static GameRuleGuide* Registered() { return current_; }
    static void Register(GameRuleGuide* guide) { current_ = guide; }

  private:
    static inline GameRuleGuide* current_ = nullptr;
};

// The screens after a match: the result dialog, the level-up chain and the home screen.
class MatchEndScreens {
  public:
    virtual ~MatchEndScreens() = default;

    // Books the finished match into the profile, unsaved: experience and levels (with their
    // events), the prize and any level bonus as coins owed. The table saves it together with
    // dropping the saved match, so that no kill keeps one without the other.
    virtual void BookMatch(Game& game) = 0;
    // Opens the dimmed result dialog on the match booked last; it shows that booking and pays
    // what it owes without booking again. `onExit` and `onContinue` run after its closing
    // sequence.
    virtual void OpenSettlement(Game& game, std::function<void()> onExit,
                                std::function<void()> onContinue) = 0;
    // The bet of the first table opened at `level`, 0 when no table opens there.
    virtual std::int64_t BetForLevel(int level) const = 0;
    // The level-up chain; it ends in SingleGameScene::TryPlayGame or TryExitGame according to
    // GameData::iSClickExitBtn.
    virtual void ShowLevelUp(std::int64_t bet) = 0;
    // Shows the home screen once the table has been hidden.
    virtual void ShowHome() = 0;

    static MatchEndScreens* Registered() { return current_; }
    static void Register(MatchEndScreens* screens) { current_ = screens; }

  private:
    static inline MatchEndScreens* current_ = nullptr;
};

// The home screen's dialogs that the table opens: the side menu in its table layout and the
// player's profile.
class TableMenus {
  public:
    virtual ~TableMenus() = default;
    virtual void ShowGameMenu() = 0;
    virtual void HideMenu() = 0;
    // Moves the menu's canvas to a sorting layer: above the lesson's pointer while it points into
    // the menu, back to its own layer afterwards.
    virtual void LiftMenu(const std::string& layerName) = 0;
    virtual void OpenStatistic() = 0;

    static TableMenus* Registered() { return current_; }
    static void Register(TableMenus* menus) { current_ = menus; }

  private:
    static inline TableMenus* current_ = nullptr;
};

}  // namespace pk
