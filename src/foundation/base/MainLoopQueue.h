#pragma once
// The application's main-loop task queue as the components below the app see it.

#include <functional>

namespace pk {

class MainLoopQueue {
  public:
    virtual ~MainLoopQueue() = default;
    // Any thread; the action runs on the main thread at the next frame.
    virtual void Append(std::function<void()> action) = 0;
};

}  // namespace pk
