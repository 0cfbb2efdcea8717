#pragma once
// Typed observer list. Listeners run in the order added; adding one that is
// already there does nothing; listeners may add or remove listeners while a
// dispatch runs (a removed one is not called any more, an added one waits for
// the next dispatch).
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Identity of a listener: an owner pointer and a tag (the bytes of a member
// function pointer, or a number chosen by the caller).
struct ListenerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 16> tag{};
    bool operator==(const ListenerKey&) const = default;

    template <class T, class F>
    static ListenerKey member(const T* obj, F fn) {
        static_assert(sizeof(F) <= 16, "member function pointer too large");
        ListenerKey k;
        k.owner = obj;
        std::memcpy(k.tag.data(), &fn, sizeof(F));
        return k;
    }
    static ListenerKey handle(const void* owner, unsigned long id = 0) {
        ListenerKey k;
        k.owner = owner;
        std::memcpy(k.tag.data(), &id, sizeof(id));
        return k;
    }
};

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Member function listener: sig.add(this, &Me::onThing).
    template <class T>
    void add(T* obj, void (T::*fn)(Args...)) {
        addKeyed(
            ListenerKey::member(obj, fn), [obj, fn](Args... a) { (obj->*fn)(a...); }, false);
    }
    template <class T>
    void addOnce(T* obj, void (T::*fn)(Args...)) {
        addKeyed(
            ListenerKey::member(obj, fn), [obj, fn](Args... a) { (obj->*fn)(a...); }, true);
    }
    template <class T>
    void remove(T* obj, void (T::*fn)(Args...)) {
        remove(ListenerKey::member(obj, fn));
    }

    // Keyed callable listener.
    void add(const ListenerKey& key, Fn fn) { addKeyed(key, std::move(fn), false); }
    void addOnce(const ListenerKey& key, Fn fn) { addKeyed(key, std::move(fn), true); }
    void remove(const ListenerKey& key) {
        for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
            if ((*it)->key == key) {
                (*it)->alive = false;
                _listeners.erase(it);
                return;
            }
        }
    }
    // Anonymous listener: every call adds a new one. Returns its key.
    ListenerKey add(Fn fn) {
        ListenerKey key = ListenerKey::handle(this, ++_nextHandle);
        addKeyed(key, std::move(fn), false);
        return key;
    }
    ListenerKey addOnce(Fn fn) {
        ListenerKey key = ListenerKey::handle(this, ++_nextHandle);
        addKeyed(key, std::move(fn), true);
        return key;
    }
    // Removes every listener whose owner is obj.
    void removeAllOf(const void* owner) {
        std::erase_if(_listeners, [owner](const std::shared_ptr<Entry>& e) {
            if (e->key.owner != owner) return false;
            e->alive = false;
            return true;
        });
    }
    void removeAll() {
        for (auto& e : _listeners) e->alive = false;
        _listeners.clear();
    }

    bool has(const ListenerKey& key) const {
        return std::any_of(_listeners.begin(), _listeners.end(),
                           [&](const std::shared_ptr<Entry>& e) { return e->key == key; });
    }
    template <class T>
    bool has(T* obj, void (T::*fn)(Args...)) const {
        return has(ListenerKey::member(obj, fn));
    }
    std::size_t numListeners() const { return _listeners.size(); }
    bool empty() const { return _listeners.empty(); }

    void dispatch(Args... args) {
        auto snapshot = _listeners;
        for (auto& e : snapshot) {
            if (!e->alive) continue;
            if (e->once) remove(e->key);
            e->fn(args...);
        }
    }

private:
    struct Entry {
        ListenerKey key;
        Fn fn;
        bool once = false;
        bool alive = true;
    };
    void addKeyed(const ListenerKey& key, Fn fn, bool once) {
        if (has(key)) return;
        auto e = std::make_shared<Entry>();
        e->key = key;
        e->fn = std::move(fn);
        e->once = once;
        _listeners.push_back(std::move(e));
    }
    std::vector<std::shared_ptr<Entry>> _listeners;
    unsigned long _nextHandle = 0;
};

}  // namespace platform
