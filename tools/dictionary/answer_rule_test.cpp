// The inflection rule of the answer list, judged against the SCOWL lists installed.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/puzzle_table.h"
#include "tools/dictionary/scowl_words.h"

namespace {

// Reads the SCOWL forms once, on first call, and shares the set across both tests. A failed read
// is recorded as a test failure, and the set keeps whatever was read.
const std::set<std::string>& Forms() {
    static const std::set<std::string> forms = [] {
        std::set<std::string> read;
        EXPECT_TRUE(ReadForms("/usr/share/dict/scowl", read));
        return read;
    }();
    return forms;
}

// Expects upper-case A-Z only, since each character is shifted by 'a' - 'A'; "CAT" becomes "cat".
std::string Lower(const char* word) {
    std::string lower(word);
    for (char& c : lower) {
        c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

TEST(AnswerRule, DropsRegularFormsAndKeepsWordsInTheirOwnRight) {
    struct Case {
        const char* word;
        const char* dropped;  // why, or nullptr for kept
    };
    const Case cases[] = {
        {"cats", "s"},       {"boxes", "s"},       {"cities", "s"},     {"asked", "ed"},
        {"baked", "ed"},     {"stopped", "ed"},    {"asking", "ing"},   {"faster", "er"},
        {"happier", "er"},   {"fastest", "est"},   {"building", nullptr}, {"flower", nullptr},
        {"interest", nullptr}, {"teacher", nullptr}, {"held", nullptr},   {"thrown", nullptr},
        {"glass", nullptr},  {"chess", nullptr},   {"table", nullptr},
    };
    for (const Case& c : cases) {
        const char* why = InflectionOf(c.word, Forms());
        if (c.dropped == nullptr) {
            EXPECT_EQ(why, nullptr) << c.word << " dropped as an -" << why << " form";
        } else {
            // ASSERT stops the test here, so EXPECT_STREQ never compares a null reason.
            ASSERT_NE(why, nullptr) << c.word << " kept";
            EXPECT_STREQ(why, c.dropped) << c.word;
        }
    }
}

TEST(AnswerRule, KeepsEveryWordOfTheBuiltInPuzzles) {
    int32_t checked = 0;
    for (const Puzzle& puzzle : PuzzleTable) {
        // Rows fill slots 0 to size - 1 and the key word goes in slot size, so the array needs
        // LargestPuzzle + 1 slots.
        std::string words[LargestPuzzle + 1];
        for (int32_t row = 0; row < puzzle.size; ++row) {
            words[row] = Lower(puzzle.rows[row].word);
        }
        words[puzzle.size] = Lower(puzzle.keyWord);
        for (int32_t i = 0; i <= puzzle.size; ++i) {
            const char* why = InflectionOf(words[i], Forms());
            EXPECT_EQ(why, nullptr) << words[i] << " dropped as an -" << why << " form";
            ++checked;
        }
    }
    // This is the total of rows plus key words over the whole table, so adding or removing a
    // puzzle changes it.
    EXPECT_EQ(checked, 154);
}

}  // namespace
