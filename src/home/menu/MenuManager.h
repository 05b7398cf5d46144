#pragma once
// The side menu of the lobby and the table. In the lobby it slides in from the left with
// settings, rules, rating, the privacy page, a feedback mail and the lesson; at the table it
// slides in from the side of the player's hand, pauses game time, and offers leaving the match.
// The lesson's pointers may lift it to another sorting layer; once it is hidden again it goes back
// to its own.

#include <string>

#include "foundation/base/GameBehaviour.h"
#include "foundation/base/SideMenu.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Button;
class Canvas;
class Image;
class Label;
class MenuLobbyRole;
class MenuTableRole;
struct LeftHandEvt;

class MenuManager : public GameBehaviour, public SideMenu {
  public:
    static constexpr float kSlide = 0.3f;
    static constexpr float kBackgroundAlpha = 0.3f;
    static constexpr float kLessonPause = 0.1f;

    Weak<Node> menuRtf;
    Weak<Node> contentRtf;
    Weak<Image> menuBgImg;
    Weak<Canvas> menuCanvas;
    Weak<Button> closeBtn, bgBtn, settingsBtn, rulesBtn, evaluationBtn, privacyBtn, contactUsBtn, quitBtn,
        guideBtn;
    Weak<Label> versionTxt;

    bool MenuShow() const override { return menuShow_; }
    bool FromGame() const { return fromGame_; }
    bool MenuOnRight() const { return menuOnRight_; }
    const std::string& OwnSortingLayer() const { return ownLayer_; }

    void ShowHomeMenu();
    void ShowGameMenu();
    void Show(bool onRight);
    void Hide() override;
    void AdjustSortingLayer(const std::string& layerName);
    void UpdateMenuLayout(bool fromRight);

    void OnCloseBtnClick();
    void OnSettingsBtnClick();
    void OnRulesBtnClick();
    void OnEvaluationBtnClick();
    void OnPrivacyBtnClick();
    void OnContactUsBtnClick();
    void OnQuitBtnClick();
    void OnGuideBtnClick();

    // Builds the menu on a canvas node of its own.
    static MenuManager& Create(Node& canvas);

  protected:
    void OnCreate() override;
    void OnRemove() override;

  private:
    void OnLeftHandEvt(const LeftHandEvt&);
    void ShowExitDialog();
    bool HoldTableForDialog();
    void LeaveMatch();
    void AskLessonAtTable();
    void SetLobbyEntries(bool lobby);
    float PanelWidth() const;
    static MenuLobbyRole* Lobby();
    static MenuTableRole* Table();

    SequenceHandle tween_;
    std::string ownLayer_;
    bool menuShow_ = false;
    bool fromGame_ = false;
    bool menuOnRight_ = false;
};

}  // namespace pk
