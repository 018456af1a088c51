// The hover table: areas of the layout tested in order, the first that holds the
// pointer names the status-bar help. Only the entry line's area moves, with the
// entry's length.
#include "core/game_state.h"
#include "core/shell_ops.h"
#include "core/texts.h"
#include "picture/picture.h"
#include "resources/layout.h"

namespace {

using Layout::Bounds;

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
    {Layout::BoardHoverArea, Texts::HoverBoard},
    {Bounds{}, Texts::HoverEntryLine},
    {Layout::GameClockHoverArea, Texts::HoverGameClock},
    {Layout::WordClockHoverArea, Texts::HoverWordClock},
    {Layout::AboveClueHoverArea, Texts::HoverAboveClue},
    {Layout::BelowClueHoverArea, Texts::HoverBelowClue},
    {Layout::LeftMarkersHoverArea, Texts::HoverDuplicateLetters},
    {Layout::RightMarkersHoverArea, Texts::HoverDuplicateLetters},
};

}  // namespace

const char* HoverHelpText(int x, int y) {
    for (const HoverArea& hover : hoverAreas) {
        if (Holds(hover.area, x, y)) {
            return hover.text;
        }
    }
    return Texts::Welcome;
}

int BoardRowAt(int x, int y) {
    const Bounds rows{Layout::FrameBarX, BoardOriginY,
                      Layout::FrameRightX + Layout::FrameBarThickness,
                      BoardOriginY + SquareSize * BoardRows};
    return Holds(rows, x, y) ? (y - BoardOriginY) / SquareSize : -1;
}

void UpdateEntryHelpArea() {
    hoverAreas[EntryHoverRow].area = Layout::EntryHoverArea(GameState.entryLength);
}
