// The hover table: areas of the layout tested in order, the first that holds the
// pointer names the status-bar help. Only the entry line's area moves, with the
// entry's length.
#include <iterator>

#include "core/game_state.h"
#include "picture/picture.h"
#include "resources/layout.h"

namespace {

using Layout::Bounds;

constexpr char DuplicateLettersText[] =
    "Number of duplicate letters in the selected word. (i.e.) STEEL has 2 duplicate letters.";

struct HoverArea {
    Bounds area;
    const char* text;
};

bool Holds(const Bounds& area, int x, int y) {
    return area.left <= x && x < area.right && area.top <= y && y < area.bottom;
}

// The entry line's area: empty until the first UpdateEntryHelpArea.
constexpr int EntryHoverRow = 1;

HoverArea hoverAreas[] = {
    {Layout::BoardHoverArea, "Puzzle board."},
    {Bounds{}, "Use the keyboard to enter your guess here."},
    {Layout::GameClockHoverArea, "Game Clock."},
    {Layout::WordClockHoverArea, "Word Clock"},
    {Layout::AboveClueHoverArea,
     "Number of common letters between the currently selected word and the word above it."},
    {Layout::BelowClueHoverArea,
     "Number of common letters between the currently selected word and the word below it."},
    {Layout::LeftMarkersHoverArea, DuplicateLettersText},
    {Layout::RightMarkersHoverArea, DuplicateLettersText},
};

}  // namespace

const char* HoverHelpText(int x, int y) {
    for (const HoverArea& hover : hoverAreas) {
        if (Holds(hover.area, x, y)) {
            return hover.text;
        }
    }
    return WelcomeText;
}

int BoardRowAt(int x, int y) {
    const Bounds rows{Layout::FrameBarX, BoardOriginY,
                      Layout::FrameRightX + Layout::FrameBarThickness,
                      BoardOriginY + SquareSize * BoardRows};
    return Holds(rows, x, y) ? (y - BoardOriginY) / SquareSize : -1;
}

namespace Picture {

void UpdateEntryHelpArea() {
    hoverAreas[EntryHoverRow].area = Layout::EntryHoverArea(GameState.entryLength);
}

}  // namespace Picture
