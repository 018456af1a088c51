// The board's state for the page's accessible mirror: what the picture shows, as
// data, so that a screen reader reads the same board a player sees.
#include "web/board_state.h"

#include <emscripten.h>

#include "core/checking.h"
#include "core/game_state.h"
#include "picture/picture.h"
#include "web/json.h"

// clang-format off
EM_JS(void, JsBoardState, (const char* record), { tarnwick.boardState(UTF8ToString(record)); });
// clang-format on

namespace {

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
    JsonWriter json;
    json.Open('{')
        .Field("paused", GameState.paused)
        .Field("running", GameState.running)
        .Field("solved", solved ? 1 : 0)
        .Field("selected", SelectedRow())
        .Field("cursor", GameState.cursorColumn)
        .Field("entry", Squares(GameState.entry, LettersInEntry()))
        .Key("rows")
        .Open('[');
    for (int32_t row = 0; row < RowsOnBoard(); ++row) {
        const int32_t length = LettersInRow(row);
        json.Open('{')
            .Field("letters", Squares(GameState.playerGrid[row], length))
            .Field("key", GameState.keyPosition[row])
            .Key("bands")
            .Open('[');
        for (int32_t letter = 0; letter < length; ++letter) {
            json.Value(SquareBand(row, letter));
        }
        json.Close(']').Key("revealed").Open('[');
        for (int32_t letter = 0; letter < length; ++letter) {
            const bool answer = revealed && GameState.squareMark[row][letter] != MarkRightPlace;
            json.Value(answer ? 1 : 0);
        }
        json.Close(']')
            .Key("clues")
            .Open('[')
            .Value(GameState.aboveClue[row])
            .Value(GameState.belowClue[row])
            .Value(GameState.duplicateClue[row])
            .Close(']')
            .Close('}');
    }
    return json.Close(']').Close('}').Text();
}

void HandBoardState() { JsBoardState(BoardStateJson().c_str()); }
