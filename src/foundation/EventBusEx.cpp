#include "foundation/EventBusEx.h"

namespace pk {

EventBusEx& EventBusEx::Instance() {
    static EventBusEx bus;
    return bus;
}

void EventBusEx::Append(std::type_index type, CallbackKey key, std::function<void(const Event&)> ex) {
    dic_[type].push_back(std::make_shared<Holder>(Holder{key, std::move(ex)}));
}

void EventBusEx::Remove(std::type_index type, const CallbackKey& key) {
    auto it = dic_.find(type);
    if (it == dic_.end()) return;
    auto& list = it->second;
    for (auto h = list.begin(); h != list.end(); ++h)
        if ((*h)->raw == key) {
            list.erase(h);
            return;
        }
}

void EventBusEx::DispatchAs(std::type_index type, const Event& e) {
    auto it = dic_.find(type);
    if (it == dic_.end()) return;
    // Indexing on purpose: the list may grow or shrink under the running listener.
    for (std::size_t index = 0; index < dic_[type].size(); ++index) {
        std::shared_ptr<Holder> holder = dic_[type][index];  // survives its own removal
        holder->ex(e);
    }
}

}  // namespace pk
