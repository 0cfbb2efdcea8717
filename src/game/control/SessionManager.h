#pragma once
// The save store: one local store per save slot holding the settings and the
// whole game record. The store is read once, at the first call, and kept: a
// save builds the record and writes it, with no read of the file before.
#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "config/GameConfig.h"
#include "platform/LocalStore.h"

// What the store needs of the game page: the record of the game as it is now,
// and a way to apply a saved one.
template <class T>
concept GameRecordHolder = requires(T& page, const nlohmann::json& record) {
    { page.getSaveData() } -> std::convertible_to<nlohmann::json>;
    page.restoreSavedData(record);
};

class SessionManager {
public:
    inline static const std::string STORE_NAME_PREFIX = "pmor2sd";
    inline static const std::string KEY_LANGUAGE = "cfg_lan";
    inline static const std::string KEY_HAND_DEXTERITY = "cfg_hand";
    inline static const std::string KEY_SFX = "cfg_sfx";
    inline static const std::string KEY_GAME_DATA = "game_data";
    // The play time inside the game record; checked before the record is applied.
    inline static const std::string KEY_TIMER_COUNTER = "timerCounter";

    // "pmor2sd1" for slot 1.
    static std::string storeName(unsigned sessionId);

    // Writes the settings and the game record and flushes at once; true when
    // written. When the record cannot be built the store is left as it was.
    // A page that gives its record as text (saveText()) is written from that.
    template <GameRecordHolder GamePage>
    bool saveSession(unsigned sessionId, const GameConfig& gameConfig, GamePage& gamePage) const {
        if constexpr (requires {
                          { gamePage.saveText() } -> std::convertible_to<std::string>;
                      })
            return saveSessionText(sessionId, gameConfig,
                                   RecordTextSource([&gamePage] { return std::string(gamePage.saveText()); }));
        else
            return saveSession(sessionId, gameConfig,
                               RecordSource([&gamePage] { return nlohmann::json(gamePage.getSaveData()); }));
    }

    // Reads the settings into gameConfig and applies the game record, when
    // the store holds one. True when a saved game was found. A store with the
    // settings but no usable record is set aside: no saved game. A page that
    // tells whether its record came back whole (restoredWhole()) has a part
    // it reset told to the player.
    template <GameRecordHolder GamePage>
    bool loadData(unsigned sessionId, GameConfig& gameConfig, GamePage& gamePage) const {
        return loadData(sessionId, gameConfig, RecordSink([&gamePage](const nlohmann::json& record) {
                            gamePage.restoreSavedData(record);
                            if constexpr (requires {
                                              { gamePage.restoredWhole() } -> std::convertible_to<bool>;
                                          })
                                return static_cast<bool>(gamePage.restoredWhole());
                            else
                                return true;
                        }));
    }

    using RecordSource = std::function<nlohmann::json()>;
    // Applies a record; false when a part of it had to be reset.
    using RecordSink = std::function<bool(const nlohmann::json&)>;
    bool saveSession(unsigned sessionId, const GameConfig& gameConfig, const RecordSource& getSaveData) const;
    // The record as the compact text of an object (see platform::JsonText).
    using RecordTextSource = std::function<std::string()>;
    bool saveSessionText(unsigned sessionId, const GameConfig& gameConfig, const RecordTextSource& getSaveText) const;
    bool loadData(unsigned sessionId, GameConfig& gameConfig, const RecordSink& restoreSavedData) const;

    // Writes the settings alone and flushes at once, leaving the stored game
    // record as it is; true when written. Only a store that holds a saved
    // game is written: settings alone never make one.
    bool saveSettings(unsigned sessionId, const GameConfig& gameConfig) const;

    // The last load met a store it could not use whole (set aside, left
    // alone, a record that would not apply, or a part of it reset): the
    // player is told.
    bool loadWasDamaged() const { return _loadDamaged; }

private:
    platform::LocalStore& store(unsigned sessionId) const;
    bool writeSettingsAndFlush(platform::LocalStore& store, const GameConfig& gameConfig) const;

    mutable std::unique_ptr<platform::LocalStore> _store;
    mutable unsigned _storeSession = 0;
    mutable bool _loadDamaged = false;
};
