/*
 * Turns catalogue text carrying percent escapes into UTF-8 and keeps it in a hash map under its
 * id. Decoding is done once, as a text is added, so a lookup only copies out the finished string.
 * decodeEscapes drives the helpers: it tries the six-character form first, then the
 * three-character one, and copies any byte that starts neither.
 */
#include "model/LanguageTextData.h"

#include <utility>

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads `count` hex digits at `pos`; false if the text is shorter or a
// character is not a hex digit.
bool readHex(std::string_view text, std::size_t pos, std::size_t count, char32_t& value) {
    if (pos + count > text.size()) return false;
    char32_t v = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int d = hexDigit(text[pos + i]);
        if (d < 0) return false;
        v = v * 16 + static_cast<char32_t>(d);
    }
    // Written only once every digit has passed, so a failed read leaves the caller's variable as
    // it was.
    value = v;
    return true;
}

// "%u" and four hex digits at `pos`: one UTF-16 code unit.
bool readUnit(std::string_view text, std::size_t pos, char32_t& unit) {
    return pos + 1 < text.size() && text[pos] == '%' && text[pos + 1] == 'u' && readHex(text, pos + 2, 4, unit);
}

bool isHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Expects cp no higher than 0x10FFFF, the most a surrogate pair can give. For 0xF1 the second
// branch writes 0xC0 | 3 = C3, then 0x80 | 0x31 = B1.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

// One pass, left to right. A UTF-16 unit that cannot form a whole
// character (half of a pair) becomes U+FFFD; the text after it is kept.
std::string decodeEscapes(std::string_view text) {
    std::string out;
    // Enough for the whole result, since no escape grows: three characters give at most two bytes,
    // six at most three, and a pair of twelve gives four.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t unit = 0;
        if (readUnit(text, i, unit)) {
            // Steps past this unit before looking for its partner. If the partner does not fit, i
            // still points at it, so the next turn decodes it in its own right.
            i += 6;
            char32_t cp = unit;
            if (isHighSurrogate(unit)) {
                char32_t low = 0;
                if (readUnit(text, i, low) && isLowSurrogate(low)) {
                    // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) +
                    // 0x200 = 0x1F600.
                    cp = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                } else {
                    cp = kReplacement;
                }
            } else if (isLowSurrogate(unit)) {
                cp = kReplacement;
            }
            appendUtf8(out, cp);
            continue;
        }
        char32_t code = 0;
        if (text[i] == '%' && readHex(text, i + 1, 2, code)) {
            // The two digits are a code point, not a raw byte: %F1 comes out as the two bytes C3
            // B1.
            appendUtf8(out, code);
            i += 3;
            continue;
        }
        // A '%' without valid digits after it also lands here and stays in the text as written.
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

}  // namespace

LanguageTextData::LanguageTextData(std::string newId) : languageId(std::move(newId)) {}

void LanguageTextData::addTextString(const std::string& textId, std::string_view newTextString) {
    allTextStrings[textId] = decodeEscapes(newTextString);
}

std::optional<std::string> LanguageTextData::getTextString(const std::string& textId) const {
    const auto it = allTextStrings.find(textId);
    if (it == allTextStrings.end()) return std::nullopt;
    return it->second;
}
