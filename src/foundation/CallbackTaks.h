#pragma once
// The main-loop task queue: any thread appends a task, and the main thread runs the queue in order
// at its next frame. It is how callbacks that arrive on other threads reach game state. The lock
// covers each insertion and removal only; a task runs outside it, so it may append more, and
// those run in the same drain.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "foundation/base/MainLoopQueue.h"
#include "platform/scene/Component.h"

namespace pk {

class CallbackTaks : public Component, public MainLoopQueue {
  public:
    using Action = std::function<void()>;

    // Any thread.
    void Append(Action action) override;
    // A callable that appends `action` each time it is called, from any thread. It holds the queue,
    // not the component, so a late call after the component has gone is harmless.
    Action AppendToMainLoopTasks(Action action);

    // Runs queued tasks until the queue is empty. A task that throws is logged and ends the drain;
    // the tasks behind it stay queued for the next frame.
    void Drain();
    std::size_t Pending() const;

  protected:
    void OnFrame() override { Drain(); }
    void OnRemove() override;

  private:
    struct Queue {
        std::mutex lock;
        std::deque<Action> tasks;
        void Append(Action action);
        bool TakeFirst(Action& action);
    };
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace pk
