#pragma once
// The settings: four switches (music, sound effects, left-handed table, bid suggestion) and the
// rules, rating and privacy buttons. A switch tapped by the player writes its profile setting and
// raises its event, so that the sound, the table layout and the bid panel follow at once.

#include "foundation/dialog/BaseDialog.h"

namespace pk {

class GameToggle;

class SettingDialog : public BaseDialog {
  public:
    Weak<GameToggle> bgmToggle;
    Weak<GameToggle> soundToggle;
    Weak<GameToggle> leftHandToggle;
    Weak<GameToggle> suggestBidToggle;
    Weak<Button> rulesBtn;
    Weak<Button> ratingBtn;
    Weak<Button> privacyBtn;

    // Each ignores values that code sets (fromUser false).
    void OnBGM(bool check, bool fromUser);
    void OnSound(bool check, bool fromUser);
    void OnLeftHand(bool check, bool fromUser);
    void OnSuggestBid(bool check, bool fromUser);
    void OnNotification(bool check, bool fromUser);
    void OnClickToPlay(bool check, bool fromUser);
    void OnAutoSort(bool check, bool fromUser);
    void OnGameChat(bool check, bool fromUser);
    void OnCountDown(bool check, bool fromUser);

    void OnRules();
    // The store's rating page; later rate prompts still come.
    void OnRating();
    void OnPrivacy();

    static void RegisterTemplate();

  protected:
    void OnCreate() override;
};

}  // namespace pk
