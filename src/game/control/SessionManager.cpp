#include "control/SessionManager.h"

#include <cmath>
#include <exception>
#include <limits>

#include "platform/Debug.h"
#include "platform/LocalStore.h"

namespace {

void report(const std::string& store, const std::string& what) { platform::debugLine(store + ": " + what); }

// The record is built before anything is written, so a record that cannot be
// built never leaves half a save behind.
template <class Build>
bool built(const std::string& store, Build&& build) {
    try {
        build();
        return true;
    } catch (const std::exception& e) {
        report(store, std::string("not saved: the game record could not be built: ") + e.what());
    } catch (...) {
        report(store, "not saved: the game record could not be built");
    }
    return false;
}

// A play time the timer can count on from: a whole or fractional number of
// seconds, not negative, that fits 32 bits. Anything else restores as 0
// (false).
bool checkTimerCounter(const std::string& store, nlohmann::json& record) {
    const std::string& key = SessionManager::KEY_TIMER_COUNTER;
    auto it = record.find(key);
    std::string problem;
    if (it == record.end()) {
        problem = "has no " + key;
    } else if (!it->is_number()) {
        problem = "has a " + key + " that is not a number (" + it->dump() + ")";
    } else {
        double seconds = it->get<double>();
        if (!std::isfinite(seconds))
            problem = "has a " + key + " that is not a finite number";
        else if (seconds < 0)
            problem = "has a negative " + key + " (" + it->dump() + ")";
        else if (seconds > std::numeric_limits<std::uint32_t>::max())
            problem = "has a " + key + " too large to count on from (" + it->dump() + ")";
    }
    if (problem.empty()) return true;
    report(store, SessionManager::KEY_GAME_DATA + " " + problem + "; the play time restores as 0");
    record[key] = 0;
    return false;
}

}  // namespace

std::string SessionManager::storeName(unsigned sessionId) { return STORE_NAME_PREFIX + std::to_string(sessionId); }

platform::LocalStore& SessionManager::store(unsigned sessionId) const {
    if (!_store || _storeSession != sessionId) {
        _store = platform::LocalStore::open(storeName(sessionId));
        _storeSession = sessionId;
    }
    return *_store;
}

bool SessionManager::saveSession(unsigned sessionId, const GameConfig& gameConfig,
                                 const RecordSource& getSaveData) const {
    const std::string name = storeName(sessionId);
    nlohmann::json record;
    if (!built(name, [&] { record = getSaveData(); })) return false;
    if (!record.is_object()) {
        report(name, "not saved: the game record is not a record (" + std::string(record.type_name()) + ")");
        return false;
    }

    platform::LocalStore& s = store(sessionId);
    s.set(KEY_GAME_DATA, std::move(record));
    return writeSettingsAndFlush(s, gameConfig);
}

bool SessionManager::saveSessionText(unsigned sessionId, const GameConfig& gameConfig,
                                     const RecordTextSource& getSaveText) const {
    const std::string name = storeName(sessionId);
    std::string text;
    if (!built(name, [&] { text = getSaveText(); })) return false;
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
        report(name, "not saved: the game record is not a record");
        return false;
    }
    platform::LocalStore& s = store(sessionId);
    s.setText(KEY_GAME_DATA, std::move(text));
    return writeSettingsAndFlush(s, gameConfig);
}

bool SessionManager::saveSettings(unsigned sessionId, const GameConfig& gameConfig) const {
    platform::LocalStore& s = store(sessionId);
    if (!s.has(KEY_LANGUAGE)) return false;
    return writeSettingsAndFlush(s, gameConfig);
}

bool SessionManager::writeSettingsAndFlush(platform::LocalStore& s, const GameConfig& gameConfig) const {
    s.set(KEY_LANGUAGE, gameConfig.language());
    s.set(KEY_HAND_DEXTERITY, gameConfig.handDexterityId());
    s.set(KEY_SFX, gameConfig.sfxOn());
    // A failed flush is reported by the store and leaves the old file whole.
    return s.flush();
}

bool SessionManager::loadData(unsigned sessionId, GameConfig& gameConfig, const RecordSink& restoreSavedData) const {
    const std::string name = storeName(sessionId);
    // A load reads the file again, as at start.
    _store.reset();
    platform::LocalStore* store = &this->store(sessionId);
    _loadDamaged = store->damaged();

    const nlohmann::json* language = store->get(KEY_LANGUAGE);
    if (!language || !language->is_string()) {
        if (language) report(name, KEY_LANGUAGE + " is not a text (" + language->dump() + "); no saved game");
        // No saved game to resume, but a game record a new game must not write over.
        if (store->has(KEY_GAME_DATA)) {
            store->moveAside("a game record without its language; no saved game");
            _loadDamaged = true;
        }
        return false;
    }
    const GameConfig before = gameConfig;
    gameConfig.setLanguage(language->get<std::string>());

    if (const nlohmann::json* sfx = store->get(KEY_SFX)) {
        if (sfx->is_boolean())
            gameConfig.setSfxOn(sfx->get<bool>());
        else
            report(name, KEY_SFX + " is not a boolean (" + sfx->dump() + "); the sound setting is left as it was");
    }

    if (const nlohmann::json* hand = store->get(KEY_HAND_DEXTERITY)) {
        if (!hand->is_string()) {
            report(name, KEY_HAND_DEXTERITY + " is not a text (" + hand->dump() + "); the hand is left as it was");
        } else if (*hand == GameConfig::HANDDEXTERITY_ID_LEFTHANDED ||
                   *hand == GameConfig::HANDDEXTERITY_ID_RIGHTHANDED) {
            gameConfig.setHandDexterityId(hand->get<std::string>());
        } else {
            report(name, KEY_HAND_DEXTERITY + " is neither left nor right (" + hand->dump() + "); right it is");
            gameConfig.setHandDexterityId(GameConfig::HANDDEXTERITY_ID_RIGHTHANDED);
        }
    }

    // The game writes its record with every save of the settings: a store
    // without a usable one has lost the game, and is kept aside, never
    // resumed as a new game nor written over.
    const nlohmann::json* gameData = store->get(KEY_GAME_DATA);
    std::string lost;
    if (!gameData)
        lost = "holds no " + KEY_GAME_DATA;
    else if (!gameData->is_object())
        lost = KEY_GAME_DATA + " is not a record (" + std::string(gameData->type_name()) + ")";
    if (!lost.empty()) {
        store->moveAside(lost + "; no saved game");
        gameConfig = before;
        _loadDamaged = true;
        return false;
    }
    nlohmann::json record = *gameData;
    platform::debugLine("restoring game_data");
    if (!checkTimerCounter(name, record)) _loadDamaged = true;
    bool failed = true;
    std::string failure = "unknown error";
    try {
        // A part reset alone is said to the player as well.
        if (!restoreSavedData(record)) _loadDamaged = true;
        failed = false;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {}
    if (failed) {
        // Half a restored game is no game to resume: the player starts
        // anew, as on a first run. The file is kept aside, never lost.
        store->moveAside("the saved game could not be restored: " + failure + "; starting without it");
        gameConfig = before;
        _loadDamaged = true;
        return false;
    }
    return true;
}
