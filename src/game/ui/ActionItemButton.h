#pragma once
// The button of the selected carried object. Its child clip `items` has a
// frame for every id a carried object can bear, labelled with that id, and
// frame 1 labelled "none" for no object.
#include <string>

#include "ui/ActionButtonBase.h"

class ActionItemButton : public ActionButtonBase {
public:
    explicit ActionItemButton(platform::Clip* clip);

    // Shows the frame of `items` labelled itemId.
    void setItem(const std::string& itemId);
    // Shows frame 1 of `items`.
    void clearItem();

    platform::Clip* items() const { return _items; }

private:
    platform::Clip* _items;
};
