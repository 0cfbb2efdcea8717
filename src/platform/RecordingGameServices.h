#pragma once
// A game-services fake for tests: it records every call and answers from
// switches the test sets; the notifications come only when the test fires them.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/GameServices.h"

namespace platform {

class RecordingGameServices : public GameServices {
public:
    explicit RecordingGameServices(bool supportedArg = true, bool signedInArg = false)
        : supported(supportedArg), signedIn(signedInArg) {}

    bool isSupported() const override {
        calls.push_back("isSupported");
        return supported;
    }
    void create() override { calls.push_back("create"); }
    void signIn() override { calls.push_back("signIn"); }
    void signOut() override { calls.push_back("signOut"); }
    bool isSignedIn() const override {
        calls.push_back("isSignedIn");
        return signedIn;
    }
    void unlockAchievement(const std::string& id) override { calls.push_back("unlock:" + id); }
    void showAchievements() override { calls.push_back("showAchievements"); }

    // The notifications, with the state they imply.
    void fireSignedIn() {
        signedIn = true;
        signalOnSignedIn.dispatch();
    }
    void fireSignInFailed() {
        signedIn = false;
        signalOnSignInFailed.dispatch();
    }
    void fireSignedOut() {
        signedIn = false;
        signalOnSignedOut.dispatch();
    }

    // The calls that ask for something, without the two queries.
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c != "isSupported" && c != "isSignedIn") out.push_back(c);
        return out;
    }
    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    bool called(const std::string& call) const { return count(call) > 0; }
    void clearCalls() { calls.clear(); }

    bool supported;
    bool signedIn;
    // Every call in order: "isSupported", "create", "signIn", "signOut",
    // "isSignedIn", "unlock:<id>", "showAchievements".
    mutable std::vector<std::string> calls;
};

}  // namespace platform
