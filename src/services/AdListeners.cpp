/*
 * Changes a handler list by copying it and swapping the copy in under the mutex, so a list already
 * read stays as it was.
 */
#include "services/AdListeners.h"

namespace pk {

const AdEventArgs& AdEventArgs::Empty() {
    static const AdEventArgs empty;
    return empty;
}

AdEvent::Id AdEvent::Add(Handler handler) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*list_);
    // Ids start at 1 and are not reused; removing an unknown one drops no handler.
    next->push_back({++lastId_, std::move(handler)});
    list_ = std::move(next);
    return lastId_;
}

void AdEvent::Remove(Id id) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*list_);
    std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
    list_ = std::move(next);
}

std::shared_ptr<const AdEvent::List> AdEvent::Read() const {
    std::lock_guard lock(mutex_);
    return list_;
}

bool AdEvent::Empty() const {
    return Read()->empty();
}

void AdEvent::Raise(const void* sender, const AdEventArgs& args) const {
    const auto list = Read();
    // The mutex is free here, so a handler may add or remove handlers without deadlock.
    for (const Entry& entry : *list) entry.handler(sender, args);
}

}  // namespace pk
