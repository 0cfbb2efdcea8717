#pragma once
// The save store: one local store per save slot holding the settings and the
// whole game record. Every call opens the store by name; nothing is kept here.
#include <concepts>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "config/GameConfig.h"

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

    // Writes the settings and the game record and flushes at once. When the
    // record cannot be built the store is left as it was.
    template <GameRecordHolder GamePage>
    void saveSession(unsigned sessionId, const GameConfig& gameConfig, GamePage& gamePage) const {
        saveSession(sessionId, gameConfig,
                    RecordSource([&gamePage] { return nlohmann::json(gamePage.getSaveData()); }));
    }

    // Reads the settings into gameConfig and applies the game record, when
    // the store holds one. True when a saved game was found.
    template <GameRecordHolder GamePage>
    bool loadData(unsigned sessionId, GameConfig& gameConfig, GamePage& gamePage) const {
        return loadData(sessionId, gameConfig,
                        RecordSink([&gamePage](const nlohmann::json& record) { gamePage.restoreSavedData(record); }));
    }

    using RecordSource = std::function<nlohmann::json()>;
    using RecordSink = std::function<void(const nlohmann::json&)>;
    void saveSession(unsigned sessionId, const GameConfig& gameConfig, const RecordSource& getSaveData) const;
    bool loadData(unsigned sessionId, GameConfig& gameConfig, const RecordSink& restoreSavedData) const;
};
