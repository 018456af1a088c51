// Dealing generated puzzles: the answer list's load and arrangement, done once per
// run, and one numbered puzzle or one puzzle of the day, done per command.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/puzzle_generator.h"
#include "core/puzzle_table.h"
#include "files/answer_list.h"
#include "files/data_paths.h"
#include "files/dictionary.h"

namespace {

const std::string ListPath = std::string(TARNWICK_SOURCE_DIR) + "/data/" + AnswerListFileName;

// The shipped list; empty when it cannot be read, which the benchmarks report.
const AnswerList& Answers() {
    static const AnswerList list = [] {
        AnswerList read;
        return LoadAnswerList(ListPath.c_str(), &read) ? read : AnswerList{};
    }();
    return list;
}

void BM_LoadAnswerList(benchmark::State& state) {
    for (auto _ : state) {
        AnswerList list;
        benchmark::DoNotOptimize(LoadAnswerList(ListPath.c_str(), &list));
    }
}
BENCHMARK(BM_LoadAnswerList)->Unit(benchmark::kMicrosecond);

// Start-up's check of the list against the shipped dictionary (loaded once).
void BM_LeaveOutWordsNotInDictionary(benchmark::State& state) {
    for (int length = 3; length <= 8; ++length) {
        const std::string path =
            std::string(TARNWICK_SOURCE_DIR) + "/data/dic" + std::to_string(length) + ".dat";
        std::snprintf(DataPaths.dictionaryFile[length], DataPathSize, "%s", path.c_str());
    }
    if (!LoadDictionary()) {
        state.SkipWithError("the dictionary did not load");
        return;
    }
    AnswerCounts missing{};
    for (auto _ : state) {
        AnswerList list = Answers();
        LeaveOutWordsNotInDictionary(&list, &missing);
        benchmark::DoNotOptimize(list.packed[5].data());
    }
    int32_t left = 0;
    for (const int32_t count : missing) left += count;
    state.counters["left out"] = left;
    FreeDictionary();
}
BENCHMARK(BM_LeaveOutWordsNotInDictionary)->Unit(benchmark::kMicrosecond);

void BM_ArrangeAnswers(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ArrangeAnswers(Answers()));
    }
}
BENCHMARK(BM_ArrangeAnswers)->Unit(benchmark::kMicrosecond);

// Every option choice in turn, a new deal each time: deal(words, options, n).
template <typename Deal>
void DealEach(benchmark::State& state, Deal deal) {
    const GeneratorWords words = ArrangeAnswers(Answers());
    if (Answers().Count(LongestAnswer) == 0) {
        state.SkipWithError("the answer list could not be read");
        return;
    }
    int32_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(deal(words, PuzzleTable[n % PuzzleCount], n));
        ++n;
    }
}

void BM_NumberedPuzzle(benchmark::State& state) {
    DealEach(state, [](const GeneratorWords& words, const Puzzle& options, int32_t n) {
        DealtPuzzle puzzle;
        return NumberedPuzzle(words, options.size, options.shortestWord, options.longestWord,
                              n + 1, &puzzle);
    });
}
BENCHMARK(BM_NumberedPuzzle)->Unit(benchmark::kMicrosecond);

void BM_DayPuzzle(benchmark::State& state) {
    DealEach(state, [](const GeneratorWords& words, const Puzzle& options, int32_t n) {
        DealtPuzzle puzzle;
        return DayPuzzle(words, options.size, options.shortestWord, options.longestWord, 2026,
                         1 + n / 28 % 12, 1 + n % 28, &puzzle);
    });
}
BENCHMARK(BM_DayPuzzle)->Unit(benchmark::kMicrosecond);

}  // namespace
