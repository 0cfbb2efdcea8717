#pragma once
// The game-services extension: sign-in and achievements.
#include <string>
#include <vector>

#include "platform/Signal.h"

namespace platform {

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual bool isSupported() const = 0;
    virtual void create() = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void showAchievements() = 0;

    // Arrive as events of their own, after the call that caused them.
    Signal<> signalOnSignedIn;
    Signal<> signalOnSignInFailed;
    Signal<> signalOnSignedOut;
};

}  // namespace platform
