#pragma once
// Reads a play script: one step per line, words split by spaces, "quoted"
// words may hold spaces, a word starting with # begins a comment.
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace playdriver {

struct Step {
    int line = 0;                   // 1-based line of the script
    std::string name;               // the first word
    std::vector<std::string> args;  // the words after it
    // The step as a script would write it, for the output.
    std::string text() const;
};

class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& what);
    int line() const { return _line; }

private:
    int _line;
};

// The words of one line; throws ScriptError on an unterminated quote.
std::vector<std::string> splitWords(const std::string& line, int lineNumber = 0);
std::vector<Step> parseScript(std::istream& in);
std::vector<Step> parseScript(const std::string& text);

// A word quoted when it needs to be, so that splitWords reads it back.
std::string quoteWord(const std::string& word);
// The word in quotes, always.
std::string quoted(const std::string& word);

}  // namespace playdriver
