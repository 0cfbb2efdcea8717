#pragma once
// Opens a web address in the system browser.
#include <string>
#include <vector>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;
    virtual void openUrl(const std::string& url) = 0;
};

// Keeps the addresses; tests read them.
class RecordingBrowser : public Browser {
public:
    void openUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

}  // namespace platform
