#pragma once
// One language's table of texts, keyed by text id.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class LanguageTextData {
public:
    explicit LanguageTextData(std::string newId);

    // The language the table was made for; lookups never consult it.
    std::string languageId;

    // Decodes the %XX and %uXXXX escapes (to UTF-8) and stores the result,
    // replacing any text already under textId.
    void addTextString(const std::string& textId, std::string_view newTextString);

    // No value when the table has no such key; that is not the empty text.
    std::optional<std::string> getTextString(const std::string& textId) const;

private:
    std::unordered_map<std::string, std::string> allTextStrings;
};
