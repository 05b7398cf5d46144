#pragma once
// One-shot calls after a delay on game time (standing still while the time scale is 0) or on real
// time, counted frame by frame over a pool of reusable records. A call may be bound to dependence
// objects (nodes or components): when any of them has been destroyed by the time the call is due,
// the call is dropped.
//
// Timing: the due test comes before the frame's time is added, so a call runs in the first frame
// at whose start the time gathered over the earlier frames exceeds the delay. A real-time record
// measures a step of 0 in its first frame.

#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace pk {

template <class T>
concept HasLifetime = requires(T& t) {
    t.GetLifetime();
};

class DelayManager : public Component {
  public:
    using Callback = std::function<void()>;

    struct DelayFun {
        bool isRun = false;
        std::vector<std::weak_ptr<const bool>> dependence;
        float delay = 0;
        unsigned loop = 0;
        Callback callBack;
        float timer = 0;
        bool ignoreTimeScale = false;
        float lastFrameTime = 0;
    };

    // The current manager; made in the newest scene when there is none.
    static DelayManager& Instance();

    template <HasLifetime... D>
    static DelayFun& DelayCallBack(float delay, Callback callBack, D&... dependence) {
        return Instance().Schedule(delay, std::move(callBack), false, {Watch(dependence)...});
    }
    // `ignorePause` has no effect: nothing pauses delayed calls.
    template <HasLifetime... D>
    static DelayFun& DelayCallBack(float delay, Callback callBack, bool /*ignorePause*/, bool ignoreTimeScale,
                                   D&... dependence) {
        return Instance().Schedule(delay, std::move(callBack), ignoreTimeScale, {Watch(dependence)...});
    }

    const std::deque<DelayFun>& RunList() const { return runList_; }

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    template <class D>
    static std::weak_ptr<const bool> Watch(D& object) {
        return object.GetLifetime().Watch();
    }
    DelayFun& Schedule(float delay, Callback callBack, bool ignoreTimeScale,
                       std::vector<std::weak_ptr<const bool>> dependence);
    void Advance(DelayFun& record, float dt);
    static void Free(DelayFun& record);

    // A deque, so that a record handed out stays where it is while the pool grows.
    std::deque<DelayFun> runList_;
    static inline Weak<DelayManager> instance_;
};

}  // namespace pk
