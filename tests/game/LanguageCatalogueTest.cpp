/*
 * Guards the game's English and Spanish texts at three levels. First the escape decoder is fed
 * hand-made strings; then the shipped rows are checked as raw data for their keys, counts,
 * encoding and style; last, LanguageManager is asked for texts while the language in GameConfig
 * changes under it. The row tests compare both tables with a vocabulary written out here by
 * family, so adding, renaming or removing a key means changing the lists and the totals together.
 * Throughout, a missing key (no value) and an empty text are held to be different answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/GameConfig.h"
#include "model/LanguageManager.h"
#include "model/LanguageTextData.h"
#include "model/LanguageTextRows.h"

namespace {

// ---------------------------------------------------------------------------
// Helpers

std::string decoded(std::string_view raw) {
    // Goes through a real table instead of calling a decoder directly, so tests see the text just
    // as a lookup would return it. The key was added a line earlier, so the optional holds a value
    // when it is dereferenced.
    LanguageTextData table("test");
    table.addTextString("k", raw);
    return *table.getTextString("k");
}

// Code points of a valid UTF-8 string; no value when the bytes are not
// valid UTF-8 (bad lead or continuation bytes, overlong forms, surrogates,
// anything past U+10FFFF).
std::optional<std::size_t> utf8Length(std::string_view s) {
    // Walks the string one character at a time: the lead byte tells how many bytes follow, those
    // bytes add six bits each, and the finished code point is checked before it is counted. An
    // empty string gives 0, which is not the same as no value.
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        // Plain char may be signed, and a byte such as 0xC3 would then be negative and pass as
        // ASCII in the next test.
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            // Two-byte form. For á the bytes are C3 A1: C3 leaves 3 here, and the loop below makes
            // (3 << 6) | 0x21, which is 0xE1.
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            // Three payload bits and three more bytes can reach 0x1FFFFF, which is why the upper
            // bound is tested further down.
            extra = 3;
            cp = b & 0x07;
        } else {
            // Reached by a continuation byte where a lead byte is due (0x80 to 0xBF) and by 0xF8
            // to 0xFF, which begin no valid sequence.
            return std::nullopt;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            // The string ends in the middle of a character. This has to come before the read in
            // the next statement.
            if (i + k >= s.size()) return std::nullopt;
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Indexed by the number of extra bytes: the smallest code point that needs that length. C0
        // 80, for example, decodes to 0 with one extra byte, and 0 is below 0x80, so the overlong
        // form is refused.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        i += extra + 1;
        ++count;
    }
    return count;
}

// Copies the rows into a map for lookup by key, with the text still in its raw, escaped form. If a
// key came twice, emplace would keep the first row; repeated keys are looked for in
// RowCountsAndKeysOfEachTable.
std::map<std::string, std::string> rowsByKey(std::span<const LanguageTextRow> rows) {
    std::map<std::string, std::string> out;
    for (const auto& row : rows) out.emplace(std::string(row.textId), std::string(row.text));
    return out;
}

// A set folds repeated keys into one, so a result smaller than the row count gives a repeat away.
std::set<std::string> keysOf(std::span<const LanguageTextRow> rows) {
    std::set<std::string> out;
    for (const auto& row : rows) out.insert(std::string(row.textId));
    return out;
}

struct Language {
    const char* id;
    // A pointer to the function that yields the rows. Some tests compare this pointer with
    // kEnglish.rows to learn which table they are in, so two languages must not share one
    // function.
    std::span<const LanguageTextRow> (*rows)();
};
const Language kEnglish{"english", &englishTextRows};
const Language kSpanish{"spanish", &spanishTextRows};

// ---------------------------------------------------------------------------
// Escape decoding

struct DecodeCase {
    // Describes the case in failure messages and also becomes the test's name, so it must stay
    // distinct after its spaces and punctuation have turned into underscores.
    const char* what;
    std::string raw;
    // A std::string with its own length, since the NUL case expects three characters with a zero
    // byte in the middle.
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecodeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.what; }

class EscapeDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(EscapeDecoding, DecodesToUtf8) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(decoded(c.raw), c.text) << c.what << ": " << c.raw;
}

// U+FFFD, the replacement character, in UTF-8. The cases below expect it wherever half of a
// surrogate pair stands alone.
const std::string kFFFD = "\xEF\xBF\xBD";

// A byte escape names a code point up to U+00FF, and a malformed escape stays as written. Decoding
// is one pass: %2541 gives a percent sign followed by 41, and the result is not read again as an
// escape. In the surrogate cases D83D gives 0x3D << 10 and DE00 gives 0x200; added to 0x10000 that
// is 0x1F600, or F0 9F 98 80. A half without its partner becomes U+FFFD and the text after it is
// still decoded, so in "two high halves then a low one" just the first half is lost.
INSTANTIATE_TEST_SUITE_P(
    Table, EscapeDecoding,
    ::testing::Values(
        DecodeCase{"plain text", "Look...", "Look..."}, DecodeCase{"empty", "", ""},
        DecodeCase{"characters already in UTF-8", "¿Qué? ¡Sí! ñandú ©…", "¿Qué? ¡Sí! ñandú ©…"},
        DecodeCase{"a with acute", "%E1", "á"}, DecodeCase{"e with acute", "%E9", "é"},
        DecodeCase{"i with acute", "%ED", "í"}, DecodeCase{"n with tilde", "%F1", "ñ"},
        DecodeCase{"o with acute", "%F3", "ó"}, DecodeCase{"u with acute", "%FA", "ú"},
        DecodeCase{"the shipped example", "No elegiste ning%FAn objeto.", "No elegiste ningún objeto."},
        DecodeCase{"escapes beside characters", "¿Qu%E9 pas%F3? ¡Nada!", "¿Qué pasó? ¡Nada!"},
        DecodeCase{"lower-case hex", "%e1%F1%fA", "áñú"}, DecodeCase{"ASCII code", "%41%62", "Ab"},
        DecodeCase{"top of the byte range", "%FF", "ÿ"}, DecodeCase{"NUL", "a%00b", std::string("a\0b", 3)},
        DecodeCase{"decoded once only", "%2541", "%41"}, DecodeCase{"percent before an escape", "%%E1", "%á"},
        DecodeCase{"stray percent at the end", "100%", "100%"}, DecodeCase{"percent and one hex digit", "%4", "%4"},
        DecodeCase{"percent and non-hex", "%G1 %zz", "%G1 %zz"},
        DecodeCase{"upper-case U is no unit escape", "%U00E1", "%U00E1"},
        DecodeCase{"unit escape, BMP", "%u00E1 %u20AC", "á €"},
        DecodeCase{"unit escape, mixed-case hex", "%u20ac%u00e1", "€á"},
        DecodeCase{"unit escape with too few digits", "%u12", "%u12"},
        DecodeCase{"unit escape broken by non-hex", "%u12G4", "%u12G4"},
        DecodeCase{"surrogate pair", "%uD83D%uDE00!", "\xF0\x9F\x98\x80!"},
        DecodeCase{"surrogate pair, lower-case", "%ud83d%ude00", "\xF0\x9F\x98\x80"},
        DecodeCase{"lone high half, text goes on", "%uD83Dabc", kFFFD + "abc"},
        DecodeCase{"lone high half at the end", "x%uD83D", "x" + kFFFD},
        DecodeCase{"high half then a plain unit", "%uD83D%u0041", kFFFD + "A"},
        DecodeCase{"high half then a byte escape", "%uD83D%DE", kFFFD + "Þ"},
        DecodeCase{"two high halves then a low one", "%uD83D%uD83D%uDE00", kFFFD + "\xF0\x9F\x98\x80"},
        DecodeCase{"lone low half", "%uDE00abc", kFFFD + "abc"},
        DecodeCase{"low half before a high half", "%uDE00%uD83D", kFFFD + kFFFD}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name: "NUL" stays
        // as it is and "a with acute" becomes a_with_acute. The cast keeps isalnum within its
        // allowed range when char is signed.
        std::string name;
        for (const char c : std::string_view(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// ---------------------------------------------------------------------------
// One table

TEST(LanguageTextDataTest, MissingKeyIsNoTextWhileAnEmptyRowIsText) {
    // The key look_ is stored with an empty text on purpose: asking for it must give a value that
    // happens to be empty, not the answer for an unknown key.
    LanguageTextData table("spanish");
    EXPECT_EQ(table.languageId, "spanish");
    table.addTextString("look_", "");
    table.addTextString("look_card", "Una carta");

    ASSERT_TRUE(table.getTextString("look_").has_value());
    EXPECT_EQ(*table.getTextString("look_"), "");
    EXPECT_EQ(table.getTextString("look_card"), "Una carta");
    // Near misses of a stored key: one letter too many, other capitals, a trailing space, and no
    // key at all. Lookup is by exact match, with no trimming or folding of case.
    for (const char* absent : {"look_cards", "Look_card", "LOOK_CARD", "look_card ", ""}) {
        EXPECT_FALSE(table.getTextString(absent).has_value()) << '"' << absent << '"';
    }
}

TEST(LanguageTextDataTest, AddingAKeyAgainReplacesItsText) {
    LanguageTextData table("english");
    table.addTextString("cant_do1", "first");
    // The second text carries an escape, so the check also shows that a replacement is decoded
    // like a first entry.
    table.addTextString("cant_do1", "second %E1");
    EXPECT_EQ(table.getTextString("cant_do1"), "second á");
}

// ---------------------------------------------------------------------------
// The rows as shipped

// Every key, by family, as the catalogue's vocabulary lists them.
struct Family {
    // A label for messages, not a prefix to match on: look_item_ keys begin with look_ as well,
    // and no key begins with use-with. Membership comes from the list alone. The one name that
    // code depends on is inventory_item_, which familyKeys looks for.
    const char* name;
    // Stated apart from the list so that a key dropped or added by accident shows up. The counts
    // add up to 385, the size of the whole vocabulary, and have to change together with it.
    std::size_t count;
    std::vector<std::string> keys;
};

const std::vector<Family>& families() {
    // Built on the first call and shared afterwards. The inventory family is stored without keys,
    // so callers should read keys through familyKeys and not from the field.
    static const std::vector<Family> all = {
        {"action_",
         10,
         {"action_look", "action_take", "action_use", "action_talk", "action_item_none", "action_item_use",
          "action_item_with", "action_help", "action_inventory", "action_settings"}},
        {"cant_",
         16,
         {"cant_do1", "cant_do2", "cant_do3", "cant_do4", "cant_look", "cant_reach", "cant_take1", "cant_take2",
          "cant_take3", "cant_talk1", "cant_talk2", "cant_talk3", "cant_use1", "cant_use2", "cant_use3", "cant_use4"}},
        {"wrong_key", 1, {"wrong_key"}},
        {"look_",
         55,
         {"look_door",
          "look_lockeddoor",
          "look_bird",
          "look_blindsclosed",
          "look_blindsjammed",
          "look_blindsopened",
          "look_blueballoon",
          "look_cactus",
          "look_card",
          "look_cardflipped",
          "look_champagne",
          "look_clock",
          "look_clockkey",
          "look_deckofcards",
          "look_drawerlocked",
          "look_gumdry",
          "look_gumpink",
          "look_keyundercard",
          "look_kitchenkey",
          "look_l1topdrawerclosed",
          "look_l1topdraweropened",
          "look_locksmith",
          "look_maindoor",
          "look_maindoorhandle",
          "look_maindoorkeyhole",
          "look_mirrorplaced",
          "look_peepholeclosed",
          "look_peepholeopened",
          "look_petdoorclosed",
          "look_petdooropened",
          "look_pokerchips",
          "look_redballoon",
          "look_roomkey",
          "look_season_key",
          "look_straw",
          "look_sun",
          "look_switch",
          "look_tablecloth",
          "look_tableclothopened",
          "look_tablestaples",
          "look_yellowballoon",
          "look_bakingpowder",
          "look_fridge",
          "look_matchbox",
          "look_tallcabinet",
          "look_washerdoor",
          "look_adaptor",
          "look_cablehidden",
          "look_cableshown",
          "look_doll",
          "look_pillow",
          "look_sheets",
          "look_",
          "look_blueballoon_old",
          "look_l1furniture"}},
        {"look_item_",
         69,
         {"look_item_adaptor",
          "look_item_bakingsoda",
          "look_item_book1",
          "look_item_book2",
          "look_item_bread",
          "look_item_chain",
          "look_item_chainmagnet",
          "look_item_champagne",
          "look_item_champagne_shook",
          "look_item_champagneopened",
          "look_item_cheese",
          "look_item_china",
          "look_item_clockkey",
          "look_item_cockroach",
          "look_item_cola",
          "look_item_cork",
          "look_item_crosswords",
          "look_item_crumbs",
          "look_item_deodorant",
          "look_item_doll",
          "look_item_dollnude",
          "look_item_extinguisher",
          "look_item_fallkey",
          "look_item_feather",
          "look_item_flamethrower",
          "look_item_frozenbread",
          "look_item_gum",
          "look_item_hairpin",
          "look_item_icicle",
          "look_item_key",
          "look_item_knife",
          "look_item_leaf",
          "look_item_leafdry",
          "look_item_lens",
          "look_item_magnet",
          "look_item_mallet",
          "look_item_matchbox_1",
          "look_item_mirror",
          "look_item_peg",
          "look_item_plate",
          "look_item_plateshiny",
          "look_item_pokerchips",
          "look_item_rings",
          "look_item_scale",
          "look_item_silverpaint",
          "look_item_skull",
          "look_item_smallsafekey",
          "look_item_snake",
          "look_item_spine",
          "look_item_spoon",
          "look_item_springkey",
          "look_item_strap",
          "look_item_strapfixed",
          "look_item_straw",
          "look_item_strawloaded",
          "look_item_summerkey",
          "look_item_tape",
          "look_item_vinegar",
          "look_item_violet",
          "look_item_winterkey",
          "look_item_bandaid",
          "look_item_binoculars",
          "look_item_cheesesmelly",
          "look_item_helpnote",
          "look_item_helpnotesticky",
          "look_item_jewelledkey",
          "look_item_matchbox_2",
          "look_item_scissors",
          "look_item_violetsmelly"}},
        {"look_safeslot_",
         9,
         {"look_safeslot_cheese", "look_safeslot_cockroach", "look_safeslot_doll", "look_safeslot_dollnude",
          "look_safeslot_empty", "look_safeslot_feather", "look_safeslot_mirror", "look_safeslot_pokerchips",
          "look_safeslot_scale"}},
        {"take_",
         28,
         {"take_bird",
          "take_champagne",
          "take_clockkey",
          "take_gumdry",
          "take_gumpink",
          "take_key",
          "take_kitchenkey",
          "take_locksmith",
          "take_mirrorplaced",
          "take_pokerchips",
          "take_straw",
          "take_summerkey",
          "take_sun",
          "take_tablecloth",
          "take_bakingpowder",
          "take_matchbox",
          "take_adaptor",
          "take_cheese_fromsafeslot",
          "take_cockroach_fromsafeslot",
          "take_doll",
          "take_doll_fromsafeslot",
          "take_feather_fromsafeslot",
          "take_mirror_fromsafeslot",
          "take_pokerchips_fromsafeslot",
          "take_scale_fromsafeslot",
          "take_",
          "take_jewelledkey",
          "take_paper"}},
        {"use_",
         30,
         {"use_lockeddoor",
          "use_openeddoor",
          "use_closeddoor",
          "use_bird",
          "use_card",
          "use_cardflipped",
          "use_closeddrawer",
          "use_deckofcards",
          "use_jammeddoor",
          "use_lockeddrawer",
          "use_locksmith",
          "use_openeddrawer",
          "use_peepholeclosed",
          "use_peepholeopened",
          "use_petdoorclosed",
          "use_petdooropened",
          "use_sun",
          "use_switch",
          "use_tablecloth",
          "use_freezerclosed",
          "use_freezeropened",
          "use_washerdoorclosed",
          "use_washerdooropened",
          "use_washerdoorwashing",
          "use_cablehidden",
          "use_cableshown",
          "use_pillow",
          "use_",
          "use_l1furniture",
          "use_l1furniture_old"}},
        {"use_item_",
         18,
         {"use_item_book1", "use_item_book2", "use_item_champagne", "use_item_champagne_shook", "use_item_cork",
          "use_item_deodorant", "use_item_doll_0", "use_item_doll_1", "use_item_doll_2", "use_item_doll_3",
          "use_item_dollnude", "use_item_flamethrower", "use_item_lens", "use_item_rings", "use_item_snake",
          "use_item_snake_0", "use_item_chain", "use_item_chainmagnet"}},
        {"use-with",
         30,
         {"use_cork_with_champagne",
          "use_magnet_with_chain",
          "use_matchbox_with_deodorant",
          "use_spine_with_straw",
          "use_tape_with_strap",
          "use__with_maindoor",
          "use__with_mainkeyhole",
          "use__with_sun",
          "use_hairpin_with_drawer",
          "use_key_with_door2",
          "use_knife_with_tablecloth",
          "use_strawloaded_with_blueballoon4",
          "use_strawloaded_with_redballoon3",
          "use_strawloaded_with_yellowballoon",
          "use_key_with_door",
          "use__with_usedsafeslot",
          "use_cheese_with_safeslot",
          "use_cockroach_with_safeslot",
          "use_doll_with_safeslot",
          "use_feather_with_safeslot",
          "use_mirror_with_safeslot",
          "use_pokerchips_with_safeslot",
          "use_scale_with_safeslot",
          "use_bandaid_with_helpnote",
          "use_strawloaded_with_blueballoon1",
          "use_strawloaded_with_blueballoon2",
          "use_strawloaded_with_blueballoon3",
          "use_strawloaded_with_redballoon1",
          "use_strawloaded_with_redballoon2",
          "use_with_"}},
        {"talkto_",
         11,
         {"talkto_bird", "talkto_cactus", "talkto_gumblue", "talkto_gumgreen", "talkto_gumpink", "talkto_locksmith",
          "talkto_peephole", "talkto_petdoor", "talkto_sun", "talkto_bakingpowder", "talkto_"}},
        {"talkto_item_",
         29,
         {"talkto_item_bakingsoda",  "talkto_item_blowpipe", "talkto_item_bread",     "talkto_item_champagne",
          "talkto_item_cheese",      "talkto_item_china",    "talkto_item_cockroach", "talkto_item_cola",
          "talkto_item_cork",        "talkto_item_crumbs",   "talkto_item_deodorant", "talkto_item_doll",
          "talkto_item_frozenbread", "talkto_item_gum",      "talkto_item_icicle",    "talkto_item_knife",
          "talkto_item_skull0",      "talkto_item_skull1",   "talkto_item_skull2",    "talkto_item_skull3",
          "talkto_item_skull4",      "talkto_item_skull5",   "talkto_item_skull6",    "talkto_item_skull7",
          "talkto_item_snake",       "talkto_item_straw",    "talkto_item_vinegar",   "talkto_item_cheesesmelly",
          "talkto_item_skull"}},
        {"inventory_item_", 67, {}},  // filled from the inventory ids below
        {"help_",
         8,
         {"help_bag", "help_help", "help_item", "help_look", "help_settings", "help_take", "help_talk", "help_use"}},
        {"game_", 4, {"game_restore_error", "game_restored", "game_saved", "game_saved_error"}},
    };
    return all;
}

// The 55 base ids and 11 state ids a carried object can bear.
const std::vector<std::string> kInventoryIds = {
    "adaptor",        "bakingsoda",   "balconykey",  "book1",        "book2",
    "bread",          "chain",        "chainmagnet", "champagne",    "champagneopened",
    "champagneshook", "cheese",       "china",       "clockkey",     "closetkey",
    "cockroach",      "coke",         "cork",        "crosswords",   "crumbs",
    "deodorant",      "doll",         "dollnude",    "extinguisher", "fallkey",
    "feather",        "flamethrower", "frozenbread", "gum",          "hairpin",
    "icicle",         "kitchenkey",   "knife",       "leaf",         "leafdry",
    "lens",           "magnet",       "mallet",      "matchbox",     "mirror1",
    "mirror2",        "mirror3",      "peg",         "plate",        "plateshiny",
    "pokerchips",     "rings",        "roomkey",     "scale",        "silverpaint",
    "skull",          "smallsafekey", "snake",       "spine",        "spoon",
    "springkey",      "strap",        "strapfixed",  "straw",        "strawloaded",
    "summerkey",      "tape",         "toiletkey",   "vinegar",      "violet",
    "winterkey"};

std::vector<std::string> familyKeys(const Family& f) {
    // Made into a std::string so that the characters are compared; two const char pointers would
    // be compared by address.
    if (std::string(f.name) != "inventory_item_") return f.keys;
    std::vector<std::string> keys;
    for (const auto& id : kInventoryIds) keys.push_back("inventory_item_" + id);
    // A row of the catalogue that has no entry among the ids above. It brings the 66 names to the
    // 67 which the family states.
    keys.push_back("inventory_item_cheesesmelly");
    return keys;
}

// Keys found in one table but not in the other. The rows behind both lists are empty texts, as the
// test of empty rows further down spells out.
const std::set<std::string> kSpanishOnly = {"look_item_violetsmelly", "use_l1furniture_old"};
const std::set<std::string> kEnglishOnly = {"take_", "talkto_", "use_", "use_with_"};

// Ties the totals together: 379 shared keys plus 2 make the 381 Spanish rows, plus 4 the 383
// English rows, and 379 + 2 + 4 the 385 distinct keys. Comparing the row count with the size of
// the key set shows whether a key repeats.
TEST(CatalogueRowsTest, RowCountsAndKeysOfEachTable) {
    EXPECT_EQ(spanishTextRows().size(), 381u);
    EXPECT_EQ(englishTextRows().size(), 383u);

    const auto spanish = keysOf(spanishTextRows());
    const auto english = keysOf(englishTextRows());
    EXPECT_EQ(spanish.size(), 381u) << "a key repeats in the Spanish rows";
    EXPECT_EQ(english.size(), 383u) << "a key repeats in the English rows";

    std::set<std::string> all = spanish;
    all.insert(english.begin(), english.end());
    EXPECT_EQ(all.size(), 385u);

    std::set<std::string> spanishOnly, englishOnly;
    // set_difference needs sorted input, which std::set provides. The two calls swap their ranges,
    // as each finds only what the first range has beyond the second.
    std::set_difference(spanish.begin(), spanish.end(), english.begin(), english.end(),
                        std::inserter(spanishOnly, spanishOnly.end()));
    std::set_difference(english.begin(), english.end(), spanish.begin(), spanish.end(),
                        std::inserter(englishOnly, englishOnly.end()));
    EXPECT_EQ(spanishOnly, kSpanishOnly);
    EXPECT_EQ(englishOnly, kEnglishOnly);
    EXPECT_EQ(all.size() - spanishOnly.size() - englishOnly.size(), 379u);
}

// Compares in both directions. The loop looks up each listed key in both tables, expecting it
// absent where it belongs to the other language alone; the closing comparison catches a key that
// is in a table but was never listed.
TEST(CatalogueRowsTest, EveryKeyOfTheVocabularyStandsInItsTables) {
    const auto spanish = keysOf(spanishTextRows());
    const auto english = keysOf(englishTextRows());
    std::set<std::string> vocabulary;
    for (const Family& f : families()) {
        const auto keys = familyKeys(f);
        EXPECT_EQ(keys.size(), f.count) << f.name;
        for (const auto& key : keys) {
            // insert reports false in second when the key is already there, which also catches a
            // key listed under two families.
            EXPECT_TRUE(vocabulary.insert(key).second) << key << " listed twice";
            EXPECT_EQ(spanish.count(key), kEnglishOnly.count(key) ? 0u : 1u) << "Spanish " << key;
            EXPECT_EQ(english.count(key), kSpanishOnly.count(key) ? 0u : 1u) << "English " << key;
        }
    }
    EXPECT_EQ(vocabulary.size(), 385u);

    std::set<std::string> all = spanish;
    all.insert(english.begin(), english.end());
    EXPECT_EQ(all, vocabulary) << "the tables hold a key the vocabulary does not list";
}

TEST(CatalogueRowsTest, KeysAreLowerCaseAsciiOfFourToThirtyFourCharacters) {
    for (const Language& lang : {kEnglish, kSpanish}) {
        for (const auto& row : lang.rows()) {
            const auto& k = row.textId;
            EXPECT_GE(k.size(), 4u) << k;
            // The limits fit the present keys exactly: use_ has 4 characters, and
            // use_strawloaded_with_yellowballoon has 4 + 11 + 6 + 13 = 34.
            EXPECT_LE(k.size(), 34u) << k;
            EXPECT_TRUE(std::all_of(k.begin(), k.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
            })) << k;
        }
    }
}

TEST(CatalogueRowsTest, ExactlyTheEightRowsNoCodeWritesAreEmpty) {
    // Language and key are paired because the same key can be empty in one table and missing from
    // the other: take_ is an empty English row and no Spanish row. The sets are compared whole, so
    // a newly empty row fails, and so does one of these eight once it gets a text.
    const std::set<std::pair<std::string, std::string>> expected = {{"english", "look_"},
                                                                    {"spanish", "look_"},
                                                                    {"english", "take_"},
                                                                    {"english", "talkto_"},
                                                                    {"english", "use_"},
                                                                    {"english", "use_with_"},
                                                                    {"spanish", "look_item_violetsmelly"},
                                                                    {"spanish", "use_l1furniture_old"}};
    std::set<std::pair<std::string, std::string>> empty;
    for (const Language& lang : {kEnglish, kSpanish}) {
        for (const auto& row : lang.rows()) {
            if (row.text.empty()) empty.emplace(lang.id, std::string(row.textId));
        }
    }
    EXPECT_EQ(empty, expected);
}

TEST(CatalogueRowsTest, EveryTextIsOneShortLineInItsTablesEncoding) {
    for (const Language& lang : {kEnglish, kSpanish}) {
        for (const auto& row : lang.rows()) {
            const std::string text = decoded(row.text);
            // Length is taken in characters after decoding, so an accented letter counts as one
            // although its escape takes three characters and its UTF-8 form two bytes. The
            // assertion must come before the value is used.
            const auto length = utf8Length(text);
            ASSERT_TRUE(length.has_value()) << lang.id << ' ' << row.textId << " is not valid UTF-8";
            EXPECT_LE(*length, 81u) << lang.id << ' ' << row.textId;
            EXPECT_EQ(text.find_first_of("\n\r"), std::string::npos) << lang.id << ' ' << row.textId;
            // English is held to printable ASCII, Spanish to valid UTF-8 alone. A byte of 0x80 or
            // more fails this range whether char is signed or not: it is either below 0x20 or not
            // below 0x7F.
            if (lang.rows == kEnglish.rows) {
                EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
                    << row.textId << " is not plain ASCII";
            }
        }
    }
}

TEST(CatalogueRowsTest, OnlySpanishRowsCarryEscapesAndOnlyTheSixAccents) {
    // Matched against the raw rows, so the spelling counts too: the decoder accepts %e1, but a
    // shipped row has to write %E1.
    static const std::set<std::string> kSix = {"%E1", "%E9", "%ED", "%F1", "%F3", "%FA"};
    for (const auto& row : englishTextRows()) {
        EXPECT_EQ(row.text.find('%'), std::string_view::npos) << row.textId;
    }
    std::size_t rowsWithEscapes = 0;
    for (const auto& row : spanishTextRows()) {
        bool any = false;
        for (std::size_t at = row.text.find('%'); at != std::string_view::npos; at = row.text.find('%', at + 1)) {
            // substr stops at the end of the text, so a percent sign in the last place gives a
            // shorter piece, which is not in the set and fails without throwing.
            EXPECT_TRUE(kSix.count(std::string(row.text.substr(at, 3)))) << row.textId << ": " << row.text;
            any = true;
        }
        // Adds one for a row however many escapes it holds, so the total below counts rows and not
        // accents.
        rowsWithEscapes += any ? 1 : 0;
    }
    EXPECT_EQ(rowsWithEscapes, 147u);
}

TEST(CatalogueRowsTest, NoKeyHasTheSameTextInBothLanguages) {
    const auto spanish = rowsByKey(spanishTextRows());
    for (const auto& row : englishTextRows()) {
        const auto it = spanish.find(std::string(row.textId));
        // Keys without a Spanish row have nothing to be compared with. Empty rows are skipped
        // because look_ is empty in both tables and would otherwise count as untranslated.
        if (it == spanish.end() || row.text.empty()) continue;
        // The Spanish side is decoded first, since an escaped accent would make two equal texts
        // look different. The English side can be used raw, as its rows are checked above to hold
        // no percent sign.
        EXPECT_NE(decoded(it->second), std::string(row.text)) << row.textId << " is not translated";
    }
}

// These names are dropped into the middle of a sentence, as in "Use key with...", so a capital, an
// article or a space at either end would show in the line. The ids in kInventoryIds are checked,
// in both languages.
TEST(CatalogueRowsTest, ObjectNamesAreLowerCaseWithoutArticle) {
    // The space after each article is part of the match: without it, "a" would reject a name such
    // as "adaptor".
    static const std::array<std::string_view, 9> kArticles = {"a ",   "an ",  "the ", "el ", "la ",
                                                              "los ", "las ", "un ",  "una "};
    for (const Language& lang : {kEnglish, kSpanish}) {
        const auto rows = rowsByKey(lang.rows());
        for (const auto& id : kInventoryIds) {
            const auto it = rows.find("inventory_item_" + id);
            ASSERT_NE(it, rows.end()) << lang.id << ' ' << id;
            const std::string name = decoded(it->second);
            EXPECT_FALSE(name.empty()) << lang.id << ' ' << id;
            EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                << lang.id << ' ' << name;
            for (auto article : kArticles) EXPECT_FALSE(name.starts_with(article)) << lang.id << ' ' << name;
            EXPECT_FALSE(name.starts_with(' ') || name.ends_with(' ')) << lang.id << " '" << name << "'";
        }
    }
}

// ---------------------------------------------------------------------------
// The catalogue

class LanguageManagerTest : public ::testing::Test {
protected:
    // Must stay declared above catalogue, because members are built in order of declaration and
    // the catalogue takes config in its initializer. GoogleTest makes a new fixture for each test,
    // so a language set in one does not carry over to the next.
    GameConfig config;
    LanguageManager catalogue{config};

    // Changes the shared config and leaves it so: a later direct call to catalogue.getString reads
    // the language set here last.
    std::optional<std::string> in(const std::string& language, const std::string& key) {
        config.setLanguage(language);
        return catalogue.getString(key);
    }
};

// Texts the game quotes; nullptr where only the other language is fixed.
struct QuotedText {
    const char* key;
    const char* english;
    const char* spanish;
};

TEST_F(LanguageManagerTest, QuotedTextsStandExactly) {
    const QuotedText quoted[] = {
        {"action_look", "Look...", "Mirar..."},
        {"action_take", "Pick up...", "Agarrar..."},
        {"action_use", "Use...", "Usar..."},
        {"action_talk", "Use mouth with...", "Usar boca con..."},
        {"action_item_none", "You have not selected any item.", "No elegiste ningún objeto."},
        {"action_item_use", "Use ", "Usar "},
        {"action_item_with", " with...", " con..."},
        {"inventory_item_balconykey", "key", "llave"},
        {"inventory_item_cork", "cork", nullptr},
    };
    for (const QuotedText& q : quoted) {
        EXPECT_EQ(in("english", q.key), q.english) << q.key;
        // The cork row gives no Spanish text. Comparing a string with a null pointer is undefined,
        // so the check has to be skipped and not merely expected to fail.
        if (q.spanish) {
            EXPECT_EQ(in("spanish", q.key), q.spanish) << q.key;
        }
    }
    // Looks at the shipped row itself: it keeps the escape %FA, while the catalogue answered the
    // same key with ú in the loop above.
    EXPECT_EQ(rowsByKey(spanishTextRows()).at("action_item_none"), "No elegiste ning%FAn objeto.");
}

// Besides finding each row in its own language, this rules out a fallback. With Spanish set, the
// four keys that are English alone must give no value, and with English set the two Spanish ones
// likewise.
TEST_F(LanguageManagerTest, EveryRowAnswersInItsLanguageAndOnlyThere) {
    for (const Language& lang : {kEnglish, kSpanish}) {
        const auto own = keysOf(lang.rows());
        const auto other = keysOf((lang.rows == kEnglish.rows ? kSpanish : kEnglish).rows());
        config.setLanguage(lang.id);
        for (const auto& row : lang.rows()) {
            const auto text = catalogue.getString(std::string(row.textId));
            ASSERT_TRUE(text.has_value()) << lang.id << ' ' << row.textId;
            // Compares with the decoded row, so the catalogue is expected to hand out finished
            // text and not the escaped form.
            EXPECT_EQ(*text, decoded(row.text)) << lang.id << ' ' << row.textId;
        }
        for (const auto& key : other) {
            if (!own.count(key)) {
                EXPECT_FALSE(catalogue.getString(key).has_value()) << lang.id << ' ' << key;
            }
        }
    }
}

TEST_F(LanguageManagerTest, FollowsTheLanguageTheSettingsHoldAtEachLookup) {
    // A fresh config, before a language has been chosen, has index 0 and reads English.
    EXPECT_EQ(config.languageIndex(), 0u);
    EXPECT_EQ(catalogue.getString("action_look"), "Look...") << "no language chosen yet";

    config.setLanguagByIndex(GameConfig::LANGUAGE_INDEX_SPANISH);
    // Kept across the switch to English on purpose. The later check on it shows that a fetched
    // text belongs to the caller and does not change with the settings.
    const auto before = catalogue.getString("cant_do4");
    EXPECT_EQ(catalogue.language(), "spanish");
    EXPECT_EQ(before, "No pasa nada.");

    // No call tells the catalogue about the change; the next lookup simply follows config. A
    // catalogue that remembered its language from construction would fail here.
    config.setLanguagByIndex(GameConfig::LANGUAGE_INDEX_ENGLISH);
    EXPECT_EQ(catalogue.language(), "english");
    EXPECT_EQ(catalogue.getString("cant_do4"), "Nothing happens.");
    EXPECT_EQ(before, "No pasa nada.") << "a text already fetched keeps its language";

    config.setLanguage(GameConfig::LANGUAGE_ID_SPANISH);
    EXPECT_EQ(catalogue.getString("cant_do4"), "No pasa nada.");
}

// The Spanish table answers to the exact id "spanish". Another case, a trailing space, an unknown
// language or an empty id falls to English, while language() still reports the id unchanged.
TEST_F(LanguageManagerTest, AnyLanguageIdButSpanishReadsTheEnglishTable) {
    for (const char* id : {"french", "", "Spanish", "SPANISH", "spanish ", "english"}) {
        EXPECT_EQ(in(id, "action_look"), "Look...") << '"' << id << '"';
        EXPECT_EQ(catalogue.language(), id) << "the id is reported as the settings hold it";
        // Two keys tell the tables apart: take_ is an empty row in English and missing in Spanish,
        // and look_item_violetsmelly is the other way round. The pair shows that the whole English
        // table is in use, not just one matching text.
        EXPECT_EQ(catalogue.getString("take_"), "") << '"' << id << '"';
        EXPECT_FALSE(catalogue.getString("look_item_violetsmelly").has_value()) << '"' << id << '"';
    }
}

TEST_F(LanguageManagerTest, AKeyTheTableLacksGivesNoTextNotAnEmptyText) {
    struct Case {
        const char* language;
        const char* key;
        // No value stands for a missing key and "" for an empty row. The comparison keeps the two
        // apart, which a plain string could not.
        std::optional<std::string> text;
    };
    // The same key is asked in both languages where the answers differ. The last two lie one past
    // the end of their series: the skull lines stop at 7 and the cant_do refusals at 4.
    const Case cases[] = {
        {"english", "take_", ""},
        {"spanish", "take_", std::nullopt},
        {"spanish", "look_item_violetsmelly", ""},
        {"english", "look_item_violetsmelly", std::nullopt},
        {"english", "look_", ""},
        {"spanish", "look_", ""},
        {"english", "no_such_key", std::nullopt},
        {"spanish", "no_such_key", std::nullopt},
        {"english", "Action_look", std::nullopt},
        {"spanish", "ACTION_LOOK", std::nullopt},
        {"english", "", std::nullopt},
        {"english", "talkto_item_skull8", std::nullopt},
        {"english", "cant_do5", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(in(c.language, c.key), c.text) << c.language << ' ' << c.key;
    }
}

TEST_F(LanguageManagerTest, UseItemLineIsThreePiecesRunTogether) {
    const auto line = [&](const std::string& language, const std::string& id) {
        config.setLanguage(language);
        // The spaces belong to the outer pieces, "Use " and " with...", so nothing is put between
        // them here; trimming those rows would run the words together. value() throws when a piece
        // is missing, which fails the test instead of giving a shortened line.
        return catalogue.getString("action_item_use").value() + catalogue.getString("inventory_item_" + id).value() +
               catalogue.getString("action_item_with").value();
    };
    EXPECT_EQ(line("english", "balconykey"), "Use key with...");
    EXPECT_EQ(line("spanish", "balconykey"), "Usar llave con...");
    EXPECT_EQ(line("english", "cork"), "Use cork with...");
    // The id and the name shown can differ: champagneshook reads "shaken champagne", just as
    // balconykey reads plain "key".
    EXPECT_EQ(line("english", "champagneshook"), "Use shaken champagne with...");
    // Asked in English, the language of the last line built. With nothing selected there is no
    // name to insert, so a caller has to handle that case before it joins the pieces.
    EXPECT_FALSE(catalogue.getString("inventory_item_none").has_value());
}

TEST_F(LanguageManagerTest, RefusalsSkullLinesAndDollUsesAnswerInBothLanguages) {
    // The series begin at different numbers: refusals at 1, skull lines and doll uses at 0.
    // Together they make 4 + 4 + 3 + 3 + 8 + 4 = 26 keys. Lengthening a series in the tables means
    // raising its bound here as well.
    std::vector<std::string> numbered;
    for (int n = 1; n <= 4; ++n) numbered.push_back("cant_do" + std::to_string(n));
    for (int n = 1; n <= 4; ++n) numbered.push_back("cant_use" + std::to_string(n));
    for (int n = 1; n <= 3; ++n) numbered.push_back("cant_take" + std::to_string(n));
    for (int n = 1; n <= 3; ++n) numbered.push_back("cant_talk" + std::to_string(n));
    for (int n = 0; n <= 7; ++n) numbered.push_back("talkto_item_skull" + std::to_string(n));
    for (int n = 0; n <= 3; ++n) numbered.push_back("use_item_doll_" + std::to_string(n));
    for (const auto& language : {"english", "spanish"}) {
        // Started anew for each language, so repeats are sought within one table and not across
        // the two.
        std::set<std::string> texts;
        for (const auto& key : numbered) {
            const auto text = in(language, key);
            ASSERT_TRUE(text.has_value()) << language << ' ' << key;
            EXPECT_FALSE(text->empty()) << language << ' ' << key;
            texts.insert(*text);
        }
        // A set drops equal texts, so 26 keys must leave 26 entries; two variants with the same
        // wording would leave 25.
        EXPECT_EQ(texts.size(), numbered.size()) << language << ": two numbered keys share a text";
    }
}

}  // namespace
