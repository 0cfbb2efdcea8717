#pragma once
// The game-services provider of this machine: sign-in always succeeds, and the
// signed-in state and the unlocked achievements are kept in achievements.json
// beside the save store.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameServices.h"
#include "platform/Timer.h"

namespace platform {

class LocalStore;

struct AchievementEntry {
    std::string id;
    std::string name;
    bool unlocked = false;
    bool operator==(const AchievementEntry&) const = default;
};

class LocalGameServices : public GameServices {
public:
    // (id, name) of every achievement, in the order the screen lists them.
    using Achievement = std::pair<std::string, std::string>;

    explicit LocalGameServices(std::vector<Achievement> achievements = {});
    ~LocalGameServices() override;
    LocalGameServices(const LocalGameServices&) = delete;
    LocalGameServices& operator=(const LocalGameServices&) = delete;

    void setAchievements(std::vector<Achievement> achievements);

    bool isSupported() const override { return true; }
    void create() override;
    void signIn() override;
    void signOut() override;
    bool isSignedIn() const override;
    void unlockAchievement(const std::string& id) override;
    void showAchievements() override;

    // The achievements with their state, in the order given.
    std::vector<AchievementEntry> entries() const;
    bool isUnlocked(const std::string& id) const;
    // The file held something that could not be used (it was set aside or
    // left alone, or its values are of the wrong kind): the player is told,
    // as of a damaged saved game.
    bool damaged() const;

    // The achievements screen: the game's UI shows these entries.
    Signal<const std::vector<AchievementEntry>&> signalOnShowAchievements;

    static constexpr const char* kStoreName = "achievements";

private:
    LocalStore& store() const;
    void setSignedIn(bool signedIn);
    // Runs fn as an event of its own, after the current one.
    void later(void (LocalGameServices::*fn)());
    void finishSignIn();
    void finishSignOut();

    std::vector<Achievement> _achievements;
    mutable std::unique_ptr<LocalStore> _store;
    std::vector<CallId> _pending;
};

}  // namespace platform
