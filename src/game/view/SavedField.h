#pragma once
// A field of an object, arrow or view that the saved game keeps. Declared once
// as a member, it joins its owner's list, and the owner resets it to its start
// value, writes it under its key and reads it back. A value that is missing or
// of the wrong type (or refused by the field's check) resets that field alone;
// one there but unusable is counted as a reset, for the player to be told.
//
//   Saved<bool> wasLicked{savedFields(), "wasLicked", false};
#include <climits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "view/RestoreOrReset.h"

// Raised when a value a saved record holds changes, so the record's owner
// builds it again at the next save instead of reusing the last one; starts
// raised, as nothing is built yet. An object's flag raises its view's too, so
// the view knows it changed and which of its objects did.
class ChangeFlag {
public:
    void raise() {
        _raised = true;
        if (_also) _also->raise();
    }
    void lower() { _raised = false; }
    bool raised() const { return _raised; }
    void raiseAlso(ChangeFlag* flag) { _also = flag; }

private:
    bool _raised = true;
    ChangeFlag* _also = nullptr;
};

class SavedFieldBase {
public:
    explicit SavedFieldBase(const char* key) : _key(key) {}
    virtual ~SavedFieldBase() = default;
    SavedFieldBase(const SavedFieldBase&) = delete;
    SavedFieldBase& operator=(const SavedFieldBase&) = delete;

    const char* key() const { return _key; }
    virtual void reset() = 0;
    virtual void write(nlohmann::json& record) const = 0;
    virtual void read(const nlohmann::json& record) = 0;

private:
    const char* const _key;
};

// The fields of one owner, in the order declared.
class SavedFields {
public:
    void add(SavedFieldBase* field) { _fields.push_back(field); }
    // Where a change of any field is told: the flag of the record holding them.
    void reportTo(ChangeFlag* flag) { _flag = flag; }
    ChangeFlag* flag() const { return _flag; }
    void changed() const {
        if (_flag) _flag->raise();
    }
    void reset() {
        for (SavedFieldBase* f : _fields) f->reset();
        changed();
    }
    void write(nlohmann::json& record) const {
        for (const SavedFieldBase* f : _fields) f->write(record);
    }
    void read(const nlohmann::json& record) {
        for (SavedFieldBase* f : _fields) f->read(record);
        changed();
    }
    bool empty() const { return _fields.empty(); }

private:
    std::vector<SavedFieldBase*> _fields;
    ChangeFlag* _flag = nullptr;
};

template <class T>
class Saved final : public SavedFieldBase {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, unsigned> ||
                      std::is_same_v<T, double> || std::is_same_v<T, std::string>,
                  "a saved field holds a bool, a whole number, a number or a text");

public:
    using Check = bool (*)(const T&);

    // check: a saved value it refuses resets the field, as a mistyped one does.
    Saved(SavedFields& owner, const char* key, T start, Check check = nullptr)
        : SavedFieldBase(key), _owner(owner), _start(start), _value(std::move(start)), _check(check) {
        owner.add(this);
    }

    const T& get() const { return _value; }
    operator const T&() const { return _value; }
    Saved& operator=(T value) {
        // NaN is never equal, so it always counts as a change.
        if (!(_value == value)) _owner.changed();
        _value = std::move(value);
        return *this;
    }
    const T& start() const { return _start; }

    void reset() override {
        _value = _start;
        _owner.changed();
    }
    void write(nlohmann::json& record) const override { record[key()] = _value; }
    void read(const nlohmann::json& record) override {
        _owner.changed();
        _value = _start;
        if (!record.is_object()) return;
        auto it = record.find(key());
        if (it == record.end()) return;
        if (holds(*it)) {
            T value = it->template get<T>();
            if (!_check || _check(value)) {
                _value = std::move(value);
                return;
            }
        }
        RestoreResets::note(std::string("restore: the saved ") + key() + " " + it->dump() +
                            " is none it can take; it starts anew");
    }

private:
    static bool holds(const nlohmann::json& v) {
        if constexpr (std::is_same_v<T, bool>)
            return v.is_boolean();
        else if constexpr (std::is_same_v<T, int>)
            return v.is_number_integer() && v.template get<long long>() >= INT_MIN &&
                   v.template get<long long>() <= INT_MAX;
        else if constexpr (std::is_same_v<T, unsigned>)
            return v.is_number_integer() && v.template get<long long>() >= 0 && v.template get<long long>() <= UINT_MAX;
        else if constexpr (std::is_same_v<T, double>)
            return v.is_number();
        else
            return v.is_string();
    }

    const SavedFields& _owner;
    const T _start;
    T _value;
    Check _check;
};
