/*
 * Pins down how the event bus walks its listeners: in order of registration, by the exact class of
 * the event, and over the live list, so that adding or removing during a dispatch affects that
 * same dispatch. Listeners write their names into a shared journal and may run an action in the
 * middle of the walk. The bus is a singleton that outlives each test, so what a test registers
 * must be removed again.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/EventBusEx.h"

namespace pk {
namespace {

struct PingEvt : Event {};
// Exists to show that an event of a derived class does not reach listeners of its base class.
struct DerivedPingEvt : PingEvt {};

// A listener that writes its name and runs an action during the dispatch.
struct Listener {
    std::string name;
    std::vector<std::string>* journal;
    std::function<void()> during;
    void OnPing(const PingEvt&) {
        // The name is written before the action runs, so the journal shows the call even when the
        // action throws or removes the listener.
        journal->push_back(name);
        if (during) during();
    }
};

class EventBusTest : public ::testing::Test {
  protected:
    // One removal takes out one entry, so a listener added twice needs two; four rounds cover the
    // tests here, and removing an absent listener does nothing. The body runs before the deque is
    // destroyed, so the pointers handed to the bus are still valid.
    ~EventBusTest() override {
        for (auto& l : listeners)
            for (int i = 0; i < 4; ++i) bus.RemoveListener(&l, &Listener::OnPing);
    }
    Listener& Make(const char* name) {
        // A deque keeps references to its elements valid when it grows at the end. The tests hold
        // such references and the bus is given their addresses; a vector could move them.
        listeners.push_back({name, &journal, nullptr});
        return listeners.back();
    }
    void Add(Listener& l) { bus.AddListener(&l, &Listener::OnPing); }
    void Remove(Listener& l) { bus.RemoveListener(&l, &Listener::OnPing); }

    EventBusEx& bus = EventBusEx::Instance();
    std::deque<Listener> listeners;
    std::vector<std::string> journal;
};

TEST_F(EventBusTest, RegistrationOrderAndDuplicates) {
    auto& a = Make("a");
    auto& b = Make("b");
    Add(a);
    Add(b);
    Add(a);
    bus.Dispatch(PingEvt{});
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a"}));
    journal.clear();
    // The list is a, b, a. Taking out the first a leaves b, a; taking out the last would have left
    // a, b.
    Remove(a);
    bus.Dispatch(PingEvt{});
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"})) << "a removal takes the first equal entry";
}

TEST_F(EventBusTest, RemovingItselfSkipsTheNextListener) {
    auto& first = Make("first");
    auto& second = Make("second");
    auto& third = Make("third");
    // The walk goes by position: "first" at 0 removes itself, "second" slides down to 0, and the
    // walk goes on at 1, which is now "third".
    first.during = [&] { Remove(first); };
    Add(first);
    Add(second);
    Add(third);
    bus.Dispatch(PingEvt{});
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third"}));
}

TEST_F(EventBusTest, RemovingALaterListenerMeansItIsNotCalled) {
    auto& first = Make("first");
    auto& second = Make("second");
    auto& third = Make("third");
    first.during = [&] { Remove(third); };
    Add(first);
    Add(second);
    Add(third);
    bus.Dispatch(PingEvt{});
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EventBusTest, AListenerAddedDuringADispatchIsCalledInIt) {
    auto& first = Make("first");
    auto& second = Make("second");
    auto& late = Make("late");
    bool added = false;
    first.during = [&] {
        // The flag keeps the action from adding a second entry if it runs again. The end of the
        // list is checked anew during the walk, which is how "late" is still reached.
        if (!added) Add(late);
        added = true;
    };
    Add(first);
    Add(second);
    bus.Dispatch(PingEvt{});
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(EventBusTest, OnlyTheExactClassIsDeliveredAndUnknownClassesAreSilent) {
    auto& a = Make("a");
    Add(a);
    bus.Dispatch(DerivedPingEvt{});
    EXPECT_TRUE(journal.empty());
    // Neither removing a listener that was not added nor dispatching a class without listeners may
    // throw.
    Remove(Make("never added"));
    bus.Dispatch(CoinUpdateEvent{});
}

TEST_F(EventBusTest, AThrowingListenerEndsTheDispatch) {
    auto& a = Make("a");
    auto& b = Make("b");
    a.during = [] { throw std::runtime_error("boom"); };
    Add(a);
    Add(b);
    // The exception leaves Dispatch through to the caller, and "b" is not called after it.
    EXPECT_THROW(bus.Dispatch(PingEvt{}), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

struct EatWatcher {
    std::vector<std::pair<const EatRaycasterEvt*, bool>> seen;
    // Keeps the flag's value at the time of the call next to the address. As the event object is
    // reused, reading the flag through the pointer later would show the last value for both
    // entries.
    void OnEat(const EatRaycasterEvt& e) { seen.push_back({&e, e.eat}); }
};

TEST_F(EventBusTest, TheTouchBlockerReusesOneEvent) {
    EatWatcher watcher;
    bus.AddListener(&watcher, &EatWatcher::OnEat);
    EatRaycasterEvt::DispatchEvt(true);
    EatRaycasterEvt::DispatchEvt(false);
    bus.RemoveListener(&watcher, &EatWatcher::OnEat);
    ASSERT_EQ(watcher.seen.size(), 2u);
    EXPECT_EQ(watcher.seen[0].first, watcher.seen[1].first);
    EXPECT_TRUE(watcher.seen[0].second);
    EXPECT_FALSE(watcher.seen[1].second);
}

}  // namespace
}  // namespace pk
