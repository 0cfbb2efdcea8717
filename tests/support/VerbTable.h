#pragma once
// A view's answers as a table: each row puts one object in a state, applies a
// verb to it with a tap, and says what the game page hears, the status after
// and whether the object was taken. Each row runs on a view of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ArtLibrary.h"
#include "platform/ArtNeeds.h"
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
template <class V>
struct OneView {
    OneView() : view(s.build<V>()) { s.show(view); }
    RoomItemBase* object(const std::string& field) { return objectOf(view, field); }
    // The verb, then a tap where the art lets one reach the object; the log
    // then holds that tap's requests alone.
    bool apply(RoomItemBase* item, const std::string& verb, const std::string& carried = "") {
        s.verb(verb, carried);
        s.log.clear();
        return s.tap(item->clip());
    }
    bool apply(const std::string& field, const std::string& verb, const std::string& carried = "") {
        return apply(object(field), verb, carried);
    }

    WingViewStage s;
    V& view;
};

template <class V>
struct VerbRow {
    const char* object;
    const char* verb;
    const char* carried;  // the carried object used, for "item"
    const char* state;    // set through the status setter first; "" keeps the start state
    std::vector<std::string> heard;
    const char* after;  // the status after the tap
    bool takenAfter = false;
    // Sets what else the row needs first, and checks what else the tap did.
    std::function<void(OneView<V>&)> setup = nullptr;
    std::function<void(OneView<V>&)> check = nullptr;
};

template <class V>
void runVerbTable(const std::vector<VerbRow<V>>& rows) {
    for (const VerbRow<V>& row : rows) {
        SCOPED_TRACE(std::string(row.object) + " " + row.verb + " " + row.carried + " in '" + row.state + "'");
        OneView<V> v;
        RoomItemBase* item = v.object(row.object);
        ASSERT_NE(item, nullptr);
        if (*row.state) item->status(row.state);
        if (row.setup) row.setup(v);
        ASSERT_TRUE(v.apply(item, row.verb, row.carried)) << "the tap should reach it";
        EXPECT_TRUE(heardAllMatch(row.heard, v.s.log))
            << "heard " << joined(v.s.log) << ", expected " << joined(row.heard);
        EXPECT_EQ(item->status(), row.after);
        EXPECT_EQ(item->taken(), row.takenAfter);
        if (row.takenAfter) {
            EXPECT_FALSE(item->visible());
        }
        if (row.check) row.check(v);
    }
}

// Every object's status, taken and hidden flags and clip: on the label of its
// status ("normal" on frame 1), stopped unless the status loops.
inline void expectOnTheirLabels(BaseRoom& view, const std::vector<std::string>& statuses) {
    ASSERT_EQ(view._allItems.size(), statuses.size());
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        RoomItemBase* item = view._allItems[i];
        const std::string& f = item->clip()->name();
        EXPECT_EQ(item->status(), statuses[i]) << f;
        const int frame = statuses[i] == ItemBase::STATUS_NORMAL ? 1 : item->clip()->frameOfLabel(statuses[i]);
        EXPECT_EQ(item->clip()->currentFrame(), frame) << f;
        EXPECT_EQ(item->clip()->isPlaying(), ItemBase::isLoopingStatus(statuses[i])) << f;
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

inline std::vector<std::string> statusesOf(const BaseRoom& view) {
    std::vector<std::string> out;
    for (const RoomItemBase* item : view._allItems) out.push_back(item->status());
    return out;
}

}  // namespace testsupport
