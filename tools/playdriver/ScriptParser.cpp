#include "playdriver/ScriptParser.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace playdriver {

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
        if (i >= n || line[i] == '#') break;
        std::string word;
        while (i < n && !isSpace(line[i])) {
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

void expandFile(const std::filesystem::path& path, const std::string& name, std::vector<std::string>& open,
                std::vector<Step>& out) {
    std::ifstream in(path);
    if (!in) throw ScriptError(0, "cannot read " + path.string(), name);
    const std::string key = std::filesystem::weakly_canonical(path).string();
    for (const auto& o : open)
        if (o == key) throw ScriptError(0, "includes itself", name);
    open.push_back(key);
    std::vector<Step> steps;
    try {
        steps = parseScript(in);
    } catch (const ScriptError& e) {
        if (name.empty()) throw;
        throw ScriptError(e.line(), e.detail(), name);
    }
    for (Step& s : steps) {
        if (s.name != "include") {
            s.file = name;
            out.push_back(std::move(s));
            continue;
        }
        if (s.args.size() != 1) throw ScriptError(s.line, "usage: include PATH", name);
        const std::filesystem::path included = path.parent_path() / s.args[0];
        expandFile(included, included.filename().string(), open, out);
    }
    open.pop_back();
}

}  // namespace

std::vector<Step> parseScriptFile(const std::string& path) {
    std::vector<std::string> open;
    std::vector<Step> out;
    expandFile(path, "", open, out);
    return out;
}

std::string Step::where() const { return file.empty() ? std::to_string(line) : file + ":" + std::to_string(line); }

std::string quoteWord(const std::string& word) {
    bool plain = !word.empty() && word.front() != '#';
    for (char c : word)
        if (c == ' ' || c == '\t' || c == '"' || c == '\\' || c == '\n' || c == '\r') plain = false;
    return plain ? word : quoted(word);
}

std::string quoted(const std::string& word) {
    std::string q = "\"";
    for (char c : word) {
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
