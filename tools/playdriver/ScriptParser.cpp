/*
 * Turns script text into a flat list of steps, and steps back into text for the output. Each line
 * is split into words, the first being the step's name; for a file, the list is then walked in
 * order, recording defines and replacing includes with the steps of the file they name. Steps keep
 * their file and line through this, so a message can point at the line as written.
 */
#include "playdriver/ScriptParser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace playdriver {

// The bare message is kept as well, so that expandFile can throw it again with a file name without
// doubling the line prefix.
ScriptError::ScriptError(int line, const std::string& what, const std::string& file)
    : std::runtime_error((file.empty() ? "" : file + " ") + "line " + std::to_string(line) + ": " + what),
      _line(line),
      _detail(what) {}

std::vector<std::string> splitWords(const std::string& line, int lineNumber) {
    std::vector<std::string> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < n) {
        while (i < n && isSpace(line[i])) ++i;
        // A # starts a comment only where a word would begin; in a#b it is part of the word.
        if (i >= n || line[i] == '#') break;
        std::string word;
        while (i < n && !isSpace(line[i])) {
            // Quotes may open in mid-word: a"b c"d is the one word ab cd, and "" gives an empty
            // word.
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            ++i;  // opening quote; the word runs on until the closing one
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < n) {
                    char e = line[i++];
                    // Only \n is translated; any other escaped character stands for itself, which
                    // covers \" and \\.
                    word += e == 'n' ? '\n' : e;
                } else {
                    word += c;
                }
            }
            if (!closed) throw ScriptError(lineNumber, "unterminated quote");
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<Step> parseScript(std::istream& in) {
    std::vector<Step> steps;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto words = splitWords(line, number);
        if (words.empty()) continue;
        Step s;
        s.line = number;
        s.name = std::move(words.front());
        s.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
        steps.push_back(std::move(s));
    }
    return steps;
}

std::vector<Step> parseScript(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

namespace {

struct Expansion {
    std::vector<std::string> open;   // the files being read, outermost first
    std::vector<std::string> names;  // the names defined so far
    std::vector<Step> out;
};

void expandFile(const std::filesystem::path& path, const std::string& name, Expansion& x) {
    std::ifstream in(path);
    if (!in) throw ScriptError(0, "cannot read " + path.string(), name);
    const std::string key = std::filesystem::weakly_canonical(path).string();
    // Only files still being read count, so a file may be included twice in turn but not from
    // within itself. Canonical paths make different spellings of one file equal.
    for (const auto& o : x.open)
        if (o == key) throw ScriptError(0, "includes itself", name);
    x.open.push_back(key);
    std::vector<Step> steps;
    try {
        steps = parseScript(in);
    } catch (const ScriptError& e) {
        if (name.empty()) throw;
        throw ScriptError(e.line(), e.detail(), name);
    }
    for (Step& s : steps) {
        if (s.name == "define") {
            if (s.args.size() != 1) throw ScriptError(s.line, "usage: define NAME", name);
            // Names are shared by the whole expansion in reading order: a define counts for later
            // include-if lines, in the including file too, but not for earlier ones.
            x.names.push_back(s.args[0]);
            continue;
        }
        if (s.name != "include" && s.name != "include-if") {
            s.file = name;
            x.out.push_back(std::move(s));
            continue;
        }
        const bool conditional = s.name == "include-if";
        if (s.args.size() != (conditional ? 2u : 1u))
            throw ScriptError(s.line, conditional ? "usage: include-if NAME PATH" : "usage: include PATH", name);
        if (conditional && std::find(x.names.begin(), x.names.end(), s.args[0]) == x.names.end()) continue;
        // Relative to the including file's folder, not the working directory.
        const std::filesystem::path included = path.parent_path() / s.args.back();
        expandFile(included, included.filename().string(), x);
    }
    x.open.pop_back();
}

}  // namespace

std::vector<Step> parseScriptFile(const std::string& path) {
    Expansion x;
    expandFile(path, "", x);
    return std::move(x.out);
}

std::string Step::where() const { return file.empty() ? std::to_string(line) : file + ":" + std::to_string(line); }

// Quotes a word that splitWords would otherwise drop, cut up or take for a comment: an empty one,
// one with a blank, one starting with #.
std::string quoteWord(const std::string& word) {
    bool plain = !word.empty() && word.front() != '#';
    for (char c : word)
        if (c == ' ' || c == '\t' || c == '"' || c == '\\' || c == '\n' || c == '\r') plain = false;
    return plain ? word : quoted(word);
}

std::string quoted(const std::string& word) {
    std::string q = "\"";
    for (char c : word) {
        // The added backslash lets splitWords read back the same word.
        if (c == '"' || c == '\\') q += '\\';
        q += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return q + "\"";
}

std::string Step::text() const {
    std::string t = name;
    for (auto& a : args) {
        t += ' ';
        t += quoteWord(a);
    }
    return t;
}

}  // namespace playdriver
