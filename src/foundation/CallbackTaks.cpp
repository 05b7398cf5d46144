/*
 * Forwards work to MainThread; the returned callable keeps its own copy of the action and can post
 * it repeatedly.
 */
#include "foundation/CallbackTaks.h"

#include "platform/core/MainThread.h"

namespace pk {

void CallbackTaks::Append(Action action) {
    MainThread::Post(std::move(action));
}

CallbackTaks::Action CallbackTaks::AppendToMainLoopTasks(Action action) {
    return [action = std::move(action)] { MainThread::Post(action); };
}

}  // namespace pk
