#pragma once
// The player's profile: name, portrait and balance, and his statistics over all matches and for
// one match length at a time (3 rounds, 5 rounds, or the rank view, which has no data yet).

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/dialog/BaseDialog.h"
#include "model/Game.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class ExpBar;
class Image;
class InputField;
class Label;
class Statistic;
class Toggle;
struct AvatarChangeEvt;
struct PlayerNameChangeEvt;

class StatisticDialog : public BaseDialog {
  public:
    static constexpr float kPickerSeconds = 0.3f;
    Weak<Label> nameTxt;
    Weak<Button> changeNameBtn;
    Weak<InputField> nameInput;
    // The level line and the experience inside the level; the bar keeps them up to date itself.
    Weak<ExpBar> expBar;
    Weak<Label> levelTxt;
    Weak<Label> coinCountTxt;
    Weak<Image> avatarImg;
    Weak<Button> editBtn;
    // The picker panel of portraits, opened by a tap on the portrait.
    Weak<Button> avatarBtn;
    Weak<Button> cancelBtn;
    Weak<Node> avatarPanel;
    std::vector<Weak<Button>> avatars;
    Weak<Toggle> solo, partner, competition;
    Weak<Label> totalLast5, totalGameWins, totalRoundPlayed, totalHighestScore, totalBidMet;
    Weak<Label> normalHighestScore, normalAvgScore, commonWinRatio, commonBidMet;
    Weak<Label> rankHighestRank, rankCurrentRank;
    Weak<Label> spadeMode;
    Game::NorvaneMode mode = Game::NorvaneMode::Round3;

    // The openers pass the context's record; the texts come from the profile and the statistics.
    void SetPlayerStatistic(const Statistic* statistic);
    void UpdateStatistic();
    void ShowSolo(bool on);
    void ShowPartner(bool on);
    void ShowCompetition(bool on);
    void OnChangeName();
    void OnNameChanged(const std::string& newName);
    void ShowAvatarSelect();
    void HideAvatarSelect();
    void OnAvatorSelect(int index);
    int CurSelectedAvatar() const { return curSelectedAvatar_; }

    // "W" and "L" of the last results, coloured; "-" alone stays as it is.
    static std::string ColourLast5(const std::string& results);

    static void RegisterTemplate();

    void Dismiss() override;

  protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRemove() override;

  private:
    void OnAvatarChange(const AvatarChangeEvt&);
    void OnPlayerNameChange(const PlayerNameChangeEvt&);
    void ShowLengthTexts(bool lengthView);
    void ShowProfile();

    void MarkAvatar(int index, bool selected);

    bool renaming_ = false;
    int curSelectedAvatar_ = -1;
    SequenceHandle avatarSeq_;
};

}  // namespace pk
