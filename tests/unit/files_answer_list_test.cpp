// The answer list: the shipped file and the reader's refusals of damaged ones.

#include <set>
#include <string>

#include "files/answer_list.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "tests/support/files_test.h"
#include "tests/support/shipped_data.h"

namespace {

// The shipped list must load with no message box and have the expected count per length. Each
// stored answer must be in the shipped dictionary and must be found again through Contains.
TEST(AnswerList, ShippedListLoadsAndEveryAnswerIsInTheDictionary) {
    AnswerList list;
    // Clears earlier boxes, so the empty check below sees only this load.
    ResetRecordedMessages();
    ASSERT_TRUE(LoadAnswerList(ShippedPath(AnswerListFileName).c_str(), &list));
    EXPECT_TRUE(RecordedMessages.boxes.empty());
    const std::set<std::string> dictionary = ShippedDictionaryWords();
    // Indexed by length minus ShortestAnswer, which matches the loop below.
    const AnswerCounts counts = {405, 1266, 1648, 1992, 1846, 1606};
    int32_t missing = 0;
    for (int32_t length = ShortestAnswer; length <= LongestAnswer; ++length) {
        EXPECT_EQ(list.Count(length), counts[length - ShortestAnswer]) << length << " letters";
        for (int32_t i = 0; i < list.Count(length); ++i) {
            const std::string word = list.Word(length, i);
            if (dictionary.count(word) == 0) {
                ADD_FAILURE() << word << " is not in the dictionary files";
                // Returns on the eleventh missing word, which keeps a badly broken file from
                // flooding the output.
                if (++missing > 10) return;
            }
            EXPECT_TRUE(list.Contains(word)) << word;
        }
    }
    // Common words are answers; inflected forms, rude words and rare words are not.
    for (const char* word : {"DEW", "TOWEL", "FLOWER", "BUILDING", "HELD"}) {
        EXPECT_TRUE(list.Contains(word)) << word;
    }
    for (const char* word : {"CATS", "ASKED", "FASTEST", "SEX", "ZYMURGY", "MEDALIST", "QQQ"}) {
        EXPECT_FALSE(list.Contains(word)) << word;
    }
}

class AnswerListFileTest : public FilesTest {};

TEST_F(AnswerListFileTest, ReadsAWholeListAndRefusesDamagedOnes) {
    // The layout is a header line ending in a bare line feed, then six counts for lengths 3 to 8,
    // then the lower-case words packed with no separator in length order. Here 2 1 0 0 1 0 gives
    // ant and owl, then snow, then cabinet.
    const std::string good = "Tarnwick answers 2\n2 1 0 0 1 0\nantowlsnowcabinet";
    AnswerList list;
    std::string problem;
    ASSERT_TRUE(ParseAnswerList(good.data(), good.size(), &list, &problem)) << problem;
    EXPECT_EQ(list.Count(3), 2);
    // Words come back upper-cased, and Word(3, 1) is the second 3-letter word.
    EXPECT_EQ(list.Word(3, 1), "OWL");
    EXPECT_EQ(list.Word(4, 0), "SNOW");
    EXPECT_EQ(list.Word(7, 0), "CABINET");
    EXPECT_TRUE(list.Contains("ANT"));
    EXPECT_FALSE(list.Contains("ANTS"));

    struct Case {
        const char* bytes;
        const char* problem;
    };
    // The header must end in a bare line feed. The counts line must hold exactly six plain
    // numbers, each separated by one space, with no sign and no leading zero, and 100001 is
    // refused. The bytes must match the counts exactly and be lower-case letters. Words must rise
    // strictly within a length, so a repeat counts as out of order.
    const Case cases[] = {
        {"", "is not an answer list of version 2"},
        {"Tarnwick answers 1\n1 0 0 0 0 0\nant", "is not an answer list of version 2"},
        {"Tarnwick answers 2\r\n1 0 0 0 0 0\nant", "is not an answer list of version 2"},
        {"Tarnwick answers 2\n1 0 0 0 0\nant", "has damaged word counts"},
        {"Tarnwick answers 2\n1 0 0 0 0 0 0\nant", "has damaged word counts"},
        {"Tarnwick answers 2\n1 0 0 0 0 -0\nant", "has damaged word counts"},
        {"Tarnwick answers 2\n1 0 0 0 0 100001\nant", "has damaged word counts"},
        {"Tarnwick answers 2\n01 0 0 0 0 0\nant", "has damaged word counts"},
        {"Tarnwick answers 2\n1  0 0 0 0\nant", "has damaged word counts"},
        {"Tarnwick answers 2\n1 0 0 0 0 0\nan", "does not hold the words its counts announce"},
        {"Tarnwick answers 2\n1 0 0 0 0 0\nants", "does not hold the words its counts announce"},
        {"Tarnwick answers 2\n1 0 0 0 0 0\nAnt", "holds a character that is not a letter a to z"},
        {"Tarnwick answers 2\n2 0 0 0 0 0\nowlant", "has its words out of order"},
        {"Tarnwick answers 2\n2 0 0 0 0 0\nantant", "has its words out of order"},
    };
    for (const Case& c : cases) {
        // Each refusal is parsed into a copy of the good list. The packed 3-letter words must stay
        // unchanged, so a failed parse leaves its output as it was.
        AnswerList kept = list;
        std::string why;
        const std::string bytes = c.bytes;
        EXPECT_FALSE(ParseAnswerList(bytes.data(), bytes.size(), &kept, &why)) << bytes;
        EXPECT_EQ(why, c.problem) << bytes;
        EXPECT_EQ(kept.packed[3], list.packed[3]) << "a refused file changed the list";
    }
}

// The first load finds no file. Each failed load shows exactly one box, which names the path and
// the problem. A successful load adds no box.
TEST_F(AnswerListFileTest, AMissingOrDamagedFileIsToldOnceAndLeavesTheListEmpty) {
    const std::string path = DataPaths.answerListFile;
    const std::string tail =
        ".\n\nPlease download a new copy of Tarnwick from: http://tarnwick.example/";
    AnswerList list;
    EXPECT_FALSE(LoadAnswerList(path.c_str(), &list));
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_EQ(RecordedMessages.boxes[0].text,
              "Sorry! The answer list " + path + " is missing" + tail);

    // The counts promise one 3-letter word, but only two letters follow.
    WriteBytes("data/answers.dat", "Tarnwick answers 2\n1 0 0 0 0 0\nan");
    EXPECT_FALSE(LoadAnswerList(path.c_str(), &list));
    ASSERT_EQ(RecordedMessages.boxes.size(), 2u);
    EXPECT_EQ(RecordedMessages.boxes[1].text,
              "Sorry! The answer list " + path +
                  " does not hold the words its counts announce" + tail);
    // The list holds no 3-letter words after the failed load.
    EXPECT_EQ(list.Count(3), 0);

    WriteBytes("data/answers.dat", "Tarnwick answers 2\n1 0 0 0 0 0\nant");
    EXPECT_TRUE(LoadAnswerList(path.c_str(), &list));
    EXPECT_EQ(RecordedMessages.boxes.size(), 2u);
    EXPECT_TRUE(list.Contains("ANT"));
}

// A word the dictionary lacks could never be solved: it is left out at load, the
// player's added words counting as dictionary words (after the shipped ones, out of
// order). Too many missing of one length make the list damaged.
TEST_F(AnswerListFileTest, WordsNotInTheDictionaryAreLeftOutAndTooManyAreDamage) {
    const std::string path = DataPaths.answerListFile;
    // "bee" was added by the player after the shipped words.
    WriteDictionaries({{3, "antcatowlbee"}, {4, "snow"}});
    ASSERT_TRUE(LoadDictionary());
    AnswerList list;
    AnswerCounts missing;
    // The answers are five 3-letter words and two 4-letter words. "dog" and "tree" are missing
    // from the dictionary, so one word per length is dropped and tallied in missing.
    WriteBytes("data/answers.dat",
               AnswerListHeader({5, 2, 0, 0, 0, 0}) + "antbeecatdogowlsnowtree");
    ASSERT_TRUE(LoadAnswerList(path.c_str(), &list));
    LeaveOutWordsNotInDictionary(&list, &missing);
    EXPECT_EQ(list.packed[3], "ANTBEECATOWL");
    EXPECT_EQ(list.packed[4], "SNOW");
    EXPECT_EQ(missing, (AnswerCounts{1, 1, 0, 0, 0, 0}));

    // Twenty 3-letter answers, "baa" to "bat", against a dictionary that lacks some.
    std::string answers;
    // Builds "baa", "bab" and so on up to "bat": twenty 3-letter words in rising order, 60 bytes.
    for (char c = 'a'; c <= 't'; ++c) answers += std::string("ba") + c;
    struct Case {
        int32_t lacking;
        bool loads;
    };
    // lacking n cuts the first n words from the dictionary file through substr(n * 3). With these
    // twenty answers, one missing word loads 19 answers, while two or more refuse the whole list,
    // leave it empty and show one box.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{20, false}}) {
        SCOPED_TRACE(c.lacking);
        // Clears the boxes for each case, so the single-box check counts only that case.
        ResetRecordedMessages();
        WriteDictionaries({{3, answers.substr(static_cast<size_t>(c.lacking) * 3)}});
        ASSERT_TRUE(LoadDictionary());
        WriteBytes("data/answers.dat", AnswerListHeader({20, 0, 0, 0, 0, 0}) + answers);
        EXPECT_EQ(LoadPlayableAnswerList(path.c_str(), &list), c.loads);
        EXPECT_EQ(list.Count(3), c.loads ? 20 - c.lacking : 0);
        if (c.loads) {
            EXPECT_TRUE(RecordedMessages.boxes.empty());
            // "BAA" is the first word, so any cut of one or more words removes it from the
            // dictionary.
            EXPECT_EQ(list.Contains("BAA"), c.lacking == 0);
            EXPECT_TRUE(list.Contains("BAT"));
        } else {
            ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
            EXPECT_EQ(RecordedMessages.boxes[0].text,
                      "Sorry! The answer list " + path +
                          " holds words that are not in the dictionary.\n\nPlease download a "
                          "new copy of Tarnwick from: http://tarnwick.example/");
        }
    }
}

}  // namespace
