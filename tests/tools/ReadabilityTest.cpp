#include "Readability.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every letter half its size wide, every line 1.2 sizes high: round numbers to draw boxes by.
artcheck::TextMetrics halfWidth(const std::string& text, float size, bool, float wrapWidth) {
    // Words are placed on lines greedily, as a simple text wrapper does. "Cinta adhesiva" at size
    // 10 in a width of 40: "Cinta" takes 25, adding a space and "adhesiva" would make 70, so the
    // second word starts a new line of 40. The result is 40 wide and 24 high, the "needs 40 x 24"
    // of the table.
    artcheck::TextMetrics m;
    const float letter = size / 2;
    float line = 0, widest = 0;
    int lines = 1;
    // Positions count bytes, so a letter stored in two bytes would count as two. The art in these
    // tests keeps to ASCII, where bytes and letters are the same.
    std::size_t start = 0;
    // The test is <= so that an empty text still makes one pass, with a word of no length. It then
    // measures 0 wide and one line high.
    while (start <= text.size()) {
        // Only a space parts two words. A newline is counted as one more letter, so "Fridge\nwall"
        // measured whole is a single word of 11 letters, 55 wide at size 10, which stays within
        // its box of 90.
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const float word = static_cast<float>(end - start) * letter;
        // Kept apart from the widest line because wrapping cannot help a single word that is wider
        // than its box.
        m.widestWord = std::max(m.widestWord, word);
        // The space is paid for only between two words. At the start of a line there is nothing to
        // part, so the word counts alone.
        const float with = line > 0 ? line + letter + word : word;
        // The first half keeps a word that is too wide on the line it starts, instead of leaving
        // an empty line above it. A line exactly as wide as the limit still fits.
        if (line > 0 && with > wrapWidth) {
            ++lines;
            line = word;
        } else {
            line = with;
        }
        widest = std::max(widest, line);
        // Steps over the space. After the last word, end is the text's size, so start goes one
        // past it and the loop ends.
        start = end + 1;
    }
    m.drawn = {widest, static_cast<float>(lines) * size * 1.2f};
    return m;
}

std::vector<std::string> problemsOf(const std::string& file, const std::string& text) {
    // A new library for every call keeps the cases apart: names such as "Slot", "L" and
    // "Room_Hall" come back in many of them with different art.
    platform::ArtLibrary lib;
    lib.parseFile(file, text);
    // The third argument lists the files to leave out. The table has one case under that name,
    // with text far too wide for its box, and expects silence. No arrow links are passed here; the
    // arrow test below passes its own.
    return artcheck::checkReadability(lib, halfWidth, {"redrawn.json"}).problems;
}

// One row of the table. Many rows come in pairs that differ by a few pixels or one colour, one
// reported and one not, to pin down where a rule starts. The switch's label plate at x 70 spans 50
// to 110 and crosses the door's edge at 100; at x 55 it spans 35 to 95 and stays clear. When a
// limit changes, both rows of its pair need new numbers.
struct Case {
    // Shown when the row fails. All rows run inside one test, so this is what tells them apart.
    const char* name;
    // The name the art is parsed under, and part of the case, since it can change the outcome:
    // "redrawn.json" is skipped. The contrast rows use the panel and text box files, the lookalike
    // rows the inventory and panel files, so a new row should take the file of the rows it
    // resembles.
    const char* file;
    // Raw strings, so that the JSON needs no escapes. Such a string ends at the first bracket
    // followed by a quote, which is why the "Peephole (open)" row has a ~ in its delimiters.
    // Positions in the art are relative to the symbol and add up through its parents: a plate at y
    // 0, 14 high, in children at y 0 and y 16 leaves a gap of 2, under the 4 px that labels must
    // keep.
    const char* art;
    // The wording has to follow the report exactly, though it may be cut short at either end. A
    // symbol without labels is in state 'frame 1', and a child's state is added to its parent's,
    // as in 'selected, 'items' cork'. Of two drawings that look alike, the later one by symbol
    // name or by frame is named first: 'InventoryItem_Straw' like 'InventoryItem_PokerChips', and
    // state 'pokerchips' like 'straw'.
    const char* expected;  // a line with this in it, or "" for none at all
};

// A label is 10 px text: "Lock" is 20 x 12.
const Case kCases[] = {
    {"a label in its box", "room.json",
     R"({"symbols": {"Lock": {"shapes": [{"text": "Lock", "at": [0, 0], "w": 40, "size": 10}]}}})", ""},
    {"a word wider than its box", "room.json",
     R"({"symbols": {"Tape": {"shapes": [{"text": {"en": "Tape", "es": "Cinta adhesiva"}, "at": [0, 0], "w": 40,
         "size": 10}]}}})",
     "art: symbol 'Tape', state 'frame 1', es: text \"Cinta adhesiva\" of 'Tape' needs 40 x 24"},
    {"a second line spilling out from under a cover", "room.json",
     R"({"symbols": {"Key": {"labels": {"hidden": 1}, "shapes": [{"text": {"en": "Key", "es": "Llave cuarto"},
         "at": [0, 0], "w": 35, "size": 10}]}}})",
     "state 'hidden', es: text \"Llave cuarto\" of 'Key' needs 30 x 24 at size 10, its box is 35 x 13"},
    {"two labels of two objects on each other", "room.json",
     R"({"symbols": {"L": {"shapes": [{"text": "Lock", "at": [0, 0], "w": 40, "size": 10}]},
         "Room": {"children": [{"name": "itemSpring", "symbol": "L", "x": 0, "y": 0},
                               {"name": "itemSummer", "symbol": "L", "x": 15, "y": 5}]}}})",
     "text \"Lock\" of 'itemSpring' overlaps text \"Lock\" of 'itemSummer'"},
    {"two labels side by side", "room.json",
     R"({"symbols": {"L": {"shapes": [{"text": "Lock", "at": [0, 0], "w": 20, "size": 10}]},
         "Room": {"children": [{"name": "itemSpring", "symbol": "L", "x": 0, "y": 0},
                               {"name": "itemSummer", "symbol": "L", "x": 25, "y": 5}]}}})",
     ""},
    {"an arrow over a label", "room.json",
     R"({"symbols": {"L": {"shapes": [{"text": "Safe", "at": [0, 0], "w": 20, "size": 10}]},
         "Arrow": {"shapes": [{"poly": [0, 10, 10, 0, 20, 10], "fill": "#fff"}]},
         "Room": {"children": [{"name": "itemSafe", "symbol": "L", "x": 100, "y": 100},
                               {"name": "moverUp", "symbol": "Arrow", "x": 105, "y": 95}]}}})",
     "en: text \"Safe\" of 'itemSafe' overlaps arrow 'moverUp'"},
    {"two views the code shows one at a time", "page_game.json",
     R"({"symbols": {"V": {"shapes": [{"text": "Living room", "at": [0, 0], "w": 80, "size": 10}]},
         "Page": {"children": [{"name": "roomLiving1", "symbol": "V", "x": 0, "y": 0},
                               {"name": "roomLiving2", "symbol": "V", "x": 2, "y": 0}]}}})",
     ""},
    {"a hidden state showing what it holds", "room.json",
     R"({"symbols": {"Key": {"shapes": [{"rect": [0, 0, 10, 10], "fill": "#fc0"}]},
         "Drawer": {"labels": {"closed": 1, "gone": 2}, "keyframes": [
           {"shapes": [{"rect": [0, 0, 40, 20], "fill": "#850"}], "children": [{"name": "itemKey", "symbol": "Key"}]},
           {"children": [{"name": "itemKey", "symbol": "Key"}]}]}}})",
     "art: symbol 'Drawer', state 'gone': draws nothing of its own, yet its child 'itemKey' shows"},
    {"cream on mustard in the panel", "actions_panel.json",
     R"({"symbols": {"Slot": {"shapes": [{"rect": [0, 0, 55, 60], "fill": "#c9a227"},
         {"text": "Cork", "at": [0, 40], "w": 55, "size": 9, "color": "#f2e6c9"}]}}})",
     "text \"Cork\" of 'Slot' is #f2e6c9 on #c9a227, contrast 1.95:1, needs 4.5:1"},
    {"dark on mustard in the panel", "actions_panel.json",
     R"({"symbols": {"Slot": {"shapes": [{"rect": [0, 0, 55, 60], "fill": "#c9a227"},
         {"text": "Cork", "at": [0, 40], "w": 55, "size": 9, "color": "#1e1a16"}]}}})",
     ""},
    {"the item slot's label in the selected button", "actions_panel.json",
     R"({"symbols": {"Items": {"labels": {"none": 1, "cork": 2}, "keyframes": [
           {"shapes": [{"text": "no item", "at": [0, 40], "w": 55, "size": 9, "color": "#1e1a16"}]},
           {"shapes": [{"text": "Cork", "at": [0, 40], "w": 55, "size": 9, "color": "#f2e6c9"}]}]},
         "Button": {"labels": {"unselected": 1, "selected": 2}, "keyframes": [
           {"shapes": [{"rect": [0, 0, 55, 62], "fill": "#2b2420"}], "children": [{"name": "items", "symbol": "Items"}]},
           {"shapes": [{"rect": [0, 0, 55, 62], "fill": "#c9a227"}], "children": [{"name": "items", "symbol": "Items"}]}]}}})",
     "art: symbol 'Button', state 'selected, 'items' cork', en: text \"Cork\" of 'items' is #f2e6c9 on #c9a227"},
    {"dark text in the corner of a yellow disc's box, off the disc", "actions_panel.json",
     R"({"symbols": {"Slot": {"shapes": [{"rect": [0, 0, 55, 60], "fill": "#2b2420"},
         {"ellipse": [0, 0, 55, 60], "fill": "#f2d45c"},
         {"text": "Key", "at": [0, 0], "w": 16, "size": 9, "color": "#1e1a16"}]}}})",
     "text \"Key\" of 'Slot' is #1e1a16 on #2b2420"},
    {"a name running off its dark band onto the mustard", "actions_panel.json",
     R"({"symbols": {"Slot": {"shapes": [{"rect": [0, 0, 55, 60], "fill": "#c9a227"},
         {"rect": [0, 40, 30, 14], "fill": "#1e1a16"},
         {"text": "Balcony key", "at": [0, 41], "w": 55, "size": 9, "color": "#f2e6c9"}]}}})",
     "text \"Balcony key\" of 'Slot' is #f2e6c9 on #c9a227"},
    {"a name on a band as wide as it", "actions_panel.json",
     R"({"symbols": {"Slot": {"shapes": [{"rect": [0, 0, 55, 60], "fill": "#c9a227"},
         {"round": [1, 40, 53, 14, 4], "fill": "#1e1a16"},
         {"text": "Balcony key", "at": [0, 41], "w": 55, "size": 8, "color": "#f2e6c9", "align": "center"}]}}})",
     ""},
    {"the text box's field on its box", "textbox.json",
     R"({"symbols": {"Field": {"textField": {"w": 300, "h": 40, "color": "#f2e6c9"}},
         "Box": {"shapes": [{"rect": [0, 0, 320, 60], "fill": "#e8d8a0"}],
                 "children": [{"name": "textField", "symbol": "Field", "x": 10, "y": 10}]}}})",
     "art: symbol 'Box', state 'frame 1', en: text field 'textField' is #f2e6c9 on #e8d8a0"},
    {"two carried objects drawn as one", "inventory.json",
     R"({"symbols": {"InventoryItem_Straw": {"shapes": [{"round": [0, 0, 60, 72, 7], "fill": "#b05050"},
           {"text": "Straw", "at": [3, 14], "w": 54, "size": 9}]},
         "InventoryItem_PokerChips": {"shapes": [{"round": [0, 0, 60, 72, 7], "fill": "#b05050"},
           {"text": "Chips", "at": [3, 14], "w": 54, "size": 9}]}}})",
     "art: symbol 'InventoryItem_Straw', state 'frame 1', en and es: drawn like 'InventoryItem_PokerChips', state "
     "'frame 1', 0 of 4320 points differ"},
    {"two carried objects a pixel apart and a shade off", "inventory.json",
     R"({"symbols": {"InventoryItem_Straw": {"shapes": [{"round": [0, 0, 60, 72, 7], "fill": "#d8ccb0"},
           {"rect": [10, 10, 30, 8], "fill": "#d65b5b", "stroke": "#1e1a16"}]},
         "InventoryItem_PokerChips": {"shapes": [{"round": [0, 0, 60, 72, 7], "fill": "#d8ccb0"},
           {"rect": [11, 10, 30, 8], "fill": "#d05555", "stroke": "#1e1a16"}]}}})",
     "art: symbol 'InventoryItem_Straw', state 'frame 1', en and es: drawn like 'InventoryItem_PokerChips'"},
    {"two keys told apart by their bows", "inventory.json",
     R"({"symbols": {"InventoryItem_SpringKey": {"shapes": [{"round": [0, 0, 60, 72, 7], "fill": "#d8ccb0"},
           {"rect": [24, 20, 28, 4], "fill": "#f2d45c"}, {"ellipse": [6, 12, 20, 20], "fill": "#e06aa8"}]},
         "InventoryItem_WinterKey": {"shapes": [{"round": [0, 0, 60, 72, 7], "fill": "#d8ccb0"},
           {"rect": [24, 20, 28, 4], "fill": "#f2d45c"}, {"line": [16, 12, 16, 32], "stroke": "#2e6fb5", "width": 3},
           {"line": [6, 22, 26, 22], "stroke": "#2e6fb5", "width": 3}]}}})",
     ""},
    {"two objects alike in the panel's item slot", "actions_panel.json",
     R"({"symbols": {"ActionsPanel_Items": {"labels": {"none": 1, "straw": 2, "pokerchips": 3}, "keyframes": [
           {"shapes": [{"round": [5, 4, 45, 33, 4], "stroke": "#6b5d4a"}]},
           {"shapes": [{"round": [5, 4, 45, 33, 4], "fill": "#b05050"}]},
           {"shapes": [{"round": [5, 4, 45, 33, 4], "fill": "#b05050"}]}]}}})",
     "art: symbol 'ActionsPanel_Items', state 'pokerchips', en and es: drawn like 'ActionsPanel_Items', state 'straw'"},
    {"one carried object alike in two states", "inventory.json",
     R"({"symbols": {"InventoryItem_Straw": {"labels": {"unloaded": 1, "loaded": 2}, "keyframes": [
           {"shapes": [{"round": [0, 0, 60, 72, 7], "fill": "#b05050"}]},
           {"shapes": [{"round": [0, 0, 60, 72, 7], "fill": "#b05050"}]}]}}})",
     ""},
    {"art being redrawn is left out", "redrawn.json",
     R"({"symbols": {"Tape": {"shapes": [{"text": "Duct tape everywhere", "at": [0, 0], "w": 10, "size": 10}]}}})", ""},
    {"a state word in a view's label", "room_hall.json",
     R"({"symbols": {"Balloon": {"labels": {"popped": 2}, "keyframes": [{"shapes": []},
         {"shapes": [{"text": {"en": "popped", "es": "reventado"}, "at": [0, 0], "w": 60, "size": 10}]}]}}})",
     "art: symbol 'Balloon', state 'popped', es: text \"reventado\" of 'Balloon' tells a state (\"reventado\")"},
    {"a state in brackets", "room_hall.json",
     R"~({"symbols": {"Peep": {"shapes": [{"text": {"en": "Peephole (open)", "es": "Mirilla (abierta)"},
         "at": [0, 0], "w": 120, "size": 10}]}}})~",
     "en: text \"Peephole (open)\" of 'Peep' tells a state (\"(open)\")"},
    {"a state word inside a name is no state", "room_hall.json",
     R"({"symbols": {"Lock": {"shapes": [{"text": {"en": "Padlock", "es": "Cerradura"}, "at": [0, 0], "w": 60,
         "size": 10}]}}})",
     ""},
    {"a view's labels at two sizes", "room_hall.json",
     R"({"symbols": {"A": {"shapes": [{"text": "Lamp", "at": [0, 0], "w": 40, "size": 10}]},
         "B": {"shapes": [{"text": "Rug", "at": [0, 0], "w": 40, "size": 9}]},
         "Arrow": {"shapes": [{"text": "Hall", "at": [0, 0], "w": 40, "size": 12}]},
         "Room_Hall": {"children": [{"name": "itemA", "symbol": "A", "x": 0, "y": 0},
                                    {"name": "itemB", "symbol": "B", "x": 0, "y": 50},
                                    {"name": "moverHall", "symbol": "Arrow", "x": 0, "y": 100}]}}})",
     "art: symbol 'Room_Hall': its labels are at 2 sizes, 9 (\"Rug\" of 'B'), 10 (\"Lamp\" of 'A')"},
    {"two objects' labels meet only in their second states", "room_hall.json",
     R"({"symbols": {"Door": {"labels": {"closed": 1, "opened": 2}, "stops": [1, 2], "keyframes": [
           {"shapes": [{"text": "Door", "at": [0, 0], "w": 40, "size": 10}]},
           {"shapes": [{"text": "Door", "at": [60, 0], "w": 40, "size": 10}]}]},
         "Key": {"labels": {"hanging": 1, "fallen": 2}, "stops": [1, 2], "keyframes": [
           {"shapes": [{"text": "Key", "at": [0, 40], "w": 40, "size": 10}]},
           {"shapes": [{"text": "Key", "at": [0, 0], "w": 40, "size": 10}]}]},
         "Room_Hall": {"children": [{"name": "itemDoor", "symbol": "Door", "x": 0, "y": 0},
                                    {"name": "itemKey", "symbol": "Key", "x": 60, "y": 0}]}}})",
     "art: symbol 'Room_Hall', state 'step 2 (each object in its resting state 2)', en: text \"Door\" of "
     "'itemDoor' overlaps text \"Key\" of 'itemKey'"},
    {"two door leaves hide a label together", "room_hall.json",
     R"({"symbols": {"Extinguisher": {"shapes": [{"text": "Extinguisher", "at": [0, 0], "w": 80, "size": 10}]},
         "Doors": {"shapes": [{"rect": [0, -10, 40, 40], "fill": "#840"}, {"rect": [40, -10, 60, 40], "fill": "#840"}]},
         "Room_Hall": {"children": [{"name": "itemExtinguisher", "symbol": "Extinguisher", "x": 0, "y": 0},
                                    {"name": "itemDoors", "symbol": "Doors", "x": 0, "y": 0}]}}})",
     ""},
    {"a label across another object's outline", "room_hall.json",
     R"({"symbols": {"Door": {"shapes": [{"rect": [0, 0, 100, 200], "fill": "#850", "stroke": "#000", "width": 2}]},
         "Switch": {"shapes": [{"rect": [0, 0, 20, 30], "fill": "#eee"}, {"round": [-20, 32, 60, 14, 3], "fill": "#f5efe6d0"},
           {"text": "Switch", "at": [-20, 33], "w": 60, "size": 10}]},
         "Room_Hall": {"children": [{"name": "itemDoor", "symbol": "Door", "x": 100, "y": 0},
                                    {"name": "itemSwitch", "symbol": "Switch", "x": 70, "y": 100}]}}})",
     "en: text \"Switch\" of 'itemSwitch' lies across an outline of 'itemDoor'"},
    {"a label beside another object", "room_hall.json",
     R"({"symbols": {"Door": {"shapes": [{"rect": [0, 0, 100, 200], "fill": "#850", "stroke": "#000", "width": 2}]},
         "Switch": {"shapes": [{"rect": [0, 0, 20, 30], "fill": "#eee"}, {"round": [-20, 32, 60, 14, 3], "fill": "#f5efe6d0"},
           {"text": "Switch", "at": [-20, 33], "w": 60, "size": 10}]},
         "Room_Hall": {"children": [{"name": "itemDoor", "symbol": "Door", "x": 100, "y": 0},
                                    {"name": "itemSwitch", "symbol": "Switch", "x": 55, "y": 100}]}}})",
     ""},
    {"a label wider than its slot", "room_hall.json",
     R"({"symbols": {"Slot": {"shapes": [{"round": [0, 0, 40, 60, 4], "fill": "#a48e70", "stroke": "#4a3c2c", "width": 2},
         {"text": "Autumn slot", "at": [-10, 40], "w": 60, "size": 10}]}}})",
     "en: text \"Autumn slot\" of 'Slot' lies across an outline of 'Slot'"},
    {"a can's handle drawn into its label", "room_hall.json",
     R"({"symbols": {"Can": {"shapes": [{"rect": [0, 8, 44, 50], "fill": "#ccc", "stroke": "#444", "width": 2},
         {"round": [-10, -20, 64, 14, 3], "fill": "#f5efe6d8"}, {"text": "Paint", "at": [-10, -19], "w": 64, "size": 10},
         {"line": [4, 8, 22, -14, 40, 8], "stroke": "#444", "width": 2}]}}})",
     "en: text \"Paint\" of 'Can' lies across an outline of 'Can'"},
    {"slats under a label's opaque plate, and the view's own wall lines", "room_hall.json",
     R"({"symbols": {"Blinds": {"shapes": [{"rect": [0, 0, 100, 80], "fill": "#ddd", "stroke": "#666", "width": 2},
           {"line": [2, 30, 98, 30]}, {"line": [2, 40, 98, 40]}, {"round": [20, 28, 60, 14, 3], "fill": "#f5efe6"},
           {"text": "Blinds", "at": [20, 29], "w": 60, "size": 10}]},
         "Room_Hall": {"shapes": [{"line": [0, 134, 400, 134], "stroke": "#000", "width": 2}],
                       "children": [{"name": "itemBlinds", "symbol": "Blinds", "x": 0, "y": 100}]}}})",
     ""},
    {"two labels less than 4 px apart", "room_hall.json",
     R"({"symbols": {"L": {"shapes": [{"round": [0, 0, 40, 14, 3], "fill": "#f5efe6d0"},
           {"text": "Lock", "at": [0, 1], "w": 40, "size": 10}]},
         "Room_Hall": {"children": [{"name": "itemA", "symbol": "L", "x": 0, "y": 0},
                                    {"name": "itemB", "symbol": "L", "x": 0, "y": 16}]}}})",
     "en: text \"Lock\" of 'itemA' touches text \"Lock\" of 'itemB': labels keep 4 px apart"},
    {"a key shown in its open drawer, by the drawer's label", "room_hall.json",
     R"({"symbols": {"Drawer": {"labels": {"closed": 1, "opened": 2}, "stops": [1, 2], "keyframes": [
           {"shapes": [{"rect": [0, 0, 140, 44], "fill": "#850"}, {"text": "Drawer", "at": [40, 8], "w": 60, "size": 10}]},
           {"shapes": [{"rect": [0, 0, 140, 44], "fill": "#222"}, {"rect": [-6, 32, 152, 14], "fill": "#850"},
                       {"text": "Drawer", "at": [40, 33], "w": 60, "size": 10}]}]},
         "Key": {"shapes": [{"ellipse": [0, 0, 12, 12], "fill": "#fc0"}, {"text": "Key", "at": [0, 14], "w": 40, "size": 10}]},
         "Room_Hall": {"children": [{"name": "itemDrawer", "symbol": "Drawer", "x": 0, "y": 0},
                                    {"name": "itemKey", "symbol": "Key", "x": 50, "y": 8, "visible": false}]}}})",
     "state 'step 2 (each object in its resting state 2)', en: text \"Drawer\" of 'itemDrawer' touches text \"Key\" of "
     "'itemKey'"},
    {"a key in a drawer that stays shut shows nowhere", "room_hall.json",
     R"({"symbols": {"Drawer": {"labels": {"closed": 1, "locked": 2}, "stops": [1, 2], "keyframes": [
           {"shapes": [{"rect": [0, 0, 140, 44], "fill": "#850"}, {"text": "Drawer", "at": [40, 8], "w": 60, "size": 10}]},
           {"shapes": [{"rect": [0, 0, 140, 44], "fill": "#850"}, {"text": "Drawer", "at": [40, 8], "w": 60, "size": 10}]}]},
         "Key": {"shapes": [{"ellipse": [0, 0, 12, 12], "fill": "#fc0"}, {"text": "Key", "at": [0, 14], "w": 40, "size": 10}]},
         "Room_Hall": {"children": [{"name": "itemDrawer", "symbol": "Drawer", "x": 0, "y": 0},
                                    {"name": "itemKey", "symbol": "Key", "x": 50, "y": 8, "visible": false}]}}})",
     ""},
    {"a word broken across two lines", "inventory.json",
     R"({"symbols": {"InventoryItem_Extinguisher": {"shapes": [{"text": "Extin-\nguisher", "at": [0, 0], "w": 60,
         "h": 30, "size": 8}]}}})",
     "en: text \"Extin-\\nguisher\" of 'InventoryItem_Extinguisher' breaks the word \"Extinguisher\" across two lines"},
};

// Several rows depend on states being drawn together. In "step 2" each object is in its second
// resting state: the door's label then starts at x 60 and the fallen key's at x 60 too, while in
// their first states they are 60 across and 40 down from each other. A child marked invisible can
// count as well: the key is reported with the opened drawer, but not where both drawer states draw
// the same closed front.
TEST(Readability, FindsWhatAPlayerCannotRead) {
    // The checks inside use EXPECT, so a failing row does not stop the rows after it.
    for (const Case& c : kCases) {
        const std::vector<std::string> problems = problemsOf(c.file, c.art);
        // Joined into one text, both to search it and to print it when a row fails. A newline
        // inside a label is reported as a backslash and an n, so each problem the table expects
        // stays on a single line.
        std::string all;
        for (const std::string& p : problems) all += p + "\n";
        // Empty rows need their own branch: searching for an empty string succeeds in any text, so
        // the search below would pass whatever was reported.
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(problems.empty()) << c.name << ":\n" << all;
        } else {
            // Other problems may be listed beside the wanted one. A row fails only when its own
            // line is absent, so a rule that starts to report too much shows up in the empty rows.
            EXPECT_NE(all.find(c.expected), std::string::npos) << c.name << ": wanted\n"
                                                               << c.expected << "\nin:\n"
                                                               << all;
        }
    }
}

// An arrow's label names the view it leads to as the view's title does, in
// each language, however its lines are broken.
TEST(Readability, AnArrowNamesTheViewItLeadsTo) {
    // Two ways to give a view its title: a text drawn by the view itself, as in the kitchen, or a
    // child named "title", as in the cupboard. The name an arrow should carry is the part after
    // the colon, if there is one, without its article: "Kitchen: the fridge wall" gives "Fridge
    // wall" and "La alacena" gives "Alacena".
    const char* art = R"({"symbols": {
        "Room_Kitchen": {"shapes": [{"text": {"en": "Kitchen: the fridge wall", "es": "Cocina: la heladera"},
                                     "at": [12, 8], "w": 242, "size": 12, "bold": true}]},
        "Room_Cupboard": {"children": [{"name": "title", "symbol": "Title"}]},
        "Title": {"shapes": [{"text": {"en": "The cupboard", "es": "La alacena"}, "at": [12, 8], "w": 242,
                              "size": 12, "bold": true}]},
        "Room_Laundry_moverKitchen": {"shapes": [{"text": {"en": "Sink wall", "es": "Heladera"}, "at": [0, 0],
                                                  "w": 90, "size": 10, "bold": true}]},
        "Room_Hall_moverKitchen": {"shapes": [{"text": {"en": "Fridge\nwall", "es": "Heladera"}, "at": [0, 0],
                                               "w": 90, "h": 30, "size": 10, "bold": true}]},
        "Room_Hall_moverCupboard": {"shapes": [{"text": {"en": "Cupboard", "es": "Cocina"}, "at": [0, 0],
                                                "w": 90, "size": 10, "bold": true}]}}})";
    platform::ArtLibrary lib;
    lib.parseFile("room_hall.json", art);
    // Nothing is left out this time. The last argument pairs each arrow's symbol with the view it
    // leads to. Two arrows lead to the kitchen: the laundry's has a wrong English label, while the
    // hall's says "Fridge\nwall" and passes, since a line break counts as a space.
    const std::vector<std::string> problems = artcheck::checkReadability(lib, halfWidth, {},
                                                                         {{"Room_Laundry_moverKitchen", "Room_Kitchen"},
                                                                          {"Room_Hall_moverKitchen", "Room_Kitchen"},
                                                                          {"Room_Hall_moverCupboard", "Room_Cupboard"}})
                                                  .problems;
    // The whole list is compared, so the art must break no other rule; the longest title, 24
    // letters at size 12, is 144 wide in a box of 242. Problems are expected in order of symbol
    // name, the hall before the laundry, though the art and the links give the laundry first. Each
    // wrong arrow is wrong in one language only, which shows that the languages are checked
    // separately.
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "art: symbol 'Room_Hall_moverCupboard', es: arrow label \"Cocina\" leads to 'Room_Cupboard', "
                  "titled \"La alacena\": its name is \"Alacena\"",
                  "art: symbol 'Room_Laundry_moverKitchen', en: arrow label \"Sink wall\" leads to "
                  "'Room_Kitchen', titled \"Kitchen: the fridge wall\": its name is \"Fridge wall\""}));
}

TEST(Readability, ContrastRatio) {
    // The two ends of the scale: white has luminance 1 and black 0, and with 0.05 added to both,
    // 1.05 / 0.05 is 21.
    EXPECT_NEAR(artcheck::contrastRatio({0, 0, 0, 255}, {255, 255, 255, 255}), 21.0, 1e-9);
    // These are #c9a227 and #f2e6c9, the mustard and cream of the panel row in the table, which
    // expects the same 1.95. The expected ratios are rounded to two decimals, hence the tolerance
    // of 0.01.
    EXPECT_NEAR(artcheck::contrastRatio({201, 162, 39, 255}, {242, 230, 201, 255}), 1.95, 0.01);
    // A grey that falls just short of the 4.5 asked of text in the table: close to the limit, a
    // small error in the formula would change the verdict.
    EXPECT_NEAR(artcheck::contrastRatio({119, 119, 119, 255}, {255, 255, 255, 255}), 4.48, 0.01);
}

}  // namespace
