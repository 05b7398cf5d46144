#include "foundation/CallbackTaks.h"

#include <exception>

#include "foundation/GameContext.h"
#include "foundation/base/GameContextLinks.h"
#include "platform/core/Log.h"

namespace pk {

void CallbackTaks::Queue::Append(Action action) {
    std::lock_guard guard(lock);
    tasks.push_back(std::move(action));
}

bool CallbackTaks::Queue::TakeFirst(Action& action) {
    std::lock_guard guard(lock);
    if (tasks.empty()) return false;
    action = std::move(tasks.front());
    tasks.pop_front();
    return true;
}

void CallbackTaks::Append(Action action) {
    queue_->Append(std::move(action));
}

CallbackTaks::Action CallbackTaks::AppendToMainLoopTasks(Action action) {
    return [queue = queue_, action = std::move(action)] { queue->Append(action); };
}

void CallbackTaks::Drain() {
    Action action;
    while (queue_->TakeFirst(action)) {
        try {
            if (action) action();
        } catch (const std::exception& e) {
            log::Error("[CallbackTaks] a main-loop task failed: {}", e.what());
            return;
        } catch (...) {
            log::Error("[CallbackTaks] a main-loop task failed");
            return;
        }
    }
}

// Tasks appended after this go to the engine's main-thread queue instead.
void CallbackTaks::OnRemove() {
    if (GameContextLinks::CallbackTaks() == this) GameContextLinks::SetCallbackTaks(nullptr);
    if (GameContext::callbackTaks == this) GameContext::callbackTaks = nullptr;
}

std::size_t CallbackTaks::Pending() const {
    std::lock_guard guard(queue_->lock);
    return queue_->tasks.size();
}

}  // namespace pk
