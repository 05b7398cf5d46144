#pragma once
// What the card table asks of the bots' developer overlay, when a developer build placed one on
// it: the table clears its bid log at every round start and when a test match starts, and at
// match start shows it in test mode outside the lesson match (and hides it otherwise).

namespace pk {

class BotOverlay {
  public:
    virtual ~BotOverlay() = default;
    virtual void Clear() = 0;
    virtual void SetOverlayActive(bool active) = 0;

    static BotOverlay* Registered() { return current_; }
    static void Register(BotOverlay* overlay) { current_ = overlay; }

  private:
    static inline BotOverlay* current_ = nullptr;
};

}  // namespace pk
