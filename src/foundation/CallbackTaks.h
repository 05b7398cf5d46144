#pragma once
// The game's face of the main-loop queue, on the context's own object: any thread appends a task,
// and the main thread runs it at the start of its next frame, in the order the appends completed.
// The queue itself is the engine's one main-thread queue, so a task appended here and one posted by
// the platform run in the order they were made.

#include <functional>

#include "platform/scene/Component.h"

namespace pk {

class CallbackTaks : public Component {
  public:
    using Action = std::function<void()>;

    // Any thread.
    static void Append(Action action);
    // A callable that appends `action` each time it is called, from any thread; it holds nothing
    // of the component, so a late call after the component has gone is harmless.
    static Action AppendToMainLoopTasks(Action action);
};

}  // namespace pk
