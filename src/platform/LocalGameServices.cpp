/*
 * Plays the part of a sign-in and achievements provider with a local JSON store as its whole
 * memory. signIn() and signOut() do nothing at once: later() queues the finishing step, which
 * writes the new state and then raises the signal. Unlocking reads and rewrites a list of ids in
 * the same store, and it counts only while signed in.
 */
#include "platform/LocalGameServices.h"

#include <algorithm>

#include "platform/LocalStore.h"

namespace platform {

namespace {
const char* const kSignedIn = "signedIn";
const char* const kUnlocked = "unlocked";
}  // namespace

LocalGameServices::LocalGameServices(std::vector<Achievement> achievements) : _achievements(std::move(achievements)) {}

LocalGameServices::~LocalGameServices() {
    // A sign-in still on its way must not reach a provider that is gone.
    for (CallId id : _pending) cancelCall(id);
}

void LocalGameServices::setAchievements(std::vector<Achievement> achievements) {
    _achievements = std::move(achievements);
}

LocalStore& LocalGameServices::store() const {
    // Opened on first use, so queries made before create() work too; open() gives a store even
    // when the file is unusable.
    if (!_store) _store = LocalStore::open(kStoreName);
    return *_store;
}

void LocalGameServices::create() { store(); }

bool LocalGameServices::isSignedIn() const {
    const nlohmann::json* v = store().get(kSignedIn);
    return v && v->is_boolean() && v->get<bool>();
}

void LocalGameServices::setSignedIn(bool signedIn) {
    store().set(kSignedIn, signedIn);
    store().flush();
}

void LocalGameServices::later(void (LocalGameServices::*fn)()) {
    // The id is only known once callLater returns, so the call finds itself
    // through a shared slot.
    auto self = std::make_shared<CallId>(0);
    CallId id = callLater(0, [this, fn, self] {
        std::erase(_pending, *self);
        (this->*fn)();
    });
    *self = id;
    // Kept until the call runs, so that the destructor can cancel it.
    _pending.push_back(id);
}

void LocalGameServices::signIn() { later(&LocalGameServices::finishSignIn); }

void LocalGameServices::signOut() { later(&LocalGameServices::finishSignOut); }

void LocalGameServices::finishSignIn() {
    // The state changes before the signal, so a listener that asks isSignedIn() already gets true.
    setSignedIn(true);
    signalOnSignedIn.dispatch();
}

void LocalGameServices::finishSignOut() {
    setSignedIn(false);
    signalOnSignedOut.dispatch();
}

bool LocalGameServices::isUnlocked(const std::string& id) const {
    const nlohmann::json* list = store().get(kUnlocked);
    if (!list || !list->is_array()) return false;
    return std::find(list->begin(), list->end(), id) != list->end();
}

void LocalGameServices::unlockAchievement(const std::string& id) {
    if (!isSignedIn() || isUnlocked(id)) return;
    nlohmann::json list = nlohmann::json::array();
    // get() gives a read-only look into the store, so the list is copied, extended and set whole:
    // ["a"] becomes ["a","b"]. A value that is no array is replaced by a new list.
    if (const nlohmann::json* old = store().get(kUnlocked); old && old->is_array()) list = *old;
    list.push_back(id);
    store().set(kUnlocked, std::move(list));
    store().flush();
}

bool LocalGameServices::damaged() const {
    if (store().damaged()) return true;
    const nlohmann::json* signedIn = store().get(kSignedIn);
    const nlohmann::json* list = store().get(kUnlocked);
    return (signedIn && !signedIn->is_boolean()) || (list && !list->is_array());
}

std::vector<AchievementEntry> LocalGameServices::entries() const {
    std::vector<AchievementEntry> out;
    out.reserve(_achievements.size());
    for (const auto& [id, name] : _achievements) out.push_back({id, name, isUnlocked(id)});
    return out;
}

void LocalGameServices::showAchievements() { signalOnShowAchievements.dispatch(entries()); }

}  // namespace platform
