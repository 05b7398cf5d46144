#pragma once
// The game's publish-and-subscribe channel, main thread only. Listeners are registered per event
// class and called synchronously, in registration order, by a dispatch of exactly that class.
// The delivery order is relied on:
//  - the list's length is read afresh at every step, so a listener added during a dispatch is
//    called in that same dispatch;
//  - removing an entry at or before the running one shifts the list, so the listener after the
//    running one is skipped in this dispatch;
//  - the same callback added twice is called twice; a removal takes the first equal entry;
//  - a listener that throws ends the dispatch and the exception reaches the dispatcher.
// Two callbacks are equal when they name the same object and the same member function (or the
// same free function).

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "foundation/Events.h"

namespace pk {

class EventBusEx {
  public:
    static EventBusEx& Instance();

    template <class T, class O>
    void AddListener(O* target, void (O::*method)(const T&)) {
        Append(typeid(T), Key(target, method),
               [target, method](const Event& e) { (target->*method)(static_cast<const T&>(e)); });
    }
    template <class T>
    void AddListener(void (*function)(const T&)) {
        Append(typeid(T), Key(nullptr, function),
               [function](const Event& e) { function(static_cast<const T&>(e)); });
    }
    template <class T, class O>
    void RemoveListener(O* target, void (O::*method)(const T&)) {
        Remove(typeid(T), Key(target, method));
    }
    template <class T>
    void RemoveListener(void (*function)(const T&)) {
        Remove(typeid(T), Key(nullptr, function));
    }

    template <class T>
    void Dispatch(const T& e) {
        DispatchAs(typeid(T), e);
    }

    template <class T>
    std::size_t ListenerCount() const {
        auto it = dic_.find(typeid(T));
        return it == dic_.end() ? 0 : it->second.size();
    }

    // Listeners of every event type together.
    std::size_t TotalListenerCount() const {
        std::size_t total = 0;
        for (const auto& [type, list] : dic_) total += list.size();
        return total;
    }

  private:
    struct CallbackKey {
        const void* target = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const CallbackKey&) const = default;
    };
    struct Holder {
        CallbackKey raw;
        std::function<void(const Event&)> ex;
    };

    template <class F>
    static CallbackKey Key(const void* target, F method) {
        static_assert(sizeof(F) <= sizeof(CallbackKey::method));
        CallbackKey key;
        key.target = target;
        std::memcpy(key.method.data(), &method, sizeof(F));
        return key;
    }

    void Append(std::type_index type, CallbackKey key, std::function<void(const Event&)> ex);
    void Remove(std::type_index type, const CallbackKey& key);
    void DispatchAs(std::type_index type, const Event& e);

    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Holder>>> dic_;
};

}  // namespace pk
