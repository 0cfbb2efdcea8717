/*
 * Checks the way from art written as JSON to clips on a stage. parseFile() turns text into symbols
 * with frames, shapes, labels and child placements; loadStep() does so one source at a time, and
 * references between symbols are checked once the last source is in. instantiate() then builds a
 * tree of clips whose children follow the keyframes of their parent until code moves them. The
 * later tests hold the embedded art against the files on disk and compare a library with the
 * symbols, children, labels and frames that code asks for.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "platform/ArtLibrary.h"
#include "platform/EmbeddedArt.h"

using namespace platform;

namespace {

// Wraps symbol definitions in the outer object an art file needs. Commas between the definitions
// are left to the caller.
std::string artFile(const std::string& symbols) { return "{\"symbols\": {" + symbols + "}}"; }

// What an error says, or "" when there is none.
std::string errorOf(const std::function<void()>& fn) {
    // Only an ArtError becomes text. Another kind of exception passes through and fails the test,
    // so a wrong error type can't be mistaken for a message.
    try {
        fn();
    } catch (const ArtError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(ArtParse, EveryShapeKindWithItsProperties) {
    ArtLibrary lib;
    // The text is a raw string, so the \n in the last shape reaches the parser as a backslash and
    // a letter, and it is the JSON reading that makes a line break of it.
    lib.parseFile("shapes.json", artFile(R"(
      "Shapes": {"shapes": [
        {"rect": [1, 2, 30, 40], "fill": "#f80", "stroke": "#102030", "width": 3},
        {"round": [5, 6, 70, 80, 9], "fill": "#10203040", "alpha": 0.5},
        {"ellipse": [0, 0, 20, 10], "stroke": "#000"},
        {"poly": [0, 0, 10, 0, 5, 8], "fill": "#fff"},
        {"line": [0, 0, 10, 10, 20, 0], "width": 4},
        {"text": {"en": "door", "es": "¿puerta añeja?"}, "at": [3, 4], "w": 80, "size": 20,
         "color": "#abc", "align": "center", "bold": true},
        {"text": "two\nlines", "w": 50}
      ]})"));
    const Symbol& s = lib.symbol("Shapes");
    EXPECT_EQ(s.file, "shapes.json");
    // Shapes given directly on the symbol, with neither keyframes nor a length, make a symbol of
    // one frame.
    ASSERT_EQ(s.totalFrames(), 1);
    const auto& shapes = s.frames[0].shapes;
    ASSERT_EQ(shapes.size(), 7u);

    EXPECT_EQ(shapes[0].kind, ShapeKind::Rect);
    EXPECT_EQ(std::vector<float>({shapes[0].x, shapes[0].y, shapes[0].w, shapes[0].h}),
              std::vector<float>({1, 2, 30, 40}));
    // In the short form each digit is doubled, so #f80 is ff 88 00, and a colour without an alpha
    // part is opaque.
    EXPECT_EQ(shapes[0].fill, (Color{0xff, 0x88, 0x00, 0xff}));
    EXPECT_EQ(shapes[0].stroke, (Color{0x10, 0x20, 0x30, 0xff}));
    EXPECT_FLOAT_EQ(shapes[0].strokeWidth, 3);

    EXPECT_EQ(shapes[1].kind, ShapeKind::RoundRect);
    EXPECT_FLOAT_EQ(shapes[1].radius, 9);
    // With eight digits the last pair is the alpha of the colour, here 0x40. It is kept apart from
    // the "alpha" of the whole shape, checked below.
    EXPECT_EQ(shapes[1].fill, (Color{0x10, 0x20, 0x30, 0x40}));
    // A stroke that was not given stays empty rather than black, so drawing can tell no outline
    // from a black one.
    EXPECT_FALSE(shapes[1].stroke.has_value());
    EXPECT_FLOAT_EQ(shapes[1].alpha, 0.5f);

    EXPECT_EQ(shapes[2].kind, ShapeKind::Ellipse);
    EXPECT_FALSE(shapes[2].fill.has_value());
    EXPECT_FLOAT_EQ(shapes[2].w, 20);

    EXPECT_EQ(shapes[3].kind, ShapeKind::Polygon);
    // Points are a flat list of x and y in turn: six numbers for three corners.
    EXPECT_EQ(shapes[3].points, std::vector<float>({0, 0, 10, 0, 5, 8}));

    EXPECT_EQ(shapes[4].kind, ShapeKind::Line);
    EXPECT_EQ(shapes[4].points.size(), 6u);
    EXPECT_EQ(shapes[4].stroke, (Color{0, 0, 0, 255}));  // a line is black unless told
    EXPECT_FLOAT_EQ(shapes[4].strokeWidth, 4);

    const Shape& text = shapes[5];
    EXPECT_EQ(text.kind, ShapeKind::Text);
    // The language index starts at 1 for English, with 2 for Spanish, as in the changeLanguage()
    // calls of the buttons.
    EXPECT_EQ(text.text.in(1), "door");
    EXPECT_EQ(text.text.in(2), "¿puerta añeja?");
    EXPECT_EQ(std::vector<float>({text.x, text.y, text.w}), std::vector<float>({3, 4, 80}));
    // The height is worked out from the lines, not given: a line is 1.25 times the size, so 20
    // gives 25.
    EXPECT_FLOAT_EQ(text.h, 25);  // one line of size 20
    EXPECT_FLOAT_EQ(text.size, 20);
    // The "color" of a text is stored as the fill of its shape.
    EXPECT_EQ(text.fill, (Color{0xaa, 0xbb, 0xcc, 0xff}));
    EXPECT_EQ(text.align, TextAlign::Center);
    EXPECT_TRUE(text.bold);

    EXPECT_EQ(shapes[6].text.in(2), "two\nlines");  // one text for both languages
    // Two lines at 1.25 * 16 = 20 each.
    EXPECT_FLOAT_EQ(shapes[6].h, 40);               // two lines of the default size 16
    EXPECT_EQ(shapes[6].align, TextAlign::Left);
}

TEST(ArtParse, KeyframesHoldUntilTheNextWithLabelsAndStops) {
    ArtLibrary lib;
    // The stops are out of order and name 5 twice on purpose, the third keyframe has no "at", and
    // a comment stands inside the JSON; all of that has to be accepted.
    lib.parseFile("door.json", artFile(R"(
      "Knob": {"shapes": [{"ellipse": [0, 0, 8, 8], "fill": "#ff0"}]},
      "Door": {
        "length": 12, "labels": {"closed": 1, "opened": 5}, "stops": [12, 1, 5, 5],
        "keyframes": [
          // the door shut, with its knob
          {"at": 1, "shapes": [{"rect": [0, 0, 80, 160]}],
                    "children": [{"name": "itemKnob", "symbol": "Knob", "x": 60, "y": 80, "scale": 0.5}]},
          {"at": 5, "shapes": [{"rect": [0, 0, 20, 160]}]},
          {"shapes": []}
        ]},
      "Late": {"keyframes": [{"at": 3, "shapes": [{"rect": [0, 0, 1, 1]}]}, {"at": 4}]},
      "Field": {"textField": {"w": 300, "h": 40, "size": 18, "color": "#ffffff", "align": "right",
                              "bold": true, "multiline": true}, "tapTransparent": true}
    )"));

    const Symbol& door = lib.symbol("Door");
    ASSERT_EQ(door.totalFrames(), 12);
    for (int f = 1; f <= 4; ++f) {
        // Frames are numbered from 1 in the art and in gotoAndStop(), but the vector starts at 0.
        const Frame& frame = door.frames[static_cast<std::size_t>(f - 1)];
        EXPECT_FLOAT_EQ(frame.shapes.at(0).w, 80) << "frame " << f;
        ASSERT_EQ(frame.children.size(), 1u);
        EXPECT_EQ(frame.children[0].name, "itemKnob");
        EXPECT_EQ(frame.children[0].symbol, "Knob");
        EXPECT_FLOAT_EQ(frame.children[0].scale, 0.5f);
    }
    // A keyframe replaces the whole picture. The one at 5 names no children, so the knob of frames
    // 1 to 4 is gone, not carried over.
    EXPECT_FLOAT_EQ(door.frames[4].shapes.at(0).w, 20);
    EXPECT_TRUE(door.frames[4].children.empty());
    // A keyframe without "at" comes right after the one before it.
    for (int f = 6; f <= 12; ++f) EXPECT_TRUE(door.frames[static_cast<std::size_t>(f - 1)].shapes.empty()) << f;
    EXPECT_EQ(door.labels, (std::map<std::string, int>{{"closed", 1}, {"opened", 5}}));
    // Stops come out sorted and without repeats, whatever order the file lists them in.
    EXPECT_EQ(door.stops, (std::vector<int>{1, 5, 12}));
    EXPECT_FALSE(door.tapTransparent);

    // Frames before the first keyframe draw nothing; the length is the last keyframe.
    const Symbol& late = lib.symbol("Late");
    // No length is given, so the keyframe at 4 sets it. It is empty, which also ends the shape of
    // frame 3.
    ASSERT_EQ(late.totalFrames(), 4);
    EXPECT_TRUE(late.frames[0].shapes.empty());
    EXPECT_TRUE(late.frames[1].shapes.empty());
    EXPECT_EQ(late.frames[2].shapes.size(), 1u);
    EXPECT_TRUE(late.frames[3].shapes.empty());

    const Symbol& field = lib.symbol("Field");
    // A symbol with just a text field still gets one frame, so it can be placed like any other.
    EXPECT_EQ(field.totalFrames(), 1);
    ASSERT_TRUE(field.textField.has_value());
    EXPECT_FLOAT_EQ(field.textField->w, 300);
    EXPECT_FLOAT_EQ(field.textField->size, 18);
    EXPECT_EQ(field.textField->color, (Color{255, 255, 255, 255}));
    EXPECT_EQ(field.textField->align, TextAlign::Right);
    EXPECT_TRUE(field.textField->bold);
    EXPECT_TRUE(field.textField->multiline);
    EXPECT_TRUE(field.tapTransparent);
}

// One broken art text and what its error has to say. The short description also names the test, so
// it must be different for each case.
struct BadArt {
    const char* what;
    std::string text;
    std::vector<std::string> says;  // every fragment must be in the message
};

// GoogleTest finds this through the namespace of BadArt and prints the description instead of the
// raw bytes of the struct, so it has to stay in the same namespace as the type.
void PrintTo(const BadArt& bad, std::ostream* os) { *os << bad.what; }

// Adds nothing of its own; it ties the parameter type to the test and its table of cases.
class ArtParseErrors : public ::testing::TestWithParam<BadArt> {};

TEST_P(ArtParseErrors, NameFileSymbolAndWhat) {
    const BadArt& bad = GetParam();
    ArtLibrary lib;
    std::string message = errorOf([&] { lib.parseFile("bad.json", bad.text); });
    ASSERT_FALSE(message.empty()) << bad.what << ": no error";
    EXPECT_NE(message.find("bad.json"), std::string::npos) << message;
    for (const std::string& part : bad.says) EXPECT_NE(message.find(part), std::string::npos) << message;
    // A file is taken whole or not at all. The cases that begin with kGood put a valid symbol
    // before the broken one, so a parser that stored symbols as it went would be caught here.
    EXPECT_TRUE(lib.symbols().empty()) << "a file with an error adds no symbol";
}

// Ends in a comma so that another definition can follow directly.
const std::string kGood = R"("Good": {"shapes": [{"rect": [0, 0, 1, 1]}]}, )";

INSTANTIATE_TEST_SUITE_P(
    Table, ArtParseErrors,
    ::testing::Values(
        BadArt{"invalid JSON", "{\"symbols\": {\n  \"A\": {\n    \"shapes\": [,]}}}", {"invalid JSON", "line 3"}},
        BadArt{"not an art file", "[1, 2]", {"must be an object"}},
        BadArt{"no symbols", "{\"symbol\": {}}", {"unknown key 'symbol'"}},
        BadArt{"bad colour",
               artFile(kGood + R"("Door": {"shapes": [{"rect": [0,0,1,1]}, {"rect": [0,0,1,1], "fill": "#12"}]})"),
               {"symbol 'Door'", "shape 2", "bad colour '#12'"}},
        BadArt{"colour not hex",
               artFile(R"("Door": {"shapes": [{"rect": [0,0,1,1], "stroke": "#gg0000"}]})"),
               {"symbol 'Door'", "bad colour '#gg0000'"}},
        BadArt{"unknown shape kind",
               artFile(R"("Door": {"shapes": [{"circle": [0,0,5], "fill": "#fff"}]})"),
               {"symbol 'Door'", "unknown shape kind 'circle'"}},
        BadArt{"shape without kind",
               artFile(R"("Door": {"shapes": [{"fill": "#fff"}]})"),
               {"symbol 'Door'", "needs its kind"}},
        BadArt{"two kinds",
               artFile(R"("Door": {"shapes": [{"rect": [0,0,1,1], "ellipse": [0,0,1,1]}]})"),
               {"'rect' and 'ellipse'"}},
        BadArt{"misspelt property",
               artFile(R"("Door": {"shapes": [{"rect": [0,0,1,1], "fil": "#fff"}]})"),
               {"symbol 'Door'", "unknown key 'fil'"}},
        BadArt{"text property on a rect",
               artFile(R"("Door": {"shapes": [{"rect": [0,0,1,1], "size": 3}]})"),
               {"unknown key 'size'"}},
        BadArt{"short rect", artFile(R"("Door": {"shapes": [{"rect": [0,0,1]}]})"), {"'rect' needs 4 numbers"}},
        BadArt{"round without radius",
               artFile(R"("Door": {"shapes": [{"round": [0,0,1,1]}]})"),
               {"'round' needs 5 numbers"}},
        BadArt{"negative size", artFile(R"("Door": {"shapes": [{"ellipse": [0,0,-1,1]}]})"), {"negative size"}},
        BadArt{"odd polygon", artFile(R"("Door": {"shapes": [{"poly": [0,0,1,1,2]}]})"), {"'poly' needs three"}},
        BadArt{"one-point line", artFile(R"("Door": {"shapes": [{"line": [0,0]}]})"), {"'line' needs two"}},
        BadArt{"text without width", artFile(R"("Door": {"shapes": [{"text": "hi"}]})"), {"width 'w'"}},
        BadArt{"text in another language",
               artFile(R"("Door": {"shapes": [{"text": {"fr": "porte"}, "w": 5}]})"),
               {"unknown key 'fr'"}},
        BadArt{"bad align",
               artFile(R"("Door": {"shapes": [{"text": "hi", "w": 5, "align": "middle"}]})"),
               {"bad align 'middle'"}},
        BadArt{"alpha out of range",
               artFile(R"("Door": {"shapes": [{"rect": [0,0,1,1], "alpha": 2}]})"),
               {"'alpha' must be from 0 to 1"}},
        BadArt{"number as text",
               artFile(R"("Door": {"shapes": [{"rect": [0,"1",1,1]}]})"),
               {"'rect' must hold numbers only"}},
        BadArt{"label past the last frame",
               artFile(R"("Door": {"length": 12, "labels": {"opened": 14}})"),
               {"symbol 'Door'", "label 'opened'", "frame 14", "last frame 12"}},
        BadArt{"label at frame 0", artFile(R"("Door": {"labels": {"opened": 0}})"), {"frame number from 1"}},
        BadArt{"stop past the last frame",
               artFile(R"("Door": {"keyframes": [{}, {}], "stops": [3]})"),
               {"symbol 'Door'", "stop", "frame 3", "last frame 2"}},
        BadArt{"keyframes out of order",
               artFile(R"("Door": {"keyframes": [{"at": 5}, {"at": 3}]})"),
               {"symbol 'Door'", "keyframe 2", "frame order"}},
        BadArt{"two keyframes at one frame",
               artFile(R"("Door": {"keyframes": [{"at": 2}, {"at": 2}]})"),
               {"second keyframe at frame 2"}},
        BadArt{"keyframe past the length",
               artFile(R"("Door": {"length": 4, "keyframes": [{"at": 6}]})"),
               {"keyframe at frame 6", "last frame 4"}},
        BadArt{"keyframes and direct shapes",
               artFile(R"("Door": {"shapes": [], "keyframes": []})"),
               {"either 'keyframes'"}},
        BadArt{"unknown symbol key", artFile(R"("Door": {"frames": 3})"), {"symbol 'Door'", "unknown key 'frames'"}},
        BadArt{"child without symbol",
               artFile(R"("Door": {"children": [{"name": "knob"}]})"),
               {"symbol 'Door'", "child 1", "'symbol'"}},
        BadArt{"child scale not above 0",
               artFile(R"("K": {"shapes": []}, "Door": {"children": [{"name": "k", "symbol": "K", "scale": 0}]})"),
               {"symbol 'Door'", "child 1", "'scale' must be above 0"}},
        BadArt{"child scale not a number",
               artFile(R"("K": {"shapes": []}, "Door": {"children": [{"name": "k", "symbol": "K", "scale": "big"}]})"),
               {"symbol 'Door'", "child 1", "'scale'"}},
        BadArt{"child name with a path",
               artFile(R"("Door": {"children": [{"name": "a/b", "symbol": "K"}]})"),
               {"child name 'a/b'"}},
        BadArt{"child placed twice on a frame",
               artFile(R"("Door": {"children": [{"name": "k", "symbol": "K"}, {"name": "k", "symbol": "K"}]})"),
               {"child 'k' is placed twice"}},
        BadArt{"child name showing two symbols",
               artFile(R"("Door": {"keyframes": [{"children": [{"name": "k", "symbol": "K"}]},
                                                 {"children": [{"name": "k", "symbol": "L"}]}]})"),
               {"symbol 'Door'", "child 'k' shows 'K'", "frame 2", "'L'"}},
        BadArt{
            "symbol twice in a file", artFile(kGood + R"("Door": {}, "Door": {})"), {"symbol 'Door'", "defined twice"}},
        BadArt{"key twice in a shape",
               artFile(R"("Door": {"shapes": [{"rect": [0,0,1,1], "fill": "#fff", "fill": "#000"}]})"),
               {"symbol 'Door'", "key 'fill' given twice"}},
        BadArt{"text field colour",
               artFile(R"("Field": {"textField": {"color": "white"}})"),
               {"symbol 'Field'", "textField", "bad colour 'white'"}}),
    [](const ::testing::TestParamInfo<BadArt>& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "two kinds"
        // becomes "two_kinds". Descriptions that differ just in punctuation would end up with the
        // same name.
        std::string name;
        // The cast is needed because isalnum() is undefined for negative values, which a plain
        // char can hold.
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(ArtLibraryFiles, ReferencesAcrossFilesAreCheckedOnceAllAreLoaded) {
    ArtLibrary lib;
    // The room comes first and names a door the library has not read yet, so an unknown child
    // can't be reported while a single file is being parsed.
    lib.addSource("room.json", artFile(R"("Room": {"children": [{"name": "itemDoor", "symbol": "Door"}]})"));
    lib.addSource("door.json", artFile(R"("Door": {"shapes": [{"rect": [0,0,1,1]}]})"));
    std::size_t total = lib.bytesTotal();
    EXPECT_GT(total, 0u);
    // Adding a source only counts its bytes towards the total; nothing is parsed before the first
    // loadStep().
    EXPECT_EQ(lib.bytesLoaded(), 0u);
    EXPECT_FALSE(lib.loaded());
    EXPECT_TRUE(lib.loadStep());  // Room's child names a symbol of the next file
    EXPECT_GT(lib.bytesLoaded(), 0u);
    EXPECT_LT(lib.bytesLoaded(), total);
    EXPECT_TRUE(lib.loadStep());
    EXPECT_EQ(lib.bytesLoaded(), total);
    EXPECT_TRUE(lib.loaded());
    // The step that read the last file still returned true. False means there was nothing left to
    // do, so a loop on the return value reads every source.
    EXPECT_FALSE(lib.loadStep());
    EXPECT_TRUE(lib.hasSymbol("Room"));
    EXPECT_TRUE(lib.hasSymbol("Door"));
    EXPECT_TRUE(lib.referenceErrors().empty());
}

TEST(ArtLibraryFiles, UnknownChildSymbolsAndLoopsAreErrors) {
    ArtLibrary lib;
    // Three faults that no single definition shows by itself: a child whose symbol does not exist,
    // a loop through two symbols, and a symbol inside itself. Loop2 places its child on frame 2
    // only, so the search for loops has to look past the first frame.
    lib.addSource("a.json", artFile(R"(
      "Room": {"children": [{"name": "itemDoor", "symbol": "Door"}]},
      "Loop1": {"children": [{"name": "inner", "symbol": "Loop2"}]},
      "Loop2": {"keyframes": [{}, {"children": [{"name": "outer", "symbol": "Loop1"}]}]},
      "Self": {"children": [{"name": "me", "symbol": "Self"}]})"));
    lib.addSource("b.json", artFile(R"("Room": {})"));
    EXPECT_TRUE(lib.loadStep());
    // The second source parses, but its Room clashes with the one already held. The error names
    // both files, so either can be found from the message.
    std::string dup = errorOf([&] { lib.loadStep(); });
    EXPECT_NE(dup.find("b.json"), std::string::npos) << dup;
    EXPECT_NE(dup.find("symbol 'Room'"), std::string::npos) << dup;
    EXPECT_NE(dup.find("already defined in 'a.json'"), std::string::npos) << dup;
    EXPECT_TRUE(lib.loaded());  // the broken file is dropped; the rest goes on

    std::vector<std::string> messages;
    for (const ArtError& e : lib.referenceErrors()) messages.push_back(e.what());
    // The loop through Loop1 and Loop2 is reported once, from the symbol defined first. The errors
    // follow the order of definition and not of names, or Loop1 would come before Room.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "art file 'a.json', symbol 'Room': child 'itemDoor' shows unknown symbol 'Door'");
    EXPECT_EQ(messages[1], "art file 'a.json', symbol 'Loop1': contains itself: Loop1 > Loop2 > Loop1");
    EXPECT_EQ(messages[2], "art file 'a.json', symbol 'Self': contains itself: Self > Self");

    // Building checks for itself and throws, even after the errors were merely listed. The loop is
    // told from the symbol asked for, so here it starts and ends at Loop2.
    EXPECT_NE(errorOf([&] { lib.instantiate("Room"); }).find("unknown symbol 'Door'"), std::string::npos);
    EXPECT_NE(errorOf([&] { lib.instantiate("Loop2"); }).find("contains itself: Loop2 > Loop1 > Loop2"),
              std::string::npos);
    // An unknown name belongs to no file, so this message has no file to give, unlike the ones
    // above.
    EXPECT_EQ(errorOf([&] { lib.instantiate("Nothing"); }), "art symbol 'Nothing': no such symbol in the art");
}

TEST(ArtLibraryFiles, TheLastLoadStepThrowsTheFirstReferenceError) {
    ArtLibrary lib;
    lib.addSource("a.json", artFile(R"("Room": {"children": [{"name": "itemDoor", "symbol": "Door"}]})"));
    // The only source parses without fault; the error comes from the check of references that
    // follows the last file, and loadAll() lets it through to the caller.
    std::string message = errorOf([&] { lib.loadAll(); });
    EXPECT_NE(message.find("unknown symbol 'Door'"), std::string::npos) << message;
}

// A small room that covers the placement rules. Its first keyframe holds for frames 1 and 2, its
// second for 3 and 4; the door is on both, the copy only on the first, the lamp and the pin only
// on the second. The library has to outlive the clips built from it, because they point at its
// symbols.
class ArtInstantiate : public ::testing::Test {
protected:
    ArtInstantiate() {
        lib.parseFile("room.json", artFile(R"(
          "Knob": {"shapes": [{"ellipse": [0, 0, 8, 8], "fill": "#ff0"}]},
          "Door": {"labels": {"closed": 1, "opened": 2},
                   "keyframes": [{"shapes": [{"rect": [0, 0, 80, 160]}],
                                  "children": [{"name": "itemKnob", "symbol": "Knob", "x": 60, "y": 80}]},
                                 {"shapes": [{"rect": [0, 0, 20, 160]}]}]},
          "Copy": {"tapTransparent": true, "shapes": [{"rect": [0, 0, 10, 10]}]},
          "Hairpin": {"keyframes": [{}, {"shapes": [{"rect": [0, 0, 10, 10]}]}]},
          "Room": {"length": 4, "keyframes": [
            {"at": 1, "shapes": [{"rect": [0, 0, 800, 480]}],
                      "children": [{"name": "itemDoor", "symbol": "Door", "x": 100, "y": 50},
                                   {"name": "itemCopy", "symbol": "Copy", "x": 5, "y": 6, "alpha": 0.5}]},
            {"at": 3, "children": [{"name": "itemLamp", "symbol": "Knob", "x": 300, "y": 20, "visible": false},
                                   {"name": "itemDoor", "symbol": "Door", "x": 110, "y": 55},
                                   {"name": "itemPin", "symbol": "Hairpin", "x": 400, "y": 400}]}]})"));
    }
    ArtLibrary lib;
};

TEST_F(ArtInstantiate, BuildsChildrenByNameWhereTheyAreFirstPlaced) {
    // The second argument becomes the name of the new clip, which is otherwise no part of the
    // symbol.
    auto room = lib.instantiate("Room", "room1");
    EXPECT_EQ(room->name(), "room1");
    EXPECT_EQ(room->symbol(), &lib.symbol("Room"));
    EXPECT_EQ(room->totalFrames(), 4);

    std::vector<std::string> names;
    // All four children exist from the start, including the two that are first placed on frame 3.
    for (auto& c : room->children()) names.push_back(c->name());
    // In order of first appearance: later placements lie on top.
    EXPECT_EQ(names, (std::vector<std::string>{"itemDoor", "itemCopy", "itemLamp", "itemPin"}));

    Clip* door = room->child("itemDoor");
    EXPECT_EQ(door->symbol(), &lib.symbol("Door"));
    // The door is placed twice, at (100, 50) on frame 1 and at (110, 55) on frame 3; building
    // takes the first.
    EXPECT_FLOAT_EQ(door->x(), 100);
    EXPECT_FLOAT_EQ(door->y(), 50);
    EXPECT_TRUE(door->hasLabel("opened"));
    // A path goes down one child name at a time, split at the slash, which is why a child name in
    // the art may not contain one.
    Clip* knob = room->findPath("itemDoor/itemKnob");
    ASSERT_NE(knob, nullptr);
    EXPECT_FLOAT_EQ(knob->x(), 60);
    EXPECT_FLOAT_EQ(knob->y(), 80);

    Clip* copy = room->child("itemCopy");
    EXPECT_FLOAT_EQ(copy->alpha(), 0.5f);
    EXPECT_FALSE(copy->tapEnabled());  // copies take no taps
    EXPECT_TRUE(door->tapEnabled());

    Clip* lamp = room->child("itemLamp");
    // The room stands on frame 1, yet the lamp already has the place and the visibility of its
    // first keyframe at 3.
    EXPECT_FLOAT_EQ(lamp->x(), 300);
    EXPECT_FALSE(lamp->visible());
}

TEST_F(ArtInstantiate, ChildrenOnSomeFramesAreOnTheTimelineOnlyThere) {
    auto room = lib.instantiate("Room");
    Clip* door = room->child("itemDoor");
    Clip* copy = room->child("itemCopy");
    Clip* lamp = room->child("itemLamp");
    EXPECT_TRUE(door->onTimeline());
    EXPECT_TRUE(copy->onTimeline());
    // The lamp has been built but frame 1 does not place it. onTimeline() gives the answer for the
    // frame the parent stands on, not whether the child exists.
    EXPECT_FALSE(lamp->onTimeline());

    room->gotoAndStop(3);
    EXPECT_TRUE(door->onTimeline());
    // The second keyframe does not list the copy, so it leaves the timeline while its clip lives
    // on.
    EXPECT_FALSE(copy->onTimeline());
    EXPECT_TRUE(lamp->onTimeline());
    EXPECT_FLOAT_EQ(door->x(), 110);  // the keyframe moves it
    EXPECT_FLOAT_EQ(door->y(), 55);

    // Inside the door, the knob is placed on its first frame only.
    Clip* knob = door->child("itemKnob");
    EXPECT_TRUE(knob->onTimeline());
    door->gotoAndStop("opened");
    EXPECT_FALSE(knob->onTimeline());

    // Once the code moves a child, the timeline leaves it where the code put it.
    door->setX(200);
    // Frame 1 would place the door at x 100, so the 200 below can only come from the code.
    room->gotoAndStop(1);
    EXPECT_FLOAT_EQ(door->x(), 200);
}

TEST_F(ArtInstantiate, AnEmptyFirstFrameTakesNoTaps) {
    auto room = lib.instantiate("Room");
    // The large background rectangle belongs to the first keyframe, so on frame 3 nothing but the
    // pin can answer at (405, 405).
    room->gotoAndStop(3);
    Clip* pin = room->child("itemPin");
    EXPECT_EQ(room->hitTest(405, 405), nullptr);
    // The second frame of the pin draws 10 by 10 from (400, 400), which takes in the tapped point.
    pin->gotoAndStop(2);
    EXPECT_EQ(room->hitTest(405, 405), pin);
}

// A picture placed scaled on a card, the card placed scaled in a slot: what
// it draws, where a tap lands and where its points are all follow both scales.
TEST(ArtScaledChild, DrawsTakesTapsAndKeepsItsScaleWhereItIsPlaced) {
    ArtLibrary lib;
    // On the first frame the picture is halved on the card and the card is halved in the slot, so
    // 40 by 20 ends up as 10 by 5 in the slot.
    lib.parseFile("card.json", artFile(R"(
      "Pic": {"shapes": [{"rect": [0, 0, 40, 20]}]},
      "Card": {"keyframes": [
        {"children": [{"name": "pic", "symbol": "Pic", "x": 10, "y": 10, "scale": 0.5}]},
        {"children": [{"name": "pic", "symbol": "Pic", "x": 10, "y": 10, "scale": 2}]}]},
      "Slot": {"children": [{"name": "card", "symbol": "Card", "x": 100, "y": 0, "scale": 0.5}]})"));
    auto slot = lib.instantiate("Slot");
    Clip* card = slot->child("card");
    Clip* pic = card->child("pic");
    EXPECT_FLOAT_EQ(pic->scale(), 0.5f);
    EXPECT_FLOAT_EQ(card->scale(), 0.5f);

    // Bounds are in the card's own coordinates: the scale of the picture counts, 40 * 0.5 = 20
    // wide, but that of the card does not.
    const Rect b = card->bounds();
    EXPECT_FLOAT_EQ(b.x, 10);
    EXPECT_FLOAT_EQ(b.w, 20);
    EXPECT_FLOAT_EQ(b.h, 10);
    const Point corner = pic->localToGlobal({40, 20});  // card (30, 20), slot (115, 10)
    EXPECT_FLOAT_EQ(corner.x, 115);
    EXPECT_FLOAT_EQ(corner.y, 10);
    // The way back divides by the same scales, so the corner must return to where it started.
    const Point back = pic->globalToLocal(corner);
    EXPECT_FLOAT_EQ(back.x, 40);
    EXPECT_FLOAT_EQ(back.y, 20);

    struct Tap {
        float x, y;
        bool onPic;
    };
    // In the slot the picture covers x 105 to 115 and y 5 to 10. The first two taps fall inside,
    // the second close to the far corner; the others miss to the right, below, and above on the
    // left. A miss gives null because neither the card nor the slot draws anything itself.
    for (const Tap& t :
         {Tap{112, 7, true}, Tap{114.5f, 9.5f, true}, Tap{116, 7, false}, Tap{112, 11, false}, Tap{104, 4, false}})
        EXPECT_EQ(slot->hitTest(t.x, t.y), t.onPic ? pic : nullptr) << t.x << ", " << t.y;

    // Each keyframe places it at its own scale, and going back puts the first
    // one back, even once the code has moved it.
    card->gotoAndStop(2);
    EXPECT_FLOAT_EQ(pic->scale(), 2);
    // At scale 2 the picture is 80 by 40 on the card and covers x 105 to 145 and y 5 to 25 in the
    // slot, so this point, outside it before, is now a hit.
    EXPECT_EQ(slot->hitTest(125, 14), pic);
    pic->setX(12);
    card->gotoAndStop(1);
    EXPECT_FLOAT_EQ(pic->scale(), 0.5f);
    // Moving the picture hands its position to the code, but its scale still follows the
    // keyframes: x stays 12 while the scale returns to 0.5.
    EXPECT_FLOAT_EQ(pic->x(), 12);
}

TEST(ArtEmbedded, EveryArtFileIsEmbeddedByteForByteAndParses) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> onDisk;
    for (const auto& entry : fs::directory_iterator(fs::path(ORVENNE_SOURCE_DIR) / "assets" / "art")) {
        if (entry.path().extension() != ".json") continue;
        // Read as binary, since a text stream may translate line endings and the comparison below
        // is by bytes.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        onDisk[entry.path().filename().string()] = text.str();
    }
    // Without this, an empty folder and an empty embedded list would compare as equal and the test
    // would pass having checked nothing.
    ASSERT_FALSE(onDisk.empty());
    std::map<std::string, std::string> embedded;
    // The string is built from pointer and size, so its length does not depend on a closing zero
    // byte.
    for (const EmbeddedArtFile& f : embeddedArtFiles()) embedded[f.name] = std::string(f.data, f.size);
    // Comparing whole maps catches a file that is missing, left over or changed, whatever order
    // either side lists them in.
    EXPECT_EQ(embedded, onDisk);

    ArtLibrary lib;
    lib.addEmbedded();
    // loadAll() throws for a parse error and for an unknown or looping child alike, and going on
    // without the art would make the checks below pointless.
    ASSERT_NO_THROW(lib.loadAll());
    EXPECT_EQ(lib.bytesLoaded(), lib.bytesTotal());
    // Every symbol is built on its own, so those that no other symbol places are covered too.
    for (auto& [name, symbol] : lib.symbols()) EXPECT_NO_THROW(lib.instantiate(name)) << name;
}

TEST(ArtEmbedded, TheSharedLibraryHoldsTheEmbeddedArt) {
    ArtLibrary& lib = ArtLibrary::shared();
    EXPECT_EQ(&lib, &ArtLibrary::shared());
    // Unlike the library above, the shared one gets no addEmbedded() call here; it must bring its
    // sources with it.
    lib.loadAll();
    EXPECT_TRUE(lib.hasSymbol("Common_Arrow"));
}

TEST(ArtNeedsCheck, ReportsEveryUnmetNeedOnce) {
    ArtLibrary lib;
    // The door child is placed only on frame 2 of Room and shows Panel. Panel in turn has a child
    // whose symbol, Gone, is not defined anywhere.
    lib.parseFile("room.json", artFile(R"(
      "Knob": {"shapes": [{"rect": [0, 0, 1, 1]}]},
      "Door": {"labels": {"closed": 1, "opened": 2}, "keyframes": [{}, {}, {}]},
      "Room": {"keyframes": [{}, {"children": [{"name": "itemDoor", "symbol": "Panel"}]}]},
      "Panel": {"children": [{"name": "itemKnob", "symbol": "Knob"}, {"name": "itemGone", "symbol": "Gone"}]})"));
    ArtNeeds needs;
    needs.require({"Door", {}, {"closed", "opened"}, 3});                                    // met
    // Paths may be split by a slash or a dot. itemGone counts as present because Panel places it,
    // even though its symbol is unknown; the next need fails only because it asks for something
    // inside it.
    needs.require({"Room", {"itemDoor", "itemDoor/itemKnob", "itemDoor.itemGone"}, {}, 2});  // met
    needs.require({"Room", {"itemDoor/itemLock", "itemWindow", "itemDoor/itemGone/x"}, {}, 0});
    needs.require({"Door", {}, {"ajar", "opened"}, 5});
    // A frame count of 0 asks for nothing about frames, so it does not lower the 5 asked for
    // before.
    needs.require({"Door", {}, {"ajar"}, 0});  // said twice, reported once
    needs.require({"Drawer", {"itemKnob"}, {"opened"}, 2});
    // One entry a symbol, in the order first needed, each name once, the most frames asked.
    ASSERT_EQ(needs.all().size(), 3u);
    EXPECT_EQ(needs.all()[0].symbol, "Door");
    // The four calls for Door and Room's two are merged by symbol: "opened" is asked for twice and
    // kept once, and "ajar" joins at the end.
    EXPECT_EQ(needs.all()[0].labels, (std::vector<std::string>{"closed", "opened", "ajar"}));
    EXPECT_EQ(needs.all()[0].minFrames, 5);
    EXPECT_EQ(needs.all()[1].children.size(), 6u);
    // Door counts itself, three labels and a frame count; Room itself, six children and a frame
    // count; Drawer itself, one child, one label and a frame count.
    EXPECT_EQ(needs.count(), 5u + 8u + 4u) << "each symbol, child, label and frame count once";
    // Messages follow the order of the needs, labels before frames. A missing symbol gives a
    // single line, since reporting the child, label and frames of Drawer as well would add
    // nothing.
    EXPECT_EQ(needs.check(lib), (std::vector<std::string>{
                                    "art: symbol 'Door' lacks label 'ajar'",
                                    "art: symbol 'Door' has 3 frames, needs 5",
                                    "art: symbol 'Room' lacks child 'itemDoor/itemLock'",
                                    "art: symbol 'Room' lacks child 'itemWindow'",
                                    "art: symbol 'Room' lacks child 'itemDoor/itemGone/x'",
                                    "art: symbol 'Drawer' missing",
                                }));
}
