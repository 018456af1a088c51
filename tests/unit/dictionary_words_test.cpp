// The dictionary files that ship in data/: their packed format, and that every
// word of the built-in puzzles can be entered with the dictionary check on.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/puzzle_table.h"

namespace {

std::string DictionaryPath(int length) {
    return std::string(TARNWICK_SOURCE_DIR) + "/data/dic" + std::to_string(length) + ".dat";
}

bool ReadFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

TEST(DictionaryFiles, EachFileHoldsWholeLowerCaseWordsOfItsLength) {
    for (int length = 3; length <= 8; ++length) {
        SCOPED_TRACE(DictionaryPath(length));
        std::string bytes;
        ASSERT_TRUE(ReadFile(DictionaryPath(length), bytes));
        EXPECT_GT(bytes.size(), 0u);
        EXPECT_EQ(bytes.size() % static_cast<size_t>(length), 0u);
        const auto bad = std::find_if(bytes.begin(), bytes.end(),
                                      [](char c) { return c < 'a' || c > 'z'; });
        EXPECT_EQ(bad, bytes.end()) << "byte " << static_cast<int>(static_cast<unsigned char>(*bad))
                                    << " at offset " << (bad - bytes.begin());
    }
}

TEST(DictionaryFiles, EveryPuzzleWordIsInTheFileOfItsLength) {
    std::set<std::string> known[9];
    for (int length = 3; length <= 8; ++length) {
        std::string bytes;
        ASSERT_TRUE(ReadFile(DictionaryPath(length), bytes)) << DictionaryPath(length);
        for (size_t at = 0; at + length <= bytes.size(); at += length) {
            known[length].insert(bytes.substr(at, length));
        }
    }

    for (const Puzzle& puzzle : PuzzleTable) {
        for (int32_t row = 0; row < puzzle.size; ++row) {
            std::string word = puzzle.rows[row].word;
            SCOPED_TRACE("size " + std::to_string(puzzle.size) + ", " +
                         std::to_string(puzzle.shortestWord) + " to " +
                         std::to_string(puzzle.longestWord) + " letters, row " +
                         std::to_string(row) + " " + word);
            ASSERT_GE(word.size(), 3u);
            ASSERT_LE(word.size(), 8u);
            for (char& c : word) {
                c = static_cast<char>(c - 'A' + 'a');
            }
            EXPECT_EQ(known[word.size()].count(word), 1u);
        }
    }
}

}  // namespace
