// Loading the packed dictionary files, and looking words up.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/data_paths.h"
#include "files/dictionary.h"
#include "tests/support/files_test.h"

// A failed allocation must come back as nothing, the way it does in the program.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    // Makes the sanitizer's allocator return null for an impossible size instead of aborting,
    // which the emalloc test below relies on.
    return "allocator_may_return_null=1";
}
#endif

namespace {

// The words of one length as the slots hold them.
std::vector<std::string> Words(int32_t length) {
    // Reads the slots from firstWord[length] for wordCount[length] entries. Each slot ends in
    // zeros, so it converts as a C string.
    std::vector<std::string> words;
    for (int32_t i = 0; i < Dictionary.wordCount[length]; ++i) {
        words.emplace_back(Dictionary.wordSlots[Dictionary.firstWord[length] + i]);
    }
    return words;
}

// Checks the slot layout: the 3-letter list starts at slot 0, and each length's list runs straight
// on from the one before. firstWord[9] marks the end, which equals totalWords.
void ExpectConsistentLists() {
    EXPECT_EQ(Dictionary.firstWord[3], 0);
    for (int32_t length = 3; length <= 8; ++length) {
        EXPECT_EQ(Dictionary.firstWord[length] + Dictionary.wordCount[length],
                  Dictionary.firstWord[length + 1])
            << "length " << length;
    }
    EXPECT_EQ(Dictionary.firstWord[9], Dictionary.totalWords);
    // Every slot holds its letters and zeros after them.
    for (int32_t length = 3; length <= 8; ++length) {
        for (int32_t i = 0; i < Dictionary.wordCount[length]; ++i) {
            const char* slot = Dictionary.wordSlots[Dictionary.firstWord[length] + i];
            // Zeros from the word's length up to WordSlotSize, so each slot is a terminated string
            // with no leftover bytes from an earlier load.
            for (int32_t at = length; at < WordSlotSize; ++at) {
                EXPECT_EQ(slot[at], '\0') << "length " << length << " word " << i;
            }
        }
    }
}

using DictionaryTest = FilesTest;

TEST_F(DictionaryTest, PackedBytesBecomeUpperCaseWordsInFileOrder) {
    struct Case {
        std::string bytes;
        std::vector<std::string> words;
    };
    // Bytes are cut every 3 with no check on letters. "catdogeelx" gives three words and drops the
    // "x". "do-g1\nzz" gives "DO-" and "G1\n" and drops "zz". Repeats are kept, and fewer than 3
    // bytes give no words.
    const Case cases[] = {
        {"catdogeelx", {"CAT", "DOG", "EEL"}},  // a last part-word is dropped
        {"CatDOG", {"CAT", "DOG"}},
        {"do-g1\nzz", {"DO-", "G1\n"}},  // non-letters are kept and shift what follows
        {"catcat", {"CAT", "CAT"}},
        {"ab", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Each case rewrites the file and loads again, so this also checks that a load replaces
        // the previous lists.
        WriteDictionaries({{3, c.bytes}});
        ASSERT_TRUE(LoadDictionary());
        EXPECT_EQ(Words(3), c.words);
        EXPECT_EQ(Dictionary.totalWords, static_cast<int32_t>(c.words.size()));
        ExpectConsistentLists();
    }
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// Files far larger than any read block, so that words are split between blocks.
TEST_F(DictionaryTest, LargeFilesKeepEveryWordInOrder) {
    // Makes a repeatable word with mixed case. Index 0 at length 3 takes letters 0, 3 and 6, with
    // only the first upper case, giving "Adg", which loads as "ADG".
    const auto word = [](int32_t length, int32_t index) {
        std::string text;
        for (int32_t at = 0; at < length; ++at) {
            const int32_t letter = (index * 7 + at * 3 + index / 26) % 26;
            text.push_back(static_cast<char>(((index + at) % 3 == 0 ? 'A' : 'a') + letter));
        }
        // Every thousandth word starts with '#'. Since letters are not checked, it is loaded as it
        // stands.
        if (index % 1000 == 999) text[0] = '#';  // a non-letter now and then
        return text;
    };
    const int32_t counts[] = {30001, 22222, 20000, 15000, 12345, 11111};
    std::map<int32_t, std::string> files;
    for (int32_t length = 3; length <= 8; ++length) {
        std::string& bytes = files[length];
        for (int32_t i = 0; i < counts[length - 3]; ++i) bytes += word(length, i);
        // A trailing run of length - 1 bytes must be dropped, so each wordCount equals its count
        // exactly.
        bytes += std::string(static_cast<size_t>(length - 1), 'z');  // a part-word at the end
    }
    WriteDictionaries(files);
    ASSERT_TRUE(LoadDictionary());
    ExpectConsistentLists();
    for (int32_t length = 3; length <= 8; ++length) {
        ASSERT_EQ(Dictionary.wordCount[length], counts[length - 3]);
        for (int32_t i = 0; i < counts[length - 3]; ++i) {
            std::string expected = word(length, i);
            // Only a to z are raised to upper case, as the load does; '#' and the letters already
            // in upper case stay as they are.
            for (char& c : expected) {
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            }
            ASSERT_EQ(std::string(Dictionary.wordSlots[Dictionary.firstWord[length] + i]),
                      expected)
                << "length " << length << " word " << i;
        }
    }
}

TEST_F(DictionaryTest, ListsFollowEachOtherByLength) {
    WriteDictionaries({{3, "catdog"},
                       {4, "lake"},
                       {6, "orange"
                           "banana"
                           "cherry"},
                       {7, "lantern"},
                       {8, ""}});
    ASSERT_TRUE(LoadDictionary());
    // Counts for lengths 3 to 8. No words were given for length 5, and the 8-letter file is empty.
    const int32_t counts[] = {2, 1, 0, 3, 1, 0};
    for (int32_t length = 3; length <= 8; ++length) {
        EXPECT_EQ(Dictionary.wordCount[length], counts[length - 3]) << "length " << length;
    }
    EXPECT_EQ(Dictionary.totalWords, 7);
    // The list keeps the file's order, with BANANA after ORANGE, rather than being sorted.
    EXPECT_EQ(Words(6), (std::vector<std::string>{"ORANGE", "BANANA", "CHERRY"}));
    ExpectConsistentLists();

    EXPECT_TRUE(IsInDictionary("CAT"));
    EXPECT_TRUE(IsInDictionary("DOG"));
    EXPECT_TRUE(IsInDictionary("LAKE"));
    EXPECT_TRUE(IsInDictionary("CHERRY"));
    EXPECT_TRUE(IsInDictionary("LANTERN"));
    EXPECT_FALSE(IsInDictionary("cat"));      // exact and case-sensitive
    EXPECT_FALSE(IsInDictionary("CATS"));     // only the list of its own length
    EXPECT_FALSE(IsInDictionary("ORANGES"));
    EXPECT_FALSE(IsInDictionary("ABCDE"));     // an empty list
    EXPECT_FALSE(IsInDictionary("LANTERNS"));  // an empty 8-letter file
}

TEST_F(DictionaryTest, WordsOutsideThreeToEightLettersAreNeverFound) {
    // The slot block runs on from the 8-letter list; a longer word must not be
    // compared against it, nor a shorter one against the 3-letter list.
    WriteDictionaries({{3, "abc"}, {8, "abcdefgh"}});
    // Words outside 3 to 8 letters, and a null pointer, are refused before any list is picked.
    ASSERT_TRUE(LoadDictionary());
    for (const char* word : {"", "A", "AB", "ABCDEFGHI", "ABCDEFGHIJKLMNOP"}) {
        EXPECT_FALSE(IsInDictionary(word)) << word;
    }
    EXPECT_FALSE(IsInDictionary(nullptr));
    EXPECT_TRUE(IsInDictionary("ABCDEFGH"));
}

// Before any load, and again after FreeDictionary, the slots are null and every lookup misses.
TEST_F(DictionaryTest, NothingIsFoundWhenNothingIsLoaded) {
    EXPECT_FALSE(IsInDictionary("CAT"));
    WriteDictionaries({{3, "cat"}});
    ASSERT_TRUE(LoadDictionary());
    EXPECT_TRUE(IsInDictionary("CAT"));
    FreeDictionary();
    EXPECT_FALSE(IsInDictionary("CAT"));
    EXPECT_EQ(Dictionary.wordSlots, nullptr);
    EXPECT_EQ(Dictionary.totalWords, 0);
}

TEST_F(DictionaryTest, AllFilesEmptyLoadsNoWords) {
    WriteDictionaries({});
    ASSERT_TRUE(LoadDictionary());
    EXPECT_EQ(Dictionary.totalWords, 0);
    ExpectConsistentLists();
    EXPECT_FALSE(IsInDictionary("CAT"));
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

TEST_F(DictionaryTest, MissingFileIsReportedOnceAndNothingIsAllocated) {
    WriteDictionaries({{3, "cat"}, {4, "lake"}});
    std::filesystem::remove("data/dic5.dat");
    std::filesystem::remove("data/dic7.dat");

    // Zeroed first, so the check below sees the value set by this failed load. It is zeroed again
    // afterwards so later code does not see it.
    fatalError = 0;
    EXPECT_FALSE(LoadDictionary());
    EXPECT_EQ(fatalError, 1);  // start-up reads it after the load
    fatalError = 0;
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_EQ(RecordedMessages.boxes[0].text, MissingFilesMessage);
    EXPECT_EQ(RecordedMessages.boxes[0].caption, "Tarnwick");
    EXPECT_EQ(RecordedMessages.boxes[0].flags, MsgOk | MsgIconStop);
    EXPECT_EQ(RecordedMessages.boxes[0].owner, nullptr);
    // A missing file is found before any slot memory is taken, so nothing is left allocated.
    EXPECT_EQ(Dictionary.wordSlots, nullptr);
    EXPECT_EQ(Dictionary.totalWords, 0);
    EXPECT_FALSE(IsInDictionary("CAT"));
}

TEST_F(DictionaryTest, FailedReloadLeavesNoWordsBehind) {
    WriteDictionaries({{3, "cat"}});
    ASSERT_TRUE(LoadDictionary());
    std::filesystem::remove("data/dic8.dat");
    // The failed reload drops the earlier words instead of keeping them, so CAT is no longer
    // found.
    EXPECT_FALSE(ReloadDictionary());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{MissingFilesMessage});
    EXPECT_EQ(Dictionary.wordSlots, nullptr);
    EXPECT_FALSE(IsInDictionary("CAT"));
}

TEST_F(DictionaryTest, ReloadReadsTheFilesAsTheyNowStand) {
    WriteDictionaries({{5, "apple"}});
    ASSERT_TRUE(LoadDictionary());
    WriteBytes("data/dic5.dat", "applelathe");
    EXPECT_FALSE(IsInDictionary("LATHE"));
    ASSERT_TRUE(ReloadDictionary());
    EXPECT_TRUE(IsInDictionary("LATHE"));
    EXPECT_EQ(Words(5), (std::vector<std::string>{"APPLE", "LATHE"}));
}

TEST_F(DictionaryTest, ShippedFilesLoadWhole) {
    // Copies the six shipped files into the test's data folder. The expected total is the sum of
    // size / length, rounded down, which matches the rule that a trailing part-word is dropped.
    const std::filesystem::path shipped = std::filesystem::path(TARNWICK_SOURCE_DIR) / "data";
    int32_t expected = 0;
    for (int32_t length = 3; length <= 8; ++length) {
        const std::string name = "dic" + std::to_string(length) + ".dat";
        std::filesystem::copy_file(shipped / name, std::filesystem::path("data") / name);
        const auto size = std::filesystem::file_size(shipped / name);
        expected += static_cast<int32_t>(size / static_cast<uintmax_t>(length));
    }
    ASSERT_TRUE(LoadDictionary());
    EXPECT_EQ(Dictionary.totalWords, expected);
    EXPECT_GT(Dictionary.totalWords, 10000);
    ExpectConsistentLists();
    // The last 8-letter word of the file is found.
    const std::string last8 = Dictionary.wordSlots[Dictionary.totalWords - 1];
    EXPECT_EQ(last8.size(), 8u);
    EXPECT_TRUE(IsInDictionary(last8.c_str()));
}

TEST_F(DictionaryTest, FailedAllocationIsReportedAndEndsTheProgram) {
    // Half of SIZE_MAX is beyond anything the allocator can give, so emalloc gets null back. It
    // shows one box and asks once for the main window to be destroyed.
    volatile size_t huge = SIZE_MAX / 2;
    EXPECT_EQ(emalloc(huge), nullptr);
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_EQ(RecordedMessages.boxes[0].text, "Sorry, Not enough memory to run program.");
    EXPECT_EQ(RecordedMessages.boxes[0].caption, "Tarnwick emalloc");
    EXPECT_EQ(RecordedMessages.boxes[0].flags, MsgOk | MsgIconExclamation);
    EXPECT_EQ(RecordedMessages.destroyMainWindowCalls, 1);
}

}  // namespace
