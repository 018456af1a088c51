// The board's state for the page's accessible mirror: what the picture shows, as
// data, so that a screen reader reads the same board a player sees.
#include "web/board_state.h"

#include <emscripten.h>

#include "core/checking.h"
#include "core/game_state.h"
#include "picture/picture.h"

// clang-format off
EM_JS(void, JsBoardState, (const char* record), { tarnwick.boardState(UTF8ToString(record)); });
// clang-format on

namespace {

std::string Number(int32_t value) { return std::to_string(value); }

// A row of squares as letters, '@' for a blank (anything else that cannot be drawn
// is blank in the picture too).
std::string Squares(const char* squares, int32_t length) {
    std::string text;
    for (int32_t i = 0; i < length; ++i) {
        text += static_cast<char>(EmptySquare + TileOf(squares[i]));
    }
    return text;
}

}  // namespace

std::string BoardStateJson() {
    const bool solved = PuzzleSolvedByPlayer();
    // Solve ended the puzzle: every letter the player had not found in place is the
    // answer's, whatever band the picture gives it. Solve stops the game before it
    // draws the answer, and the puzzle is over only after.
    const bool revealed =
        GameState.hasStarted && !GameState.running && !GameState.paused && !solved;
    std::string record = "{\"paused\":" + Number(GameState.paused) +
                         ",\"running\":" + Number(GameState.running) +
                         ",\"solved\":" + Number(solved ? 1 : 0) +
                         ",\"selected\":" + Number(SelectedRow()) +
                         ",\"cursor\":" + Number(GameState.cursorColumn) + ",\"entry\":\"" +
                         Squares(GameState.entry, LettersInEntry()) + "\",\"rows\":[";
    for (int32_t row = 0; row < RowsOnBoard(); ++row) {
        const int32_t length = LettersInRow(row);
        record += std::string(row > 0 ? "," : "") + "{\"letters\":\"" +
                  Squares(GameState.playerGrid[row], length) +
                  "\",\"key\":" + Number(GameState.keyPosition[row]) + ",\"bands\":[";
        for (int32_t letter = 0; letter < length; ++letter) {
            record += std::string(letter > 0 ? "," : "") + Number(SquareBand(row, letter));
        }
        record += "],\"revealed\":[";
        for (int32_t letter = 0; letter < length; ++letter) {
            const bool answer = revealed && GameState.squareMark[row][letter] != MarkRightPlace;
            record += std::string(letter > 0 ? "," : "") + (answer ? "1" : "0");
        }
        record += "],\"clues\":[" + Number(GameState.aboveClue[row]) + "," +
                  Number(GameState.belowClue[row]) + "," + Number(GameState.duplicateClue[row]) +
                  "]}";
    }
    return record + "]}";
}

void HandBoardState() { JsBoardState(BoardStateJson().c_str()); }
