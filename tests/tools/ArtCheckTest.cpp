/*
 * Runs the built artcheck tool as a child process and checks its exit status and printed lines,
 * first with no arguments and then with copies of the art's JSON files. One helper runs the
 * command and returns status and output together, and two more read a file and write it back with
 * one name changed. The second test breaks three files and copies the rest as they are, so its
 * expected problem count stands for exactly those edits.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDataDir.h"

namespace fs = std::filesystem;

namespace {

struct CheckRun {
    // Stays -1 when the pipe does not open, and is set to -1 when the tool does not exit normally,
    // so neither passes for an expected 0 or 1.
    int status = -1;
    std::string out;
};

CheckRun artcheck(const std::string& arguments) {
    CheckRun run;
    // The arguments follow the tool's name directly, so a non-empty list must begin with a space.
    // Error output is folded into the same pipe and is searched too.
    const std::string command = std::string(ORVENNE_BINARY_DIR) + "/tools/artcheck" + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes the text with `from` replaced once by `to`; fails the test if `from` is not there.
void writeEdited(const fs::path& path, std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // The assertion leaves only this helper: the caller goes on, but no file is written at that
    // path.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(ArtCheck, TheEmbeddedArtPasses) {
    const CheckRun run = artcheck("");
    EXPECT_EQ(run.status, 0) << run.out;
    // The leading space matters: without it "10 problems" would match as well.
    EXPECT_NE(run.out.find(" 0 problems\n"), std::string::npos) << run.out;
}

// Two objects gone from two views and a label gone from a third: the game
// still builds on stand-ins, so each is listed, and the tool fails.
TEST(ArtCheck, ListsEveryMissingNameOfTheFilesItIsGiven) {
    testsupport::TempDataDir dir("orvenne-artcheck-test");
    const fs::path art = fs::path(ORVENNE_SOURCE_DIR) / "assets" / "art";
    std::string files;
    for (const auto& entry : fs::directory_iterator(art)) {
        if (entry.path().extension() != ".json") continue;
        const fs::path copy = dir.path / entry.path().filename();
        const std::string name = entry.path().filename().string();
        const std::string text = read(entry.path());
        if (name == "room_living2.json")
            writeEdited(copy, text, R"("name": "itemDrawerTop")", R"("name": "itemDrawerUp")");
        else if (name == "room_kitchen1.json")
            writeEdited(copy, text, R"("name": "itemMatchbox")", R"("name": "itemMatches")");
        else if (name == "room_safe1.json")
            writeEdited(copy, text, R"("Room_Safe1_itemWinterDoor": {"labels": {"opened": 1, "closing": 2)",
                        R"("Room_Safe1_itemWinterDoor": {"labels": {"opened": 1, "shutting": 2)");
        else
            fs::copy_file(entry.path(), copy);
        files += " " + copy.string();
    }
    const CheckRun run = artcheck(files);
    EXPECT_EQ(run.status, 1) << run.out;
    // Each line is searched for on its own, so the order in which the directory yields the files
    // does not matter.
    for (const char* line : {"art: symbol 'Room_Living2' lacks child 'itemDrawerTop'\n",
                             "art: symbol 'Room_Kitchen1' lacks child 'itemMatchbox'\n",
                             "art: symbol 'Room_Safe1_itemWinterDoor' lacks label 'closing'\n", " 3 problems\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "in:\n" << run.out;
}
