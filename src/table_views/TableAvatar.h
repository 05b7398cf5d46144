#pragma once
// One seat's panel at the table: the picture and name, the score panel with the tricks made
// against the bid, the speech bubble in which the seat announces its bid, and the turn light.
// The table scene and the model drive it; it decides nothing. Its animations run on real time.

#include <string>

#include "foundation/base/GameBehaviour.h"
#include "model/Card.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Button;
class CanvasGroup;
class Image;
class Label;

class TableAvatar : public GameBehaviour {
  public:
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kBubbleIn = 0.2f;
    static constexpr float kBubbleHold = 1;
    static constexpr float kBubbleOut = 0.3f;
    static constexpr float kAppearSeconds = 0.5f;

    Player player = Player::Player;
    Weak<CanvasGroup> tableGroup;
    Weak<Button> btn;
    Weak<Image> avatarImg, avatarBgImg, avatarLightImg, soloBrandLightImg;
    Weak<Node> guideAvatar, soloPanel, dialogPanel, dialogPos, playerType, D;
    // The plate's texts, in the part of the plate that the picture's frame leaves free.
    Weak<Node> soloTexts;
    // The plate's outer end stands this far from the picture's centre at every window shape; only
    // the part under the frame grows or shrinks with the plate's distance.
    static constexpr float kPlateReach = 238;
    static constexpr float kFrameHalf = 74;
    static constexpr float kTextMargin = 4;
    Weak<Label> soloName, soloMB, dialogText;
    Weak<CanvasGroup> dialogGroup;

    void Init();
    void SetName(const std::string& name);
    void SetAvatar(const Sprite& picture);
    // The score panel beside the picture: to the left of it for `left`.
    void ResetPanel(bool left);
    void SetScore(int score, int targetPoint, int lastBags = 0, bool isPlayer = false);
    void Say(const std::string& value);
    void UpdateLight(bool light);
    void RoundClear();
    void GameClear();
    void Show();
    void Hide();
    void ShowTablePalel(bool isShow);
    void Appear(Vec2 offset);
    void ShowPlayerType(bool isShow);
    // Takes the label away at once, a fade in progress with it.
    void HidePlayerType();

    // The text of a seat that has not bid: "bidding" during the bid step, else nothing.
    static std::string DefaultScoreText();
    // How far the score panel stands from the picture's centre at the window's shape.
    static float PanelOffset();
    bool LightOn() const;

  protected:
    void OnCreate() override;
    void OnActivate() override;

  private:
    void Fade(float alpha);
    void FitPlate(bool left, float plateX);

    SequenceHandle bubble_, slideIn_;
    TweenHandle fade_, typeFade_;
};

}  // namespace pk
