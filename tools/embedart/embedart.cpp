// Writes a C++ source that carries the given files as string literals and
// defines platform::embeddedArtFiles(). Run at build time on assets/art.
//   embedart OUT FILE...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string baseName(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Printable ASCII stays as it is (\, " and ? escaped); every other byte becomes
// a three-digit octal escape, which cannot swallow the digit after it.
void writeLiteral(std::ostream& out, const std::string& bytes) {
    const std::size_t lineWidth = 100;
    std::size_t column = 0;
    out << "    \"";
    for (unsigned char c : bytes) {
        if (column >= lineWidth) {
            out << "\"\n    \"";
            column = 0;
        }
        if (c == '\\' || c == '"' || c == '?') {  // '?' so that no "??x" reads as a trigraph
            out << '\\' << c;
            column += 2;
        } else if (c >= 0x20 && c < 0x7f) {
            out << c;
            ++column;
        } else {
            char esc[5];
            std::snprintf(esc, sizeof esc, "\\%03o", c);
            out << esc;
            column += 4;
        }
    }
    out << "\"";
}

std::string escapeName(const std::string& name) {
    std::string s;
    for (char c : name) {
        if (c == '\\' || c == '"') s += '\\';
        s += c;
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: embedart OUT FILE...\n";
        return 2;
    }
    std::ostringstream out;
    out << "// Generated from assets/art at build time.\n"
           "#include \"platform/EmbeddedArt.h\"\n\n"
           "namespace platform {\nnamespace {\n";
    std::vector<std::pair<std::string, std::size_t>> table;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "embedart: cannot read " << argv[i] << "\n";
            return 1;
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        out << "const char art" << (i - 2) << "[] =\n";
        writeLiteral(out, bytes);
        out << ";\n";
        table.emplace_back(baseName(argv[i]), bytes.size());
    }
    out << "}  // namespace\n\n"
           "const std::vector<EmbeddedArtFile>& embeddedArtFiles() {\n"
           "    static const std::vector<EmbeddedArtFile> files = {\n";
    for (std::size_t i = 0; i < table.size(); ++i)
        out << "        {\"" << escapeName(table[i].first) << "\", art" << i << ", " << table[i].second << "},\n";
    out << "    };\n    return files;\n}\n\n}  // namespace platform\n";

    // Written in one go, so a failed run leaves no half file behind.
    std::string tmp = std::string(argv[1]) + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << out.str();
        if (!f) {
            std::cerr << "embedart: cannot write " << tmp << "\n";
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[1]) != 0) {
        std::cerr << "embedart: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
