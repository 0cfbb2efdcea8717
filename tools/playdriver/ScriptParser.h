#pragma once
// Reads a play script: one step per line, words split by spaces, "quoted"
// words may hold spaces, a word starting with # begins a comment. In a script
// read from a file, "include PATH" (relative to that file) stands for the
// steps of another file, so that long play-throughs share their legs;
// "define NAME" names a choice of the script, and "include-if NAME PATH"
// includes only when the name was defined before it.
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace playdriver {

struct Step {
    int line = 0;                   // 1-based line of the script
    std::string name;               // the first word
    std::vector<std::string> args;  // the words after it
    std::string file;               // the included file it comes from; empty for the script itself
    // The step as a script would write it, for the output.
    std::string text() const;
    // Where it stands: "12", or "part.play:12" for an included step.
    std::string where() const;
};

class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& what, const std::string& file = "");
    int line() const { return _line; }
    // What is wrong, without where.
    const std::string& detail() const { return _detail; }

private:
    int _line;
    std::string _detail;
};

// The words of one line; throws ScriptError on an unterminated quote.
std::vector<std::string> splitWords(const std::string& line, int lineNumber = 0);
std::vector<Step> parseScript(std::istream& in);
std::vector<Step> parseScript(const std::string& text);
// The script of a file with its includes expanded; throws ScriptError when a
// file cannot be read or includes itself.
std::vector<Step> parseScriptFile(const std::string& path);

// A word quoted when it needs to be, so that splitWords reads it back.
std::string quoteWord(const std::string& word);
// The word in quotes, always.
std::string quoted(const std::string& word);

}  // namespace playdriver
