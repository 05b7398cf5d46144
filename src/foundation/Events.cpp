/*
 * Provides the two events that reuse one instance; the last input block stays readable after its
 * dispatch.
 */
#include "foundation/Events.h"

#include <memory>

#include "foundation/EventBusEx.h"

namespace pk {
namespace {
std::unique_ptr<EatRaycasterEvt> eatShared;
}

DialogEvent& DialogEvent::Shared() {
    static DialogEvent shared;
    return shared;
}

void EatRaycasterEvt::DispatchEvt(bool eat) {
    if (!eatShared) eatShared = std::make_unique<EatRaycasterEvt>();
    eatShared->eat = eat;
    EventBusEx::Instance().Dispatch(*eatShared);
}

// Null until the first DispatchEvt, then the last state sent.
const EatRaycasterEvt* EatRaycasterEvt::SharedIfMade() {
    return eatShared.get();
}

}  // namespace pk
