// The statistics file. The input is the whole of twstats.txt (LongInput: it may be
// far longer than the limit, which is damage). Start-up reads it:
// either every line is a game (then writing the games back gives the same lines, in
// the form the program writes) or the file is told once as damaged. A game recorded
// afterwards then lands in a file that reads back whole, or, for a damaged file,
// stays in memory while the file keeps its bytes, without another message.

#include <cstdint>
#include <string>
#include <vector>

#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/statistics_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input;
    const std::string bytes = LongInput(data, size);
    const char* file = DataPaths.statisticsFile;
    WriteWholeFile(file, bytes);

    std::vector<GameRecord> games = ReadStatisticsAtStartUp();
    const bool damaged = !ShownMessages().empty();
    GameRecord game{};
    game.ended = {2026, 12, 13};
    game.size = 4;
    game.shortestWord = 3;
    game.longestWord = 5;
    game.puzzle = PlayedPuzzle::Day;
    game.puzzleDate = {2026, 12, 13};
    game.result = GameResult::Solved;
    game.seconds = 61;
    game.guesses = 7;

    if (bytes.size() > static_cast<size_t>(StatisticsFileLimit)) {
        FUZZ_CHECK(damaged);
    }
    if (damaged) {
        FUZZ_CHECK(ShownMessages().size() == 1);
        FUZZ_CHECK(games.empty());
        FUZZ_CHECK(!RecordGame(game, &games));
        FUZZ_CHECK(games.size() == 1);
        std::string kept;
        FUZZ_CHECK(ReadWholeFile(file, &kept) && kept == bytes);
        FUZZ_CHECK(ShownMessages().size() == 1);
        return 0;
    }
    FUZZ_CHECK(games.size() <= StatisticsCap);
    FUZZ_CHECK(FormatStatistics(games) == WithCrLf(bytes));
    const size_t before = games.size();
    FUZZ_CHECK(RecordGame(game, &games));
    FUZZ_CHECK(ShownMessages().empty());
    const std::vector<GameRecord> again = ReadStatisticsAtStartUp();
    FUZZ_CHECK(ShownMessages().empty());
    FUZZ_CHECK(again.size() == (before == StatisticsCap ? before : before + 1));
    FUZZ_CHECK(SameGame(again.back(), game));
    FUZZ_CHECK(!PathExists(TemporaryPathFor(file).c_str()));
    return 0;
}
