/*
 * Checks which listeners a Signal calls, in what order and how often, by having them write to a
 * local log or counter that is compared after dispatch.
 */
#include <gtest/gtest.h>

#include "platform/Signal.h"

using namespace platform;

namespace {
struct Listener {
    // Borrowed, so the vector must outlive the listener; sharing one between listeners is what
    // makes their relative order visible.
    std::vector<std::string>* log;
    std::string name;
    void onValue(int v) { log->push_back(name + std::to_string(v)); }
    void onOther(int v) { log->push_back(name + "other" + std::to_string(v)); }
};
}  // namespace

TEST(SignalTest, CallsInOrderAddedAndIgnoresDuplicates) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Signal<int> s;
    s.add(&b, &Listener::onValue);
    s.add(&a, &Listener::onValue);
    s.add(&b, &Listener::onValue);  // already there
    s.add(&b, &Listener::onOther);  // same owner, other function: a new listener
    s.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1", "bother1"}));
    // Removal matches owner and function together, so b's onOther stays and the next dispatch logs
    // "a2", "bother2".
    s.remove(&b, &Listener::onValue);
    log.clear();
    s.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "bother2"}));
}

TEST(SignalTest, AddOnceRunsOnce) {
    int calls = 0;
    Signal<> s;
    s.addOnce([&] { ++calls; });
    s.dispatch();
    s.dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(s.empty());
}

TEST(SignalTest, RemovalAndAdditionDuringDispatch) {
    std::vector<std::string> log;
    Signal<> s;
    // One address with different numbers gives distinct keys; this one is named up front because
    // the first listener captures it.
    ListenerKey second = ListenerKey::handle(&log, 2);
    s.add(ListenerKey::handle(&log, 1), [&] {
        log.push_back("first");
        s.remove(second);                                                     // not called any more
        s.add(ListenerKey::handle(&log, 3), [&] { log.push_back("late"); });  // waits
    });
    s.add(second, [&] { log.push_back("second"); });
    s.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    // The first listener runs again here, removing an absent key and adding key 3 a second time,
    // yet "late" is logged just once.
    s.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(SignalTest, ListenersMayRemoveThemselves) {
    int calls = 0;
    Signal<> s;
    ListenerKey k = ListenerKey::handle(&calls);
    s.add(k, [&] {
        ++calls;
        s.remove(k);
    });
    s.dispatch();
    s.dispatch();
    EXPECT_EQ(calls, 1);
}
