#pragma once
// The host of the dialogs: the node they are made under, the dim overlay beneath the newest
// dimming dialog, and the count of dimming dialogs. A dimming dialog that opens over the table
// stops game time and silences the music channel; time runs again when the last one closes.

#include "foundation/ObjectHolders.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/scene/Node.h"

namespace pk {

// What the host asks of the table scene when a dialog over it closes.
class TurnTimerRole {
  public:
    virtual ~TurnTimerRole() = default;
    // The human's turn timer is past half time and its warning loop should sound.
    virtual bool IsNearTime() const = 0;
};

class GameDialogManager : public HoldLastCompoent<GameDialogManager> {
  public:
    static constexpr float kMeasureDelay = 0.1f;

    Weak<Node> parentTf;
    Weak<Node> blackOverlay;

    // The dialog canvas size, 2160 x 1080 until the host has measured its overlay.
    static Vec2 CanvansSize() { return canvansSize_; }

    void DecideBlackOverlay(int delta);
    // Game time runs again once a pausing phase ends, unless a dimming dialog over the table still
    // holds it; its last close gives it back.
    static void ResumeGameTime();
    int BlackOverlayCount() const { return blackOverlayCount_; }

    // Builds a host with its dialog layer and overlay under a canvas node.
    static GameDialogManager& Create(Node& canvas);

  protected:
    void OnBegin() override;

  private:
    bool TableShowing() const;
    void ApplyTimeScale();

    static inline Vec2 canvansSize_{2160, 1080};
    int blackOverlayCount_ = 0;
};

}  // namespace pk
