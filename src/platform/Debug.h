#pragma once
// The debug output: a record that tests and the play driver read, echoed to
// standard error only when asked (ORVENNE_DEBUG=1, or the window's --debug).
#include <string>
#include <vector>

#include "platform/Signal.h"

namespace platform {

void debugLine(const std::string& line);

class DebugLog {
public:
    static DebugLog& instance();
    const std::vector<std::string>& lines() const { return _lines; }
    void clear() { _lines.clear(); }
    // Whether any line recorded so far contains the text.
    bool contains(const std::string& text) const;
    // Tests silence standard error; the record is kept either way.
    void setEcho(bool echo) { _echo = echo; }
    Signal<const std::string&> signalOnLine;

private:
    friend void debugLine(const std::string& line);
    std::vector<std::string> _lines;
    DebugLog();
    bool _echo = false;
};

}  // namespace platform
