// Prints, as JSON, what the page and its tests take from the C++ headers: the
// command ids, key codes and sound ids (resources/resource_ids.h), every text
// (core/texts.h), the picture's size and positions (resources/layout.h), the menu (resources/menu.h),
// the sprite order (picture/canvas.h), the marks' and clues' tiles (picture/picture.h,
// core/game_state.h), the message boxes' flags (files/platform.h) and the
// dictionary dialog's edit limit (files/dictionary_append.h).
// Built for Node at build time; web/tools/assemble.mjs reads its output.
//   node page_data.js OUTPUT
#include <cstdio>
#include <string>

#include "core/game_state.h"
#include "core/options.h"
#include "core/shell_ops.h"
#include "core/texts.h"
#include "files/data_paths.h"
#include "files/dictionary_append.h"
#include "files/platform.h"
#include "files/shipped_files.h"
#include "resources/layout.h"
#include "resources/menu.h"
#include "resources/resource_ids.h"
#include "web/generate/output.h"
#include "web/json.h"
#include "web/page.h"
#include "picture/canvas.h"
#include "picture/picture.h"

namespace {

void Box(JsonWriter& json, Layout::Bounds b) {
    json.Open('[').Value(b.left).Value(b.top).Value(b.right).Value(b.bottom).Close(']');
}

// [value(from), ..., value(to)], each written by value(json, i).
template <typename F>
void Series(JsonWriter& json, int from, int to, F value) {
    json.Open('[');
    for (int i = from; i <= to; ++i) {
        value(json, i);
    }
    json.Close(']');
}

void LayoutJson(JsonWriter& json) {
    using namespace Layout;
    json.Open('{');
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
        json.Field(s.name, s.value);
    }
    const auto number = [](int (*of)(int)) {
        return [of](JsonWriter& out, int i) { out.Value(of(i)); };
    };
    Series(json.Key("boardSquareX"), 0, BoardColumns - 1, number([](int c) { return BoardSquareX(c); }));
    Series(json.Key("boardSquareY"), 0, BoardRows - 1, number([](int r) { return BoardSquareY(r); }));
    Series(json.Key("rowMarkerY"), 0, BoardRows - 1, number([](int r) { return RowMarkerY(r); }));
    // By entry length, 0 .. 8 (0 unused).
    Series(json.Key("entrySquareX"), 0, 8, [](JsonWriter& out, int length) {
        Series(out, 0, length - 1, [length](JsonWriter& inner, int i) {
            inner.Value(EntrySquareX(i, length));
        });
    });
    Series(json.Key("entryLeftCapX"), 0, 8, number([](int n) { return EntryLeftCapX(n); }));
    Series(json.Key("entryRightCapX"), 0, 8, number([](int n) { return EntryRightCapX(n); }));
    Series(json.Key("entryHoverArea"), 0, 8,
           [](JsonWriter& out, int n) { Box(out, EntryHoverArea(n)); });
    json.Key("hoverArea").Open('{');
    const struct {
        const char* name;
        Layout::Bounds bounds;
    } areas[] = {
        {"board", BoardHoverArea},
        {"gameClock", GameClockHoverArea},
        {"wordClock", WordClockHoverArea},
        {"aboveClue", AboveClueHoverArea},
        {"belowClue", BelowClueHoverArea},
        {"leftMarkers", LeftMarkersHoverArea},
        {"rightMarkers", RightMarkersHoverArea},
    };
    for (const auto& area : areas) {
        Box(json.Key(area.name), area.bounds);
    }
    json.Close('}').Close('}');
}

// The menu as nested lists: a popup {text, items}, an item {text, command, key,
// note, grayed}, a separator null.
void Menu(JsonWriter& json) {
    json.Open('[');
    for (const MenuEntry& entry : MenuBar) {
        switch (entry.row) {
        case MenuRow::Popup:
            json.Open('{').Field("text", entry.text).Key("items").Open('[');
            break;
        case MenuRow::End:
            json.Close(']').Close('}');
            break;
        case MenuRow::Separator:
            json.Null();
            break;
        case MenuRow::Item:
        case MenuRow::PageItem:
            json.Open('{')
                .Field("text", entry.text)
                .Field("command", static_cast<int32_t>(entry.command))
                .Field("key", entry.key)
                .Field("note", entry.note)
                .Field("grayed", static_cast<bool>(entry.grayed))
                .Close('}');
            break;
        }
    }
    json.Close(']');
}

void Sprites(JsonWriter& json) {
    json.Open('[');
#define TARNWICK_SPRITE_NAME(name, resource) json.Value(RESOURCE_NAME(resource));
    TARNWICK_BITMAPS(TARNWICK_SPRITE_NAME)
#undef TARNWICK_SPRITE_NAME
    json.Close(']');
}

// The marks and clues as the page's how-to-play screen shows them, each the
// rectangle of its bitmap that the board draws for it: [sprite, x, y, width, height].
void Legend(JsonWriter& json) {
    using namespace Layout;
    const auto rectangle = [&json](const char* name, Bitmap bitmap, int x, int y, int size) {
        json.Key(name)
            .Open('[')
            .Value(static_cast<int32_t>(bitmap))
            .Value(x)
            .Value(y)
            .Value(size)
            .Value(size)
            .Close(']');
    };
    const auto ball = [&rectangle](const char* name, char letter, int band) {
        rectangle(name, Bitmap::Letters, SquareSize * TileOf(letter), SquareSize * band, SquareSize);
    };
    // A clue's marker for a count of letters, or for no neighbour.
    const auto marker = [&rectangle](const char* name, int clue) {
        rectangle(name, Bitmap::Pointer, 0, MarkerSize * PointerFrameOf(clue), MarkerSize);
    };
    const auto count = [](int letters) { return 1 + letters; };
    json.Open('{');
    ball("rightPlace", 'S', BandRightPlace);
    ball("wrongPlace", 'E', BandWrongPlace);
    ball("notInWord", 'A', BandPlain);
    ball("keyColumn", 'K', BandKeyColumn);
    ball("keyWordFound", 'K', BandRightPlace);
    marker("above", count(2));
    marker("below", count(1));
    marker("noNeighbour", NoNeighbourClue);
    marker("duplicates", count(2));
    json.Close('}');
}

// What the board-state record's numbers mean (web/board_state.cpp), for the words
// of the screen reader's board: the squares' bands, the clue values, a blank square.
void BoardCodes(JsonWriter& json) {
    json.Open('{')
        .Field("RightPlace", BandRightPlace)
        .Field("WrongPlace", BandWrongPlace)
        .Field("NoNeighbourClue", NoNeighbourClue)
        .Field("LastCountClue", NoNeighbourClue - 1)
        .Field("EmptySquare", std::string(1, EmptySquare))
        .Close('}');
}

// The options dialog's size and word-range buttons, in the order of their ids.
void OptionChoices(JsonWriter& json) {
    json.Open('{').Key("sizes").Open('[');
    for (int32_t i = 0; i < SizeChoiceCount; ++i) {
        json.Value(SizeChoices[i]);
    }
    json.Close(']').Key("ranges").Open('[');
    for (int32_t i = 0; i < RangeChoiceCount; ++i) {
        json.Open('[').Value(RangeChoices[i].shortestWord).Value(RangeChoices[i].longestWord).Close(']');
    }
    json.Close(']').Close('}');
}

// The boxes the core asks the page to open, by their names in core/shell_ops.h.
void Boxes(JsonWriter& json) {
    json.Open('{');
#define TARNWICK_BOX_FIELD(name) json.Field(#name, static_cast<int32_t>(Box::name));
    TARNWICK_BOXES(TARNWICK_BOX_FIELD)
#undef TARNWICK_BOX_FIELD
    json.Close('}');
}

void MessageBoxes(JsonWriter& json) {
    const auto flag = [](uint32_t value) { return static_cast<int64_t>(value); };
    json.Open('{')
        .Field("OkCancel", flag(MsgOkCancel))
        .Field("YesNo", flag(MsgYesNo))
        .Field("IconStop", flag(MsgIconStop))
        .Field("IconExclamation", flag(MsgIconExclamation))
        .Field("Ok", static_cast<int32_t>(AnswerOk))
        .Field("Cancel", static_cast<int32_t>(AnswerCancel))
        .Field("Yes", static_cast<int32_t>(AnswerYes))
        .Field("No", static_cast<int32_t>(AnswerNo))
        .Close('}');
}

// The files a release ships, [name, kind] each, kinds as data/shipped.list names them.
void Shipped(JsonWriter& json) {
    json.Open('[');
    for (const ShippedFile& file : ShippedFiles) {
        const char* kind = file.kind == ShippedKind::Words  ? "words"
                           : file.kind == ShippedKind::Text ? "text"
                           : file.kind == ShippedKind::Help ? "help"
                                                            : "notice";
        json.Open('[').Value(file.name).Value(kind).Close(']');
    }
    json.Close(']');
}

// The ids of resources/resource_ids.h that the page or its tests name, by their names
// there without CMD_, KEY_ and IDS_SOUND_; the page knows CMD_NEW_PUZZLE as Command.NewPuzzle.
#define TARNWICK_PAGE_COMMANDS(X)                                                          \
    X(NEW_PUZZLE) X(PAUSE_RESUME) X(SOLVE_PUZZLE) X(OPTIONS) X(EXIT) X(HELP) X(ABOUT)     \
    X(CONTACT_EMAIL) X(CONTACT_WEB) X(VIEW_LOG) X(EXTEND_DICTIONARY) X(QUICK_PLAY)         \
    X(PUZZLE_OF_THE_DAY) X(ANOTHER_PUZZLE) X(STATISTICS) X(HOW_TO_PLAY) X(COPY_RESULT)
#define TARNWICK_PAGE_KEYS(X) \
    X(BACKSPACE) X(ENTER) X(SPACE) X(END) X(HOME) X(LEFT) X(UP) X(RIGHT) X(DOWN)
#define TARNWICK_PAGE_SOUNDS(X)                                                    \
    X(PUZZLE_SOLVED) X(SOLVE_REQUESTED) X(KEY_WORD_COMPLETE) X(START_UP) X(OPTIONS_ACCEPTED) \
    X(NOT_IN_DICTIONARY)

#define TARNWICK_COMMAND_ID(name) CMD_##name,
constexpr int PageCommands[] = {TARNWICK_PAGE_COMMANDS(TARNWICK_COMMAND_ID)};
#undef TARNWICK_COMMAND_ID

// Each command the page names is one of the menu's, once. The menu itself is made
// from resources/menu.h, so a command that the page does not name needs no row here.
constexpr bool PageNamesMenuCommands() {
    const int count = static_cast<int>(sizeof PageCommands / sizeof PageCommands[0]);
    for (int i = 0; i < count; ++i) {
        int rows = 0;
        for (const MenuEntry& entry : MenuBar) {
            const bool item = entry.row == MenuRow::Item || entry.row == MenuRow::PageItem;
            rows += item && entry.command == PageCommands[i] ? 1 : 0;
        }
        for (int j = 0; j < i; ++j) {
            if (PageCommands[j] == PageCommands[i]) return false;
        }
        if (rows != 1) return false;
    }
    return true;
}
static_assert(PageNamesMenuCommands(), "a command here is not in resources/menu.h, or is here twice");

#define TARNWICK_SOUND_ID(name) IDS_SOUND_##name,
constexpr int PageSounds[] = {TARNWICK_PAGE_SOUNDS(TARNWICK_SOUND_ID)};
#undef TARNWICK_SOUND_ID
static_assert(sizeof PageSounds / sizeof PageSounds[0] == SOUND_COUNT, "every sound cue, once");

// NEW_PUZZLE -> NewPuzzle
std::string Camel(const char* name) {
    std::string out;
    bool start = true;
    for (const char* p = name; *p != '\0'; ++p) {
        if (*p == '_') {
            start = true;
            continue;
        }
        const bool upper = *p >= 'A' && *p <= 'Z';
        out += start || !upper ? *p : static_cast<char>(*p - 'A' + 'a');
        start = false;
    }
    return out;
}

void Commands(JsonWriter& json) {
    json.Open('{');
#define TARNWICK_COMMAND_FIELD(name) json.Field(Camel(#name).c_str(), static_cast<int32_t>(CMD_##name));
    TARNWICK_PAGE_COMMANDS(TARNWICK_COMMAND_FIELD)
#undef TARNWICK_COMMAND_FIELD
    json.Close('}');
}

void Keys(JsonWriter& json) {
    json.Open('{');
#define TARNWICK_KEY_FIELD(name) json.Field(Camel(#name).c_str(), static_cast<int32_t>(KEY_##name));
    TARNWICK_PAGE_KEYS(TARNWICK_KEY_FIELD)
#undef TARNWICK_KEY_FIELD
    json.Close('}');
}

// The sound cues' ids by their names, as resources/art.rc gives each its file.
void SoundIds(JsonWriter& json) {
    json.Open('{');
#define TARNWICK_SOUND_FIELD(name) json.Field("IDS_SOUND_" #name, static_cast<int32_t>(IDS_SOUND_##name));
    TARNWICK_PAGE_SOUNDS(TARNWICK_SOUND_FIELD)
#undef TARNWICK_SOUND_FIELD
    json.Close('}');
}

// Every text of core/texts.h by its name there.
void TextsJson(JsonWriter& json) {
    json.Open('{');
#define TARNWICK_TEXT_FIELD(name, text) json.Field(#name, Texts::name);
    TARNWICK_TEXTS(TARNWICK_TEXT_FIELD)
#undef TARNWICK_TEXT_FIELD
    json.Close('}');
}

// The canvas's surfaces by the numbers the drawing calls pass.
void Surfaces(JsonWriter& json) {
    json.Open('{')
        .Field("Window", static_cast<int32_t>(Surface::Window))
        .Field("BackBuffer", static_cast<int32_t>(Surface::BackBuffer))
        .Field("UnderCursor", UnderCursorSurface)
        .Close('}');
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: page_data OUTPUT\n");
        return 2;
    }
    JsonWriter json;
    json.Open('{');
    LayoutJson(json.Key("layout"));
    Commands(json.Key("commands"));
    Keys(json.Key("keys"));
    SoundIds(json.Key("soundIds"));
    TextsJson(json.Key("texts"));
    Menu(json.Key("menu"));
    Sprites(json.Key("sprites"));
    MessageBoxes(json.Key("messageBox"));
    Boxes(json.Key("boxes"));
    json.Field("dictionaryEditLimit", static_cast<int32_t>(DictionaryEditLimit));
    json.Field("gameLogFile", GameLogFileName);
    Shipped(json.Key("shipped"));
    Surfaces(json.Key("surfaces"));
    Legend(json.Key("legend"));
    OptionChoices(json.Key("options"));
    BoardCodes(json.Key("board"));
    json.Close('}');
    return WriteOutput("page_data", argv[1], json.Text() + "\n") ? 0 : 1;
}
