#pragma once
// A fresh, empty data folder for one test: ORVENNE_DATA_DIR points at it, the
// debug record starts empty and stays off standard error, and the folder goes
// when the test ends.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Debug.h"

namespace testsupport {

class TempDataDir {
public:
    explicit TempDataDir(const std::string& prefix = "orvenne-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
        ::setenv("ORVENNE_DATA_DIR", path.c_str(), 1);
        platform::DebugLog::instance().setEcho(false);
        platform::DebugLog::instance().clear();
    }
    ~TempDataDir() {
        std::error_code ec;
        // A test may have left the folder read-only.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
        ::unsetenv("ORVENNE_DATA_DIR");
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    std::filesystem::path path;
};

}  // namespace testsupport
