// Prints, as JSON, what the page and its tests take from the C++ headers: the
// picture's size and positions (resources/layout.h), the menu (resources/menu.h),
// the sprite order (picture/canvas.h), the marks' and clues' tiles (picture/picture.h,
// core/game_state.h), the message boxes' flags (files/platform.h) and the
// dictionary dialog's edit limit (files/dictionary_append.h).
// Built for Node at build time; web/tools/assemble.mjs reads its output.
//   node page_data.js OUTPUT
#include <cstdio>
#include <string>

#include "core/game_state.h"
#include "core/options.h"
#include "files/dictionary_append.h"
#include "files/platform.h"
#include "resources/layout.h"
#include "resources/menu.h"
#include "resources/resource_ids.h"
#include "web/generate/output.h"
#include "web/json.h"
#include "picture/canvas.h"
#include "picture/picture.h"

namespace {

std::string Quoted(const char* text) { return JsonString(text); }

std::string Number(int value) { return std::to_string(value); }

std::string Box(Layout::Bounds b) {
    return "[" + Number(b.left) + "," + Number(b.top) + "," + Number(b.right) + "," +
           Number(b.bottom) + "]";
}

template <typename F>
std::string Series(int from, int to, F value) {
    std::string out = "[";
    for (int i = from; i <= to; ++i) {
        out += (i > from ? "," : "") + value(i);
    }
    return out + "]";
}

std::string LayoutJson() {
    using namespace Layout;
    std::string out = "{";
    const struct {
        const char* name;
        int value;
    } scalars[] = {
        {"pictureWidth", PictureWidth},
        {"pictureHeight", PictureHeight},
        {"backBufferWidth", BackBufferWidth},
        {"backBufferHeight", BackBufferHeight},
        {"boardColumns", BoardColumns},
        {"boardRows", BoardRows},
        {"squareSize", SquareSize},
        {"entryHeight", EntryHeight},
        {"capWidth", CapWidth},
        {"markerSize", MarkerSize},
        {"entryOriginY", EntryOriginY},
        {"rowMarkerLeftX", RowMarkerLeftX},
        {"rowMarkerRightX", RowMarkerRightX},
        {"clueMarkerX", ClueMarkerX},
        {"aboveClueMarkerY", AboveClueMarkerY},
        {"belowClueMarkerY", BelowClueMarkerY},
        {"gameClockFaceX", GameClockFaceX},
        {"wordClockFaceX", WordClockFaceX},
        {"clockFaceY", ClockFaceY},
        {"clockFaceWidth", ClockFaceWidth},
        {"cursorTopY", CursorTopY},
        {"entryStripX", EntryStripX},
        {"entryStripWidth", EntryStripWidth},
        {"spacerLeftX", SpacerLeftX},
        {"spacerY", SpacerY},
        {"spacerSize", SpacerSize},
        {"frameBarX", FrameBarX},
        {"frameTopY", FrameTopY},
        {"frameBarThickness", FrameBarThickness},
        {"frameBarLength", FrameBarLength},
        {"frameSideLength", FrameSideLength},
    };
    for (const auto& s : scalars) {
        out += Quoted(s.name) + ":" + Number(s.value) + ",";
    }
    out += "\"boardSquareX\":" + Series(0, BoardColumns - 1, [](int c) { return Number(BoardSquareX(c)); });
    out += ",\"boardSquareY\":" + Series(0, BoardRows - 1, [](int r) { return Number(BoardSquareY(r)); });
    out += ",\"rowMarkerY\":" + Series(0, BoardRows - 1, [](int r) { return Number(RowMarkerY(r)); });
    // By entry length, 0 .. 8 (0 unused).
    out += ",\"entrySquareX\":" + Series(0, 8, [](int length) {
        return Series(0, length - 1, [length](int i) { return Number(EntrySquareX(i, length)); });
    });
    out += ",\"entryLeftCapX\":" + Series(0, 8, [](int n) { return Number(EntryLeftCapX(n)); });
    out += ",\"entryRightCapX\":" + Series(0, 8, [](int n) { return Number(EntryRightCapX(n)); });
    out += ",\"entryHoverArea\":" + Series(0, 8, [](int n) { return Box(EntryHoverArea(n)); });
    out += ",\"hoverArea\":{\"board\":" + Box(BoardHoverArea) +
           ",\"gameClock\":" + Box(GameClockHoverArea) + ",\"wordClock\":" + Box(WordClockHoverArea) +
           ",\"aboveClue\":" + Box(AboveClueHoverArea) + ",\"belowClue\":" + Box(BelowClueHoverArea) +
           ",\"leftMarkers\":" + Box(LeftMarkersHoverArea) +
           ",\"rightMarkers\":" + Box(RightMarkersHoverArea) + "}";
    return out + "}";
}

// The menu as nested lists: a popup {text, items}, an item {text, command, key,
// note, grayed}, a separator null.
std::string Menu() {
    std::string out;
    int depth = 0;
    bool first = true;
    out += "[";
    for (const MenuEntry& entry : MenuBar) {
        switch (entry.row) {
        case MenuRow::Popup:
            out += std::string(first ? "" : ",") + "{\"text\":" + Quoted(entry.text) + ",\"items\":[";
            ++depth;
            first = true;
            continue;
        case MenuRow::End:
            out += "]}";
            --depth;
            break;
        case MenuRow::Separator:
            out += std::string(first ? "" : ",") + "null";
            break;
        case MenuRow::Item:
        case MenuRow::PageItem:
            out += std::string(first ? "" : ",") + "{\"text\":" + Quoted(entry.text) +
                   ",\"command\":" + Number(entry.command) + ",\"key\":" + Quoted(entry.key) +
                   ",\"note\":" + Quoted(entry.note) +
                   ",\"grayed\":" + (entry.grayed ? "true" : "false") + "}";
            break;
        }
        first = false;
    }
    return out + "]";
}

std::string Sprites() {
    std::string out = "[";
#define TARNWICK_SPRITE_NAME(name, resource) out += Quoted(RESOURCE_NAME(resource)) + ",";
    TARNWICK_BITMAPS(TARNWICK_SPRITE_NAME)
#undef TARNWICK_SPRITE_NAME
    out.back() = ']';
    return out;
}

// The marks and clues as the page's how-to-play screen shows them, each the
// rectangle of its bitmap that the board draws for it: [sprite, x, y, width, height].
std::string Legend() {
    using namespace Layout;
    const auto ball = [](char letter, int band) {
        return "[" + Number(static_cast<int>(Bitmap::Letters)) + "," +
               Number(SquareSize * TileOf(letter)) + "," + Number(SquareSize * band) + "," +
               Number(SquareSize) + "," + Number(SquareSize) + "]";
    };
    // A clue's marker for a count of letters, or for no neighbour.
    const auto marker = [](int clue) {
        return "[" + Number(static_cast<int>(Bitmap::Pointer)) + ",0," +
               Number(MarkerSize * PointerFrameOf(clue)) + "," + Number(MarkerSize) + "," +
               Number(MarkerSize) + "]";
    };
    const auto count = [](int letters) { return 1 + letters; };
    return "{\"rightPlace\":" + ball('S', BandRightPlace) +
           ",\"wrongPlace\":" + ball('E', BandWrongPlace) +
           ",\"notInWord\":" + ball('A', BandPlain) +
           ",\"keyColumn\":" + ball('K', BandKeyColumn) +
           ",\"keyWordFound\":" + ball('K', BandRightPlace) +
           ",\"above\":" + marker(count(2)) + ",\"below\":" + marker(count(1)) +
           ",\"noNeighbour\":" + marker(NoNeighbourClue) +
           ",\"duplicates\":" + marker(count(2)) + "}";
}

// What the board-state record's numbers mean (web/board_state.cpp), for the words
// of the screen reader's board: the squares' bands, the clue values, a blank square.
std::string BoardCodes() {
    return "{\"RightPlace\":" + Number(BandRightPlace) + ",\"WrongPlace\":" +
           Number(BandWrongPlace) + ",\"NoNeighbourClue\":" + Number(NoNeighbourClue) +
           ",\"LastCountClue\":" + Number(NoNeighbourClue - 1) + ",\"EmptySquare\":" +
           Quoted(std::string(1, EmptySquare).c_str()) + "}";
}

// The options dialog's size and word-range buttons, in the order of their ids.
std::string OptionChoices() {
    std::string out = "{\"sizes\":[";
    for (int32_t i = 0; i < SizeChoiceCount; ++i) {
        out += (i > 0 ? "," : "") + Number(SizeChoices[i]);
    }
    out += "],\"ranges\":[";
    for (int32_t i = 0; i < RangeChoiceCount; ++i) {
        out += std::string(i > 0 ? "," : "") + "[" + Number(RangeChoices[i].shortestWord) + "," +
               Number(RangeChoices[i].longestWord) + "]";
    }
    return out + "]}";
}

std::string MessageBoxes() {
    return "{\"OkCancel\":" + Number(MsgOkCancel) + ",\"YesNo\":" + Number(MsgYesNo) +
           ",\"IconStop\":" + Number(MsgIconStop) +
           ",\"IconExclamation\":" + Number(MsgIconExclamation) +
           ",\"Ok\":" + Number(AnswerOk) + ",\"Cancel\":" + Number(AnswerCancel) +
           ",\"Yes\":" + Number(AnswerYes) + ",\"No\":" + Number(AnswerNo) + "}";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: page_data OUTPUT\n");
        return 2;
    }
    const std::string json = "{\"layout\":" + LayoutJson() + ",\n\"menu\":" + Menu() +
                             ",\n\"sprites\":" + Sprites() + ",\n\"messageBox\":" +
                             MessageBoxes() + ",\n\"dictionaryEditLimit\":" +
                             Number(DictionaryEditLimit) + ",\n\"legend\":" + Legend() +
                             ",\n\"options\":" + OptionChoices() + ",\n\"board\":" + BoardCodes() +
                             "}\n";
    return WriteOutput("page_data", argv[1], json) ? 0 : 1;
}
