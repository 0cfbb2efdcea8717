#pragma once
// The catalogue's rows as they are written in the program: key and text,
// the text still carrying its %XX escapes.
#include <span>
#include <string_view>

struct LanguageTextRow {
    std::string_view textId;
    std::string_view text;
};

std::span<const LanguageTextRow> spanishTextRows();
std::span<const LanguageTextRow> englishTextRows();
