#pragma once
// The button that opens and closes the bag: states "opened" and "closed".
#include "ui/ActionButtonBase.h"

class ActionBagButton : public ActionButtonBase {
public:
    explicit ActionBagButton(platform::Clip* clip);

    void open();
    void close();
};
