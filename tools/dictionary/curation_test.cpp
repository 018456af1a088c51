// The committed answer list and key words of the day against the curation lists and
// the dictionary they were made with: a hand edit of either, or a list changed
// without a rebuild, fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/day_key_words.h"
#include "core/puzzle_generator.h"
#include "files/answer_list.h"
#include "tools/dictionary/curation.h"

namespace {

// TARNWICK_SOURCE_DIR must be defined at compile time as the source tree root, because every path
// below is built from it.
const std::string Source = TARNWICK_SOURCE_DIR;

// Uses the same shift from upper to lower case, so it expects A-Z input.
std::string Lower(std::string word) {
    for (char& c : word) {
        c = static_cast<char>(c - 'A' + 'a');
    }
    return word;
}

// Read once on first call and shared by every test. A failed read is recorded as a failure here,
// and the tests then run on whatever was read.
const Curation& Lists() {
    static const Curation curation = [] {
        Curation read;
        EXPECT_TRUE(ReadCuration(Source + "/tools/dictionary", read));
        return read;
    }();
    return curation;
}

// Loaded once, like the lists, from the committed data/answers.dat.
const AnswerList& Answers() {
    static const AnswerList list = [] {
        AnswerList read;
        EXPECT_TRUE(LoadAnswerList((Source + "/data/answers.dat").c_str(), &read));
        return read;
    }();
    return list;
}

// Reads the whole file as raw bytes; a missing file yields an empty string, which the caller
// asserts against.
std::string Dictionary(int32_t length) {
    std::ifstream in(Source + "/data/dic" + std::to_string(length) + ".dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Scans only whole records of word.size() bytes. With packed "catdog" and word "atd", only
// positions 0 and 3 are tried, so a match across two words is never found.
bool InPacked(const std::string& packed, const std::string& word) {
    for (size_t at = 0; at + word.size() <= packed.size(); at += word.size()) {
        if (packed.compare(at, word.size(), word) == 0) {
            return true;
        }
    }
    return false;
}

TEST(Curation, EveryAnswerIsADictionaryWordAboveTheFloorAndOnNoBlocklist) {
    int32_t checked = 0;
    for (int32_t length = ShortestAnswer; length <= LongestAnswer; ++length) {
        const std::string dictionary = Dictionary(length);
        ASSERT_FALSE(dictionary.empty()) << "dic" << length << ".dat";
        for (int32_t i = 0; i < Answers().Count(length); ++i) {
            const std::string word = Lower(Answers().Word(length, i));
            EXPECT_TRUE(InPacked(dictionary, word)) << word << " is not in the dictionary";
            // Each rule of Blocked is checked on its own so a failure names the list; the
            // frequency check stands for "rare".
            EXPECT_GE(Frequency(Lists(), word), AnswerFloor) << word;
            EXPECT_EQ(Lists().offensive.count(word), 0u) << word;
            EXPECT_EQ(Lists().rude.count(word), 0u) << word;
            EXPECT_EQ(Lists().unpleasant.count(word), 0u) << word;
            EXPECT_EQ(Lists().cut.count(word), 0u) << word;
            // Only answers of 3 or 4 letters must appear in review_kept.txt.
            if (length <= 4) {
                EXPECT_EQ(Lists().kept.count(word), 1u) << word << " was never reviewed";
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 5000);
}

// The lists catch what they must: a sample of each, checked by hand against the files.
TEST(Curation, TheListsBlockWhatTheyName) {
    struct Case {
        const char* word;
        const char* why;
    };
    // Each case names the first reason Blocked reports in its order of checks.
    const Case cases[] = {{"boding", "rare"},        {"rape", "rude"},
                          {"cocaine", "offensive"},  {"stupid", "offensive"},
                          {"corpse", "unpleasant"},  {"urine", "unpleasant"},
                          {"thy", "cut in review"},  {"don", "cut in review"},
                          {"house", nullptr},        {"garden", nullptr}};
    for (const Case& c : cases) {
        const char* why = Blocked(Lists(), c.word);
        if (c.why == nullptr) {
            EXPECT_EQ(why, nullptr) << c.word << " blocked as " << why;
        } else {
            ASSERT_NE(why, nullptr) << c.word;
            EXPECT_STREQ(why, c.why) << c.word;
        }
    }
}

// Every key word of the day is an answer of the everyday tier, and there are enough
// of each length that none comes back within 300 days.
TEST(Curation, KeyWordsOfTheDayAreEverydayAnswersAndLastAtLeast300Days) {
    // The arrangement of the answers supplies dayKeys, whose size per length must match the packed
    // count.
    const GeneratorWords words = ArrangeAnswers(Answers());
    for (int32_t length = ShortestKey; length <= LongestKey; ++length) {
        const std::string packed = DayKeyWordsOf(length);
        // Key words are packed back to back, length letters each, so the size must be a multiple
        // of length: 6 letters and 1800 bytes give 300 words.
        ASSERT_EQ(packed.size() % static_cast<size_t>(length), 0u);
        const size_t count = packed.size() / static_cast<size_t>(length);
        EXPECT_GE(count, 300u) << "key words of " << length << " letters";
        EXPECT_EQ(words.dayKeys[length].size(), count) << "every key word is an answer";
        for (size_t at = 0; at < packed.size(); at += static_cast<size_t>(length)) {
            const std::string word = packed.substr(at, static_cast<size_t>(length));
            EXPECT_GE(Frequency(Lists(), word), KeyFloor) << word;
            EXPECT_EQ(Lists().notKey.count(word), 0u) << word;
            // These are the same three tests the dictionary tool's KeyWords applies when it picks
            // key words.
            EXPECT_TRUE(HasAtMostOneDouble(word)) << word;
        }
    }
    // Lengths outside ShortestKey to LongestKey fall to the default case and return an empty
    // string.
    EXPECT_STREQ(DayKeyWordsOf(ShortestKey - 1), "");
    EXPECT_STREQ(DayKeyWordsOf(LongestKey + 1), "");
}

}  // namespace
