/*
 * Keeps a bounded record of debug lines: debugLine() stores each line, echoes it if asked, then
 * passes it to signalOnLine, so a listener already finds it in the record.
 */
#include "platform/Debug.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace platform {

DebugLog::DebugLog() {
    const char* asked = std::getenv("ORVENNE_DEBUG");
    // Unset, empty and "0" leave the echo off; "1" or "no" turns it on.
    _echo = asked && *asked && std::string(asked) != "0";
}

DebugLog& DebugLog::instance() {
    static DebugLog log;
    return log;
}

bool DebugLog::contains(const std::string& text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

void debugLine(const std::string& line) {
    DebugLog& log = DebugLog::instance();
    // Keep the record bounded: a long session must not grow it for ever.
    if (log._lines.size() >= 10000) log._lines.erase(log._lines.begin(), log._lines.begin() + 5000);
    log._lines.push_back(line);
    if (log._echo) std::cerr << line << std::endl;
    log.signalOnLine.dispatch(line);
}

}  // namespace platform
