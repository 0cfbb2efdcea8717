#pragma once
// Content whose loading the preloader follows: bytes loaded of bytes total,
// with an event at each step.
#include <cstddef>

#include "platform/Signal.h"

class LoadingContent {
public:
    virtual ~LoadingContent() = default;
    virtual std::size_t bytesLoaded() const = 0;
    virtual std::size_t bytesTotal() const = 0;
    platform::Signal<> signalOnProgress;
};
