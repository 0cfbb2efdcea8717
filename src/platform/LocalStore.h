#pragma once
// A key-value store kept as one JSON file, opened by name. Flush writes a
// temporary file, syncs it, renames it over the old one and syncs the folder,
// so a crash leaves the old or the new store whole. A file whose content is
// damaged is set aside (renamed, never deleted) and the store opens empty; a
// file that cannot be read at all is left where it is and never written over.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The compact text of a JSON object joined from its members' texts, byte for
// byte what the store's dump of the same tree gives: members in key order, a
// key given again replacing the first. Lets a record be written from pieces
// kept since an earlier save instead of from a tree built again.
class JsonText {
public:
    // The text the store writes for a value: compact, bad UTF-8 replaced.
    static std::string of(const nlohmann::json& value);

    void add(const std::string& key, std::string text);
    void add(const std::string& key, const nlohmann::json& value) { add(key, of(value)); }
    // The text is read at str(): it must outlive this.
    void addKept(const std::string& key, const std::string& text);
    // Each member of an object, as its own piece.
    void addMembers(const nlohmann::json& object);
    std::string str() const;

private:
    struct Piece {
        std::string owned;
        const std::string* kept = nullptr;
        const std::string& text() const { return kept ? *kept : owned; }
    };
    std::map<std::string, Piece> _members;
};

class LocalStore {
public:
    // $ORVENNE_DATA_DIR, else $XDG_DATA_HOME/orvenne, else ~/.local/share/orvenne
    // (the home of $HOME, else the account's own). Never a folder relative to
    // where the game was started: empty when there is no home to save in.
    static std::filesystem::path dataDir();
    // What a player should know of where dataDir() comes from when it is not
    // the usual place (no HOME), or why there is none; empty otherwise.
    static std::string dataDirNote();

    // Asked before anything is written to the data folder (a flush, a file
    // set aside, a leftover removed): the game's hold on the folder. False,
    // with why, stops the write. Without one set every write goes ahead.
    using WriteCheck = std::function<bool(std::string& why)>;
    static void setWriteCheck(WriteCheck check);
    static bool mayWrite(std::string& why);

    // Never throws: problems are reported on the debug output.
    static std::unique_ptr<LocalStore> open(const std::string& name);

    bool has(const std::string& key) const;
    // nullptr when absent.
    const nlohmann::json* get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    // A value given as its text, as JsonText makes it: written as it is, and
    // read back into a tree only if asked for.
    void setText(const std::string& key, std::string text);
    void remove(const std::string& key);
    void clear();
    const nlohmann::json& data() const;

    // Writes the whole store; false (and a report) when it could not, in
    // which case the file on disk is as it was. A stored file that is a link
    // is written through to the file it names.
    bool flush(bool sync = true);
    // The file was there but could not be used and was left where it is (it
    // could not be read, is no plain file, or is damaged and could not be set
    // aside): this store never writes over it.
    bool blocked() const { return _blocked; }
    // The file held something the store could not use: set aside, or blocked.
    bool damaged() const { return _damaged; }

    // Deeper nesting or a larger file than this is damage, never parsed.
    static constexpr int MAX_DEPTH = 64;
    static constexpr std::uintmax_t MAX_BYTES = 16u << 20;
    // Renames the file out of the way, as a damaged one, and empties the
    // store: for a file whose content the game could not use. Never deletes;
    // a file that cannot be renamed blocks the store instead.
    void moveAside(const std::string& why);

    const std::filesystem::path& path() const { return _path; }
    const std::string& name() const { return _name; }

private:
    LocalStore(std::string name, std::filesystem::path path);
    std::string _name;
    std::filesystem::path _path;
    // Where a flush writes: the path, or the file a link there names.
    std::filesystem::path _target;
    // Sets a damaged file aside, or blocks the store where it cannot.
    void setAsideOrBlock(const std::string& why);
    // Turns the values kept as text into trees, for a reader of them.
    void parseTexts() const;
    mutable nlohmann::json _data = nlohmann::json::object();
    // Values given as text, never in _data at the same time.
    mutable std::map<std::string, std::string> _texts;
    bool _blocked = false;
    bool _damaged = false;
};

}  // namespace platform
