// The built-in puzzles and how the current settings pick one.
#include "core/puzzle_table.h"

#include <cstring>

#include "core/game_state.h"

// One puzzle per size and word range; rows are (word, index of its key letter).
const Puzzle PuzzleTable[PuzzleCount] = {
    {3, 3, 4, {{"ORE", 1}, {"SPIN", 2}, {"MAP", 0}}, "RIM"},
    {3, 3, 5, {{"TUFT", 2}, {"MIGHT", 1}, {"CAN", 2}}, "FIN"},
    {3, 4, 5, {{"DUNE", 0}, {"FARE", 3}, {"TOWEL", 2}}, "DEW"},
    {3, 4, 6, {{"UNJUST", 2}, {"WILD", 1}, {"HINGE", 3}}, "JIG"},
    {3, 5, 6, {{"ABBEY", 1}, {"OCCUPY", 0}, {"RELAX", 4}}, "BOX"},
    {3, 5, 7, {{"DEPOT", 1}, {"SCRAWNY", 4}, {"RECITE", 1}}, "EWE"},
    {3, 6, 8, {{"THRONE", 1}, {"FIXATION", 6}, {"WEEKDAY", 0}}, "HOW"},
    {4, 3, 4, {{"COIL", 0}, {"HEAP", 2}, {"SLY", 0}, {"EDIT", 3}}, "CAST"},
    {4, 3, 5, {{"PINT", 0}, {"HEN", 1}, {"CRUDE", 0}, {"BAKER", 2}}, "PECK"},
    {4, 4, 5, {{"DAWN", 3}, {"SKATE", 4}, {"WINE", 0}, {"ABATE", 3}}, "NEWT"},
    {4, 4, 6, {{"SIGH", 0}, {"GLOBAL", 2}, {"CABIN", 4}, {"LOGO", 2}}, "SONG"},
    {4, 5, 6, {{"ALOOF", 4}, {"MORTAR", 1}, {"BRACE", 2}, {"MONKEY", 0}}, "FOAM"},
    {4, 5, 7, {{"DEFLATE", 5}, {"CRUNCH", 2}, {"NAKED", 0}, {"SWEATER", 3}}, "TUNA"},
    {4, 6, 8, {{"AMATEUR", 1}, {"MEDALIST", 1}, {"PROTON", 5}, {"DOLLAR", 0}}, "MEND"},
    {5, 3, 4, {{"OGRE", 1}, {"WOE", 2}, {"TOTE", 1}, {"DEN", 0}, {"HEAP", 1}}, "GEODE"},
    {5, 3, 5, {{"ANT", 2}, {"TITHE", 1}, {"GIRL", 0}, {"ELK", 0}, {"OTTER", 4}}, "TIGER"},
    {5, 4, 5, {{"SUCH", 2}, {"HAVEN", 0}, {"SCAR", 2}, {"CLASH", 3}, {"MALT", 0}}, "CHASM"},
    {5, 4, 6, {{"DWELL", 0}, {"REEF", 0}, {"COARSE", 5}, {"VANISH", 1}, {"HELD", 3}}, "DREAD"},
    {5, 5, 6, {{"ASCOT", 1}, {"WELDER", 1}, {"SHAVE", 3}, {"IMPOSE", 5}, {"ANCHOR", 1}}, "SEVEN"},
    {5, 5, 7, {{"PARABLE", 4}, {"JASPER", 1}, {"WAIST", 4}, {"ARTWORK", 4}, {"FENDER", 2}},
     "BATON"},
    {5, 6, 8, {{"PORTABLE", 0}, {"FAULTY", 3}, {"FEARFUL", 5}, {"ANIMATOR", 3}, {"RABBLE", 2}},
     "PLUMB"},
    {6, 3, 4, {{"CART", 3}, {"THY", 1}, {"FEAR", 3}, {"HOT", 1}, {"WADE", 0}, {"TINY", 2}},
     "THROWN"},
    {6, 3, 5, {{"CRISP", 3}, {"DIRE", 1}, {"ILK", 1}, {"INPUT", 0}, {"FARCE", 3}, {"LAB", 1}},
     "SILICA"},
    {6, 4, 5, {{"DRAFT", 3}, {"FLAKE", 1}, {"YARD", 1}, {"COUNT", 2}, {"AMEN", 3}, {"BOOT", 3}},
     "FLAUNT"},
    {6, 4, 6,
     {{"SPRUCE", 0}, {"INVERT", 5}, {"HURL", 1}, {"FAULT", 0}, {"THRIFT", 4}, {"LEVY", 3}},
     "STUFFY"},
    {6, 5, 6,
     {{"FORUM", 4}, {"ORNATE", 3}, {"SLING", 1}, {"DOUBLE", 4}, {"DEBIT", 1}, {"ROUTE", 3}},
     "MALLET"},
    {6, 5, 7,
     {{"FLOWER", 3}, {"CONTROL", 1}, {"ZEBRA", 1}, {"FINISH", 0}, {"CURTAIN", 1}, {"TOTAL", 4}},
     "WOEFUL"},
    {6, 6, 8,
     {{"WALNUT", 5}, {"SHOCKING", 1}, {"BARLEY", 4}, {"COMMUNE", 1}, {"IMPURITY", 4},
      {"PURELY", 5}},
     "THEORY"},
};

// Scans all PuzzleCount entries in order and returns the first whose size and both word lengths
// match exactly, with no nearest fit. For example, size 4 with words of 3 to 5 letters returns the
// entry whose rows begin with PINT.
const Puzzle* FindPuzzle(int32_t size, int32_t shortestWord, int32_t longestWord) {
    for (const Puzzle& puzzle : PuzzleTable) {
        if (puzzle.size == size && puzzle.shortestWord == shortestWord &&
            puzzle.longestWord == longestWord) {
            return &puzzle;
        }
    }
    // Reached for any combination the table lacks, such as size 3 with words of 3 to 3 letters.
    return nullptr;
}

// Reads the size and word range from Settings and writes part of GameState as a side effect. The
// set-up calls it only for the table's puzzle, before it copies the rows' words.
const Puzzle* LookupPuzzle() {
    const int32_t size = Settings.puzzleSize;
    // The table only has sizes 3 to 6. For those the row count is taken even when the
    // range has no puzzle; any other size leaves the game record alone.
    if (size < 3 || size > LargestPuzzle) {
        return nullptr;
    }
    // Set before the search, so a size from 3 to 6 keeps its row count even when no range matches.
    // The set-up then zeroes the puzzle, so every row is empty.
    GameState.rowCount = size;

    const Puzzle* puzzle = FindPuzzle(size, Settings.shortestWord, Settings.longestWord);
    if (puzzle == nullptr) {
        return nullptr;
    }
    // Only the first size entries of keyPosition are written. Entries past the puzzle's size keep
    // whatever an earlier puzzle left there.
    std::strcpy(GameState.keyWord, puzzle->keyWord);
    for (int32_t row = 0; row < puzzle->size; ++row) {
        GameState.keyPosition[row] = puzzle->rows[row].keyPosition;
    }
    return puzzle;
}

// Zeroed first, so rows past the puzzle's size are empty strings. The identity's date and number
// also stay zero.
DealtPuzzle DealtFromTable(const Puzzle& puzzle) {
    DealtPuzzle dealt;
    std::memset(&dealt, 0, sizeof dealt);
    dealt.size = puzzle.size;
    dealt.shortestWord = puzzle.shortestWord;
    dealt.longestWord = puzzle.longestWord;
    for (int32_t row = 0; row < puzzle.size; ++row) {
        std::strcpy(dealt.words[row], puzzle.rows[row].word);
        dealt.keyPosition[row] = puzzle.rows[row].keyPosition;
    }
    std::strcpy(dealt.keyWord, puzzle.keyWord);
    // Table kind gives the puzzle no day or number. ShareLinkQuery then writes only words and
    // letters for it.
    dealt.identity.kind = PuzzleKind::Table;
    return dealt;
}
