#pragma once
// The completion of a step that reports through a callback, and the wait for it, so that a
// routine runs such steps one after the other, top to bottom. A step that never calls back
// holds the routine until its owner goes.

#include <functional>
#include <memory>

#include "platform/async/Wait.h"

namespace pk {

class Called {
  public:
    std::function<void()> Callback() const {
        return [done = done_] { *done = true; };
    }
    WaitAwaiter Wait() const {
        return Wait::Until([done = done_] { return *done; });
    }

  private:
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

}  // namespace pk
