// Dealing generated puzzles: the answer list's load and arrangement, done once per
// run, and one numbered puzzle or one puzzle of the day, done per command.

#include <benchmark/benchmark.h>

#include <string>

#include "core/puzzle_generator.h"
#include "core/puzzle_table.h"
#include "files/answer_list.h"

namespace {

const std::string ListPath = std::string(TARNWICK_SOURCE_DIR) + "/data/" + AnswerListFileName;

const AnswerList& Answers() {
    static const AnswerList list = [] {
        AnswerList read;
        LoadAnswerList(ListPath.c_str(), &read);
        return read;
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

void BM_ArrangeAnswers(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ArrangeAnswers(Answers()));
    }
}
BENCHMARK(BM_ArrangeAnswers)->Unit(benchmark::kMicrosecond);

// Every option choice in turn, a new number each time.
void BM_NumberedPuzzle(benchmark::State& state) {
    const GeneratorWords words = ArrangeAnswers(Answers());
    int32_t number = 1;
    for (auto _ : state) {
        const Puzzle& options = PuzzleTable[number % PuzzleCount];
        DealtPuzzle puzzle;
        benchmark::DoNotOptimize(NumberedPuzzle(words, options.size, options.shortestWord,
                                                options.longestWord, number++, &puzzle));
    }
}
BENCHMARK(BM_NumberedPuzzle)->Unit(benchmark::kMicrosecond);

void BM_DayPuzzle(benchmark::State& state) {
    const GeneratorWords words = ArrangeAnswers(Answers());
    int32_t day = 0;
    for (auto _ : state) {
        const Puzzle& options = PuzzleTable[day % PuzzleCount];
        DealtPuzzle puzzle;
        benchmark::DoNotOptimize(DayPuzzle(words, options.size, options.shortestWord,
                                           options.longestWord, 2026, 1 + day / 28 % 12,
                                           1 + day % 28, &puzzle));
        ++day;
    }
}
BENCHMARK(BM_DayPuzzle)->Unit(benchmark::kMicrosecond);

}  // namespace
