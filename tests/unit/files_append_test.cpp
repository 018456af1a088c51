// Adding the player's words to the dictionary files.

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/dictionary_append.h"
#include "tests/support/files_test.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Relative path of the 5-letter file, which several tests read back to see exactly what was
// appended.
const char* const Dic5 = "data/dic5.dat";

class DictionaryAppendTest : public FilesTest {
protected:
    // Every test starts from cat; apple and lemon; and orange, with lengths 4, 7 and 8 empty, and
    // these words are already loaded. A new word must therefore clear the loaded-word check.
    void SetUp() override {
        FilesTest::SetUp();
        WriteDictionaries({{3, "cat"}, {5, "applelemon"}, {6, "orange"}});
        ASSERT_TRUE(LoadDictionary());
    }
};

TEST_F(DictionaryAppendTest, NewWordIsAppendedAsItsLowerCaseLetters) {
    // The file gains the lower-case letters at its end, while addedWords keeps the upper-case text
    // for the duplicate check. No box appears on success.
    EXPECT_EQ(AddWordFromDialog("LATHE"), "LATHE has been added to tarnwick's 5 letter word dictionary.");
    EXPECT_EQ(ReadBytes(Dic5), "applelemonlathe");
    EXPECT_EQ(addedWordCount, 1);
    EXPECT_STREQ(addedWords[0], "LATHE");
    EXPECT_TRUE(RecordedMessages.boxes.empty());

    // The 7-letter file started empty, so after the append it holds just this one word.
    EXPECT_EQ(AddWordFromDialog("ZOOMING"), "ZOOMING has been added to tarnwick's 7 letter word dictionary.");
    EXPECT_EQ(ReadBytes("data/dic7.dat"), "zooming");
    EXPECT_EQ(AddWordFromDialog("CAB"), "CAB has been added to tarnwick's 3 letter word dictionary.");
    EXPECT_EQ(ReadBytes("data/dic3.dat"), "catcab");
    // The count covers added words of every length: LATHE, ZOOMING and CAB.
    EXPECT_EQ(addedWordCount, 3);
}

TEST_F(DictionaryAppendTest, RefusedTextsWriteNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Order of the checks: empty text, then length, then letters, then the loaded dictionary. "A1"
    // is reported as too short before its digit is seen. Lower-case "apple" is still matched
    // against the upper-case dictionary word.
    const Case cases[] = {
        {"", "Please enter a word or click \"Close\""},
        {"AB", "Word is too short."},
        {"A1", "Word is too short."},
        {"ABCDEFGHI", "Word is too long."},
        {"ABCDEFGHIJKLMNOPQRS", "Word is too long."},
        {"LA-HE", "Only the letters A to Z can be used in a word."},
        {"LAT E", "Only the letters A to Z can be used in a word."},
        {"LATH1", "Only the letters A to Z can be used in a word."},
        {"APPL\xC9", "Only the letters A to Z can be used in a word."},
        {"APPLE", "That word is already in tarnwick's dictionary."},
        {"apple", "That word is already in tarnwick's dictionary."},
        {"LEMON", "That word is already in tarnwick's dictionary."},
        {"ORANGE", "That word is already in tarnwick's dictionary."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AddWordFromDialog(c.text), c.message);
    }
    // None of the refused texts touched any file or the added list.
    EXPECT_EQ(ReadBytes("data/dic3.dat"), "cat");
    EXPECT_EQ(ReadBytes(Dic5), "applelemon");
    EXPECT_EQ(ReadBytes("data/dic6.dat"), "orange");
    for (int length : {4, 7, 8}) {
        EXPECT_EQ(ReadBytes("data/dic" + std::to_string(length) + ".dat"), "");
    }
    EXPECT_EQ(addedWordCount, 0);
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

TEST_F(DictionaryAppendTest, WordsAddedAreKnownAfterTheDialogCloses) {
    EXPECT_EQ(AddWordFromDialog("LATHE"), "LATHE has been added to tarnwick's 5 letter word dictionary.");
    // Lookups read only the loaded lists, so the appended word stays unknown until a reload. Only
    // the added list catches the second attempt.
    EXPECT_FALSE(IsInDictionary("LATHE"));
    EXPECT_EQ(AddWordFromDialog("LATHE"), "You already added that word.");
    EXPECT_EQ(ReadBytes(Dic5), "applelemonlathe");

    // Closing reloads the files and empties the added list, so the word is now found as an
    // ordinary dictionary word and the message changes.
    EXPECT_TRUE(CloseDictionaryExtension());
    EXPECT_EQ(addedWordCount, 0);
    EXPECT_TRUE(IsInDictionary("LATHE"));
    EXPECT_EQ(AddWordFromDialog("LATHE"), "That word is already in tarnwick's dictionary.");
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// The first close reloads nothing and succeeds even with the 8-letter file gone. Once a word has
// been added, the close reloads, fails on the missing file and shows the missing-files message.
TEST_F(DictionaryAppendTest, ClosingWithoutAddingDoesNotReload) {
    // A reload would now fail for want of a file.
    std::filesystem::remove("data/dic8.dat");
    EXPECT_TRUE(CloseDictionaryExtension());
    EXPECT_TRUE(IsInDictionary("APPLE"));
    EXPECT_TRUE(RecordedMessages.boxes.empty());

    EXPECT_EQ(AddWordFromDialog("LATHE"), "LATHE has been added to tarnwick's 5 letter word dictionary.");
    EXPECT_FALSE(CloseDictionaryExtension());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{MissingFilesMessage});
}

TEST_F(DictionaryAppendTest, TheListRemembersAtMost999Words) {
    // The list is already full. The comparison covers slots 0 to AddedWordLimit - 1, so RIVET in
    // the last compared slot is caught.
    addedWordCount = AddedWordLimit;
    std::strcpy(addedWords[AddedWordLimit - 1], "RIVET");
    std::strcpy(addedWords[AddedWordLimit], "OTHER");
    EXPECT_EQ(AddWordFromDialog("RIVET"), "You already added that word.");

    // The last slot is written over but never compared.
    EXPECT_EQ(AddWordFromDialog("LATHE"), "LATHE has been added to tarnwick's 5 letter word dictionary.");
    // While full, a new word goes into slot AddedWordLimit and the count stays put. The same word
    // is therefore accepted again and written to the file a second time.
    EXPECT_EQ(addedWordCount, AddedWordLimit);
    EXPECT_STREQ(addedWords[AddedWordLimit], "LATHE");
    EXPECT_EQ(AddWordFromDialog("LATHE"), "LATHE has been added to tarnwick's 5 letter word dictionary.");
    EXPECT_EQ(ReadBytes(Dic5), "applelemonlathelathe");
    EXPECT_EQ(addedWordCount, AddedWordLimit);
}

TEST_F(DictionaryAppendTest, MissingFileIsReportedNeverCreated) {
    std::filesystem::remove("data/dic6.dat");
    // An empty return text means the dialog shows nothing of its own; the problem goes to a box
    // without an owner window.
    EXPECT_EQ(AddWordFromDialog("BANANA"), "");
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_EQ(RecordedMessages.boxes[0].text,
              "Error! Cannot access 6 letter word dictionary file.\nBANANA has not been added to "
              "Tarnwick's dictionary.");
    EXPECT_EQ(RecordedMessages.boxes[0].caption, "Tarnwick");
    EXPECT_EQ(RecordedMessages.boxes[0].flags, MsgOk | MsgIconExclamation);
    EXPECT_EQ(RecordedMessages.boxes[0].owner, nullptr);
    // The append only opens an existing file and never creates one.
    EXPECT_FALSE(Exists("data/dic6.dat"));
    EXPECT_EQ(addedWordCount, 0);
}

// A file that ends in part of a word (here a line end an editor left) loads without
// it; a word written after those bytes would be read back split across two words,
// and every later word of that length would shift. It is refused, naming the file,
// and the file keeps its bytes.
TEST_F(DictionaryAppendTest, FileEndingInPartOfAWordIsRefusedAndLeftAsItIs) {
    const std::string refused =
        std::string("Error! The 5 letter word dictionary file ends in part of a word:\n") +
        DataPaths.dictionaryFile[5] +
        "\nA word added after it would be misread.\nQWXYZ has not been added to Tarnwick's "
        "dictionary.";
    // Each tail, of 1, 2 or 4 bytes, leaves the file length off a multiple of 5. Appending QWXYZ
    // after "hello\n" would make the next 5-byte word begin with the line feed.
    for (const std::string tail : {"\n", "\r\n", "appl"}) {
        SCOPED_TRACE(tail);
        WriteBytes(Dic5, "hello" + tail);
        ResetRecordedMessages();
        EXPECT_EQ(AddWordFromDialog("QWXYZ"), "");
        // The refusal writes nothing; the stray bytes stay where they are.
        EXPECT_EQ(ReadBytes(Dic5), "hello" + tail);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{refused});
        EXPECT_EQ(addedWordCount, 0);
    }
    // Once the file holds whole words again, the word lands on a word boundary and
    // is found after the reload, with the word before it.
    WriteBytes(Dic5, "hello");
    EXPECT_EQ(AddWordFromDialog("QWXYZ"), "QWXYZ has been added to tarnwick's 5 letter word dictionary.");
    // "hello" is exactly one word, so QWXYZ starts at byte 5, a word boundary.
    EXPECT_EQ(ReadBytes(Dic5), "helloqwxyz");
    ASSERT_TRUE(CloseDictionaryExtension());
    EXPECT_TRUE(IsInDictionary("HELLO"));
    EXPECT_TRUE(IsInDictionary("QWXYZ"));
}

TEST_F(DictionaryAppendTest, AppendRefusesWhatIsNotAWord) {
    // Called directly, the function reports its refusals in boxes, in call order, instead of
    // returning dialog text.
    EXPECT_FALSE(AppendWordToDictionary("LAT3E"));
    EXPECT_FALSE(AppendWordToDictionary("LA"));
    EXPECT_FALSE(AppendWordToDictionary("LATHELATHE"));
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Only the letters A to Z can be used in a word.",
                                        "Word is too short.", "Word is too long."}));
    EXPECT_EQ(ReadBytes(Dic5), "applelemon");
    EXPECT_EQ(addedWordCount, 0);
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)  // Emscripten sets no file-size limit
// A write that stops part-way (here: the file may grow by only two bytes) must not
// leave part of a word behind, or every later word of the file would shift.
TEST_F(DictionaryAppendTest, WriteThatStopsPartWayIsTakenBackOut) {
    // Saves the file-size limit and ignores SIGXFSZ, so going over the limit makes the write fail
    // instead of ending the test process.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // With 12 bytes allowed, only "la" of the five letters fits, and those two bytes must be cut
    // back off.
    small.rlim_cur = 12;  // applelemon is 10 bytes
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool added = AppendWordToDictionary("LATHE");
    // The old limit and handler are restored before any expectation, so a failure below cannot
    // leave them changed.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(added);
    // Back to exactly 10 bytes, so the next word appended would still land on a word boundary.
    EXPECT_EQ(ReadBytes(Dic5), "applelemon");
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error! Cannot access 5 letter word dictionary file.\nLATHE "
                                       "has not been added to Tarnwick's dictionary."});
    EXPECT_EQ(addedWordCount, 0);
}
#endif

}  // namespace
