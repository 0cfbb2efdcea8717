#pragma once
// A view's answers as a table: each row puts one object in a state, applies a
// verb to it with a tap, and says what the game page hears, the status after
// and whether the object was taken. Each row runs on a view of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ArtLibrary.h"
#include "platform/ArtNeeds.h"
#include "platform/Signal.h"
#include "support/WingViewStage.h"
#include "view/BaseRoom.h"
#include "view/Reply.h"

namespace testsupport {

// What the log holds for a literal line.
inline std::string said(const Reply& reply) { return std::string("old:") + reply.english; }

// The object of that name in the view's list.
inline RoomItemBase* objectOf(BaseRoom& view, const std::string& field) {
    for (RoomItemBase* i : view._allItems)
        if (i->clip()->name() == field) return i;
    ADD_FAILURE() << "no object " << field << " in " << view.id();
    return nullptr;
}

// One view of type V on a stage of its own, on screen, its requests in the log.
// A view's own fixture derives from it to hear the view's signals and add helpers.
template <class V>
struct OneView {
    OneView() : view(s.build<V>()) { s.show(view); }
    // prepare runs just before the view is built, for what the build draws on.
    explicit OneView(const std::function<void()>& prepare) : view((prepare(), s.build<V>())) { s.show(view); }
    RoomItemBase* object(const std::string& field) { return objectOf(view, field); }
    // The verb, then a tap where the art lets one reach the object; the log
    // then holds that tap's requests alone. Says whether the tap reached it.
    bool apply(RoomItemBase* item, const std::string& verb, const std::string& carried = "") {
        s.verb(verb, carried);
        s.log.clear();
        if (s.tap(item->clip())) return true;
        if (handleUnreached) item->onClicked(nullptr);
        return false;
    }
    bool apply(const std::string& field, const std::string& verb, const std::string& carried = "") {
        return apply(object(field), verb, carried);
    }
    // A tap in the middle of what the clip draws, wherever the tap then lands.
    void tapMiddleOf(RoomItemBase* item, const std::string& verb, const std::string& carried = "") {
        s.verb(verb, carried);
        s.log.clear();
        const platform::Rect b = item->clip()->bounds();
        const platform::Point p = item->clip()->localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
        ASSERT_TRUE(item->clip()->drawsAt(p.x, p.y)) << item->clip()->name();
        s.stage.tapAt(p.x, p.y);
    }
    // The view's own signals in the log, by name.
    void hear(platform::Signal<>& signal, const std::string& name) {
        signal.add([this, name] { s.log.push_back(name); });
    }
    void hear(platform::Signal<const std::string&>& signal, const std::string& prefix) {
        signal.add([this, prefix](const std::string& value) { s.log.push_back(prefix + value); });
    }
    // Puts objects in the statuses play would have left them in.
    void put(const std::vector<std::pair<const char*, const char*>>& states) {
        for (const auto& [field, state] : states) object(field)->status(state);
    }
    // How often the log holds that line.
    int count(const std::string& heard) const {
        return static_cast<int>(std::count(s.log.begin(), s.log.end(), heard));
    }
    // Setups that need nothing but the view take the view.
    operator V&() { return view; }

    WingViewStage s;
    V& view;
    // Where the art keeps a tap off, apply() also calls the object's own
    // handler, so that its answer can still be checked.
    bool handleUnreached = false;
    // Whether each row's object also stays in sight unless taken.
    bool visibleUnlessTaken = false;
    // Whether each row's object also shows the label of its status after the tap.
    bool showsStatusAfter = false;
};

// A row on fixture F (OneView<V> or one derived from it).
template <class F>
struct VerbRowOn {
    const char* object;
    const char* verb;
    const char* carried;  // the carried object used, for "item"
    const char* state;    // set through the status setter after the setup; "" keeps the start state
    std::vector<std::string> heard;
    const char* after;  // the status after the tap
    bool takenAfter = false;
    // Sets what else the row needs first, and checks what else the tap did.
    std::function<void(F&)> setup = nullptr;
    std::function<void(F&)> check = nullptr;
    // False where the art keeps the tap off: the object's own handler answers.
    bool reachable = true;
};

template <class V>
using VerbRow = VerbRowOn<OneView<V>>;

// A row the art keeps the tap off.
template <class F>
VerbRowOn<F> offTheTap(VerbRowOn<F> row) {
    row.reachable = false;
    return row;
}

// A setup: objects put in those states first, through the fixture's put().
struct SetFirst {
    std::vector<std::pair<const char*, const char*>> states;
    template <class F>
    void operator()(F& f) const {
        f.put(states);
    }
};

// A check: other objects' statuses after the tap.
struct AlsoAfter {
    AlsoAfter(std::initializer_list<std::pair<const char*, const char*>> s) : statuses(s) {}
    std::vector<std::pair<const char*, const char*>> statuses;
    template <class F>
    void operator()(F& f) const {
        for (const auto& [field, status] : statuses) EXPECT_EQ(f.object(field)->status(), status) << field;
    }
};

template <class F>
void runVerbTable(const std::vector<VerbRowOn<F>>& rows) {
    for (const VerbRowOn<F>& row : rows) {
        SCOPED_TRACE(std::string(row.object) + " " + row.verb + " " + row.carried + " in '" + row.state + "'");
        F v;
        if (row.setup) row.setup(v);
        RoomItemBase* item = v.object(row.object);
        ASSERT_NE(item, nullptr);
        if (*row.state) item->status(row.state);
        const bool reached = v.apply(item, row.verb, row.carried);
        if (row.reachable) {
            ASSERT_TRUE(reached) << "the tap should reach it";
        } else {
            ASSERT_FALSE(reached) << "the art should keep the tap off";
            if (!v.handleUnreached) item->onClicked(nullptr);
        }
        EXPECT_TRUE(heardAllMatch(row.heard, v.s.log))
            << "heard " << joined(v.s.log) << ", expected " << joined(row.heard);
        EXPECT_EQ(item->status(), row.after);
        EXPECT_EQ(item->taken(), row.takenAfter);
        if (row.takenAfter || v.visibleUnlessTaken) {
            EXPECT_EQ(item->visible(), !row.takenAfter);
        }
        if (v.showsStatusAfter && std::string(row.after) != ItemBase::STATUS_NORMAL) {
            EXPECT_EQ(item->clip()->currentFrame(), item->clip()->frameOfLabel(row.after)) << "shows its status";
        }
        if (row.check) row.check(v);
    }
}

// Whether an object's clip plays on where it stands: only for a looping
// status, or never.
inline bool loops(const RoomItemBase& item) { return ItemBase::isLoopingStatus(item.status()); }
inline bool nonePlay(const RoomItemBase&) { return false; }

// Every object's status and clip: on the label of its status ("normal" on
// frame 1), playing only where `plays` says (not checked without it).
inline void expectOnTheirLabels(BaseRoom& view, const std::vector<std::string>& statuses,
                                const std::function<bool(const RoomItemBase&)>& plays = loops) {
    ASSERT_EQ(view._allItems.size(), statuses.size());
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        RoomItemBase* item = view._allItems[i];
        const std::string& f = item->clip()->name();
        EXPECT_EQ(item->status(), statuses[i]) << f;
        const int frame = statuses[i] == ItemBase::STATUS_NORMAL ? 1 : item->clip()->frameOfLabel(statuses[i]);
        EXPECT_EQ(item->clip()->currentFrame(), frame) << f;
        if (plays) {
            EXPECT_EQ(item->clip()->isPlaying(), plays(*item)) << f;
        }
    }
}

// Every status an object can hold, restored on a view of its own: the clip
// goes straight to the label of that name, which the art must hold.
template <class V>
void expectEveryStatusRestoresToItsLabel(const std::vector<std::pair<const char*, std::vector<const char*>>>& table) {
    for (const auto& [field, statuses] : table)
        for (const char* status : statuses) {
            SCOPED_TRACE(std::string(field) + " restored " + status);
            OneView<V> v;
            nlohmann::json record = v.view.getSaveData();
            RoomItemBase* item = v.object(field);
            ASSERT_NE(item, nullptr);
            const std::size_t index =
                std::find(v.view._allItems.begin(), v.view._allItems.end(), item) - v.view._allItems.begin();
            record["items"][std::to_string(index)]["status"] = status;
            ASSERT_NO_THROW(v.view.restoreSavedData(record));
            ASSERT_TRUE(item->clip()->hasLabel(status) || std::string(status) == ItemBase::STATUS_NORMAL);
            const int frame = std::string(status) == ItemBase::STATUS_NORMAL ? 1 : item->clip()->frameOfLabel(status);
            EXPECT_EQ(item->clip()->currentFrame(), frame);
        }
}

// The labels each object's class declares where it binds its clip (what the
// art checker reads) cover every status of the table but "normal", and the
// embedded art meets every need the view's classes declare.
template <class V>
void expectLabelsDeclaredAndDrawn(const std::vector<std::pair<const char*, std::vector<const char*>>>& table) {
    platform::ArtNeeds& needs = platform::ArtNeeds::instance();
    needs.clear();
    needs.setRecording(true);
    OneView<V> v;
    needs.setRecording(false);
    std::string unmet;
    for (const std::string& line : needs.check(wingArt())) unmet += line + "\n";
    EXPECT_EQ(unmet, "");
    for (const auto& [field, statuses] : table) {
        RoomItemBase* item = v.object(field);
        ASSERT_NE(item, nullptr);
        std::vector<std::string> declared;
        for (const platform::ArtNeed& need : needs.all())
            if (need.symbol == item->clip()->symbol()->name)
                declared.insert(declared.end(), need.labels.begin(), need.labels.end());
        for (const char* status : statuses)
            if (std::string(status) != ItemBase::STATUS_NORMAL) {
                EXPECT_NE(std::find(declared.begin(), declared.end(), status), declared.end())
                    << field << " declares no label \"" << status << "\"";
            }
    }
}

// Every object as a new view or a new game has it: on its start status and
// that label, not taken, and hidden just where `hidden` says.
inline void expectAtStart(const BaseRoom& view, const std::function<std::string(const std::string& field)>& start,
                          const std::function<bool(const std::string& field)>& hidden) {
    for (const RoomItemBase* item : view._allItems) {
        const std::string& f = item->clip()->name();
        const std::string status = start(f);
        EXPECT_EQ(item->status(), status) << f;
        const int frame = status == ItemBase::STATUS_NORMAL ? 1 : item->clip()->frameOfLabel(status);
        EXPECT_EQ(item->clip()->currentFrame(), frame) << f;
        EXPECT_FALSE(item->taken()) << f;
        EXPECT_EQ(item->hidden(), hidden(f)) << f;
    }
}

inline std::vector<std::string> statusesOf(const BaseRoom& view) {
    std::vector<std::string> out;
    for (const RoomItemBase* item : view._allItems) out.push_back(item->status());
    return out;
}

// A way to play a view into a state worth saving.
template <class F>
struct Snapshot {
    const char* name;
    std::function<void(F&)> play;
};

inline std::vector<bool> visibilityOf(const BaseRoom& view) {
    std::vector<bool> out;
    for (const RoomItemBase* item : view._allItems) out.push_back(item->visible());
    return out;
}

}  // namespace testsupport
