// The game in progress file. The input is the whole of twplaying.txt (LongInput: it
// may be far longer than the limit, which is damage). Start-up reads it: either it
// holds a game whose every index the core uses is inside its arrays, and writing it
// back gives the input in the form the program writes; or it is told once as damaged
// and left as it was, and the next save replaces it with a file that reads back.

#include <cstdint>
#include <string>

#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/game_in_progress.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool HoldsTogether(const SavedGame& game) {
    if (game.size < 3 || game.size > 8 || game.rows.size() != static_cast<size_t>(game.size) ||
        game.keyWord.size() != game.rows.size() || game.selectedRow < 0 ||
        game.selectedRow >= game.size || game.gameSeconds < 0 || game.shortestWord < 3 ||
        game.longestWord > 8 || game.shortestWord > game.longestWord) {
        return false;
    }
    int64_t guesses = 0;
    for (size_t i = 0; i < game.rows.size(); ++i) {
        const SavedRow& row = game.rows[i];
        const int32_t length = static_cast<int32_t>(row.word.size());
        if (length < game.shortestWord || length > game.longestWord ||
            row.letters.size() != row.word.size() || row.keyPosition < 0 ||
            row.keyPosition >= length || row.word[static_cast<size_t>(row.keyPosition)] != game.keyWord[i] ||
            row.guesses < 0 || row.seconds < 0) {
            return false;
        }
        for (const char c : row.word) {
            if (c < 'A' || c > 'Z') return false;
        }
        for (const char c : row.letters) {
            if ((c < 'A' || c > 'Z') && c != '@') return false;
        }
        guesses += row.guesses;
    }
    return guesses <= INT32_MAX;
}

SavedGame AnyGame() {
    SavedGame game{};
    game.puzzle = PlayedPuzzle::Number;
    game.number = 3;
    game.size = 3;
    game.shortestWord = 4;
    game.longestWord = 5;
    game.state = SavedState::Playing;
    game.keyWord = "DEW";
    game.rows = {{"DUNE", 0, "@@@@", 0, 0}, {"FARE", 3, "FARE", 1, 9}, {"TOWEL", 2, "TOWEL", 1, 3}};
    game.selectedRow = 0;
    game.gameSeconds = 12;
    return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input;
    const std::string bytes = LongInput(data, size);
    const char* file = DataPaths.gameInProgressFile;
    WriteWholeFile(file, bytes);

    SavedGame game{};
    const SavedGameRead read = ReadGameInProgressAtStartUp(&game);
    if (bytes.size() > static_cast<size_t>(GameInProgressFileLimit)) {
        FUZZ_CHECK(read == SavedGameRead::Damaged);
    }
    if (read == SavedGameRead::Damaged) {
        FUZZ_CHECK(ShownMessages().size() == 1);
        std::string kept;
        FUZZ_CHECK(ReadWholeFile(file, &kept) && kept == bytes);
        FUZZ_CHECK(WriteGameInProgress(AnyGame()));
        SavedGame again{};
        FUZZ_CHECK(ReadGameInProgressAtStartUp(&again) == SavedGameRead::Read);
        FUZZ_CHECK(FormatGameInProgress(again) == FormatGameInProgress(AnyGame()));
        FUZZ_CHECK(ShownMessages().size() == 1);
        return 0;
    }
    FUZZ_CHECK(read == SavedGameRead::Read);  // the file was there
    FUZZ_CHECK(ShownMessages().empty());
    FUZZ_CHECK(HoldsTogether(game));
    FUZZ_CHECK(FormatGameInProgress(game) == WithCrLf(bytes));
    FUZZ_CHECK(WriteGameInProgress(game));
    SavedGame again{};
    FUZZ_CHECK(ReadGameInProgressAtStartUp(&again) == SavedGameRead::Read);
    FUZZ_CHECK(FormatGameInProgress(again) == FormatGameInProgress(game));
    FUZZ_CHECK(ShownMessages().empty());
    FUZZ_CHECK(!PathExists(TemporaryPathFor(file).c_str()));
    return 0;
}
