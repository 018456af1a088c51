// The dictionary: loading the shipped files, against a plain read of the same bytes
// into memory; and looking up one guess.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "files/data_paths.h"
#include "files/dictionary.h"

namespace {

// Points the loader's paths for lengths 3 to 8 at the shipped dicN.dat files under the source
// tree. snprintf cuts a longer path at DataPathSize, so each slot stays terminated.
void UseShippedFiles() {
    for (int length = 3; length <= 8; ++length) {
        const std::string path =
            std::string(TARNWICK_SOURCE_DIR) + "/data/dic" + std::to_string(length) + ".dat";
        std::snprintf(DataPaths.dictionaryFile[length], DataPathSize, "%s", path.c_str());
    }
}

// Each iteration runs a whole LoadDictionary. FreeDictionary runs only once, after the loop.
void BM_LoadDictionary(benchmark::State& state) {
    UseShippedFiles();
    for (auto _ : state) {
        if (!LoadDictionary()) {
            state.SkipWithError("the dictionary did not load");
            break;
        }
        // Keeps the loaded slots observable, so the load cannot be optimised away.
        benchmark::DoNotOptimize(Dictionary.wordSlots);
        benchmark::ClobberMemory();
    }
    // The counters describe the last load. Bytes is the word count times the slot size, not the
    // size of the files.
    state.counters["words"] = Dictionary.totalWords;
    state.counters["bytes"] = static_cast<double>(Dictionary.totalWords) * WordSlotSize;
    FreeDictionary();
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMicrosecond);

// The floor: every byte of the six files read into memory, nothing else.
void BM_PlainReadOfTheSameFiles(benchmark::State& state) {
    UseShippedFiles();
    size_t total = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports one pass over the six files rather than the
        // sum over all iterations.
        total = 0;
        for (int length = 3; length <= 8; ++length) {
            std::ifstream in(DataPaths.dictionaryFile[length], std::ios::binary);
            in.seekg(0, std::ios::end);
            const std::streamoff size = in.tellg();
            in.seekg(0, std::ios::beg);
            std::vector<char> bytes(static_cast<size_t>(size));
            in.read(bytes.data(), size);
            // gcount counts the bytes actually read, which can be fewer than the size tellg gave.
            total += static_cast<size_t>(in.gcount());
            benchmark::DoNotOptimize(bytes.data());
            benchmark::ClobberMemory();
        }
    }
    state.counters["bytes"] = static_cast<double>(total);
}
BENCHMARK(BM_PlainReadOfTheSameFiles)->Unit(benchmark::kMicrosecond);

// Loads once, outside the timed loop. Only IsInDictionary is timed. At least two words of the
// length are needed for the index of the next-to-last word to be valid.
void Lookup(benchmark::State& state, int length, bool present) {
    UseShippedFiles();
    if (!LoadDictionary() || Dictionary.wordCount[length] < 2) {
        state.SkipWithError("the dictionary did not load");
        return;
    }
    // The next-to-last word of the list: nearly the whole list is scanned.
    std::string word = Dictionary.wordSlots[Dictionary.firstWord[length] +
                                            Dictionary.wordCount[length] - 2];
    // A miss is the length repeated in 'Q', for example "QQQQQQQQ" for 8. If that word were
    // listed, the check after the loop reports it.
    if (!present) {
        word.assign(static_cast<size_t>(length), 'Q');
    }
    bool found = false;
    for (auto _ : state) {
        found = IsInDictionary(word.c_str());
        benchmark::DoNotOptimize(found);
    }
    // Only the last iteration's answer is checked.
    if (found != present) {
        state.SkipWithError("unexpected answer");
    }
    state.counters["listed"] = Dictionary.wordCount[length];
    FreeDictionary();
}

void BM_IsInDictionaryLate8LetterWord(benchmark::State& state) {
    Lookup(state, 8, true);
}
BENCHMARK(BM_IsInDictionaryLate8LetterWord)->Unit(benchmark::kMicrosecond);

void BM_IsInDictionaryMiss8Letters(benchmark::State& state) {
    Lookup(state, 8, false);
}
BENCHMARK(BM_IsInDictionaryMiss8Letters)->Unit(benchmark::kMicrosecond);

void BM_IsInDictionaryMiss7Letters(benchmark::State& state) {
    Lookup(state, 7, false);
}
BENCHMARK(BM_IsInDictionaryMiss7Letters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
