// A new release's word lists over a kept data folder: the player's words stay.

#include <string>

#include "files/shipped_files.h"
#include "tests/support/files_test.h"

namespace {

// The old list, a longer and a shorter newer one (the shorter dropped "bears"), and
// the player's words.
const std::string Old = "applebearscedar";
const std::string Longer = "applebearscedardaisy";
const std::string Shorter = "applecedar";
const std::string Added = "zyzzqxylem";

class ShippedFilesTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        std::filesystem::create_directory("shipped");
        for (int length = 3; length <= 8; ++length) {
            WriteBytes("shipped/dic" + std::to_string(length) + ".dat", std::string(length, 'a'));
        }
        WriteBytes("shipped/qpi.txt", "How to play.");
    }

    static void Ship(const std::string& list) { WriteBytes("shipped/dic5.dat", list); }
    static void Install() { InstallShippedFiles("shipped", "data"); }
    static ShippedRecord Record() {
        ShippedRecord record;
        EXPECT_TRUE(ParseShippedRecord(ReadBytes("data/shipped.json"), &record));
        return record;
    }
};

TEST_F(ShippedFilesTest, FirstInstallCopiesTheListsAndRecordsTheirLengths) {
    Ship(Old);
    Install();
    EXPECT_EQ(ReadBytes("data/dic5.dat"), Old);
    EXPECT_EQ(ReadBytes("data/dic8.dat"), "aaaaaaaa");
    EXPECT_EQ(ReadBytes("data/qpi.txt"), "How to play.");
    EXPECT_EQ(ReadBytes("data/shipped.json"),
              "{\"dic3.dat\":3,\"dic4.dat\":4,\"dic5.dat\":15,\"dic6.dat\":6,\"dic7.dat\":7,"
              "\"dic8.dat\":8}");
}

TEST_F(ShippedFilesTest, TheNewListThenThePlayersWords) {
    struct Case {
        const char* what;
        std::string shipped;
        bool withRecord;
        std::string expected;
    };
    const Case cases[] = {
        {"unchanged list", Old, true, Old + Added},
        {"newer list, longer", Longer, true, Longer + Added},
        {"newer list, shorter", Shorter, true, Shorter + Added},
        {"no record, unchanged", Old, false, Old + Added},
        {"no record, longer", Longer, false, Longer + Added},
        // Without a record "bears" cannot be told from the player's words: it stays.
        {"no record, shorter", Shorter, false, Shorter + "bears" + Added},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("data/dic5.dat", Old + Added);
        if (c.withRecord) {
            WriteBytes("data/shipped.json", "{\"dic5.dat\":15}");
        } else {
            std::filesystem::remove("data/shipped.json");
        }
        Ship(c.shipped);
        Install();
        EXPECT_EQ(ReadBytes("data/dic5.dat"), c.expected);
        EXPECT_EQ(Record().installed[5], static_cast<int64_t>(c.shipped.size()));
        // A second start with the same release changes nothing.
        Install();
        EXPECT_EQ(ReadBytes("data/dic5.dat"), c.expected);
    }
    EXPECT_FALSE(Exists("data/dic5.tmp"));
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// A list is rewritten only once the record no longer describes it: a record that
// cannot be written leaves every list as it was. The texts it does not describe are
// still the new release's.
TEST_F(ShippedFilesTest, ARecordThatCannotBeWrittenLeavesTheListsAlone) {
    WriteBytes("data/dic5.dat", Old + Added);
    std::filesystem::create_directory("data/shipped.json");
    Ship(Shorter);
    WriteBytes("shipped/answers.dat", "Tarnwick answers 2\nsecond");
    Install();
    EXPECT_EQ(ReadBytes("data/dic5.dat"), Old + Added);
    EXPECT_FALSE(Exists("data/dic8.dat"));
    EXPECT_EQ(ReadBytes("data/qpi.txt"), "How to play.");
    EXPECT_EQ(ReadBytes("data/answers.dat"), "Tarnwick answers 2\nsecond");
}

TEST_F(ShippedFilesTest, ADamagedRecordIsNoRecordAndNeverDoublesTheList) {
    const char* const damaged[] = {
        "{\"dic5.dat\":3,\"dic6.dat\":\"x\"}",  // a value that is not a number
        "{\"dic5.dat\":3}",                     // not a whole number of words
        "{\"dic5.dat\":5}",                     // a word boundary inside the old list
        "{\"dic5.dat\":999}",                   // longer than the stored list
        "{\"dic5.dat\":15,\"dic5.dat\":15}",
        "{\"dic9.dat\":9}",
        "{\"dic5.dat\":-5}",
        "{\"dic5.dat\":1.5}",
        "{\"dic5.dat\":15",
        "[15]",
        "",
        "\xff\xfe",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        WriteBytes("data/dic5.dat", Old + Added);
        WriteBytes("data/dic6.dat", "orangezebras");
        WriteBytes("data/shipped.json", text);
        Ship(Longer);
        Install();
        EXPECT_EQ(ReadBytes("data/dic5.dat"), Longer + Added);
        EXPECT_EQ(ReadBytes("data/dic6.dat"), "aaaaaaorangezebras");
        EXPECT_EQ(Record().installed[5], 20);
    }
}

TEST_F(ShippedFilesTest, RecordTexts) {
    ShippedRecord record;
    EXPECT_TRUE(ParseShippedRecord(" { \"dic3.dat\" : 0 ,\n\"dic8.dat\":123456789012 } ", &record));
    EXPECT_EQ(record.installed[3], 0);
    EXPECT_EQ(record.installed[8], 123456789012);
    EXPECT_EQ(record.installed[5], -1);
    EXPECT_EQ(FormatShippedRecord(record), "{\"dic3.dat\":0,\"dic8.dat\":123456789012}");
    EXPECT_TRUE(ParseShippedRecord("{}", &record));
    EXPECT_FALSE(ParseShippedRecord("{\"dic3.dat\":1234567890123}", &record));
    EXPECT_EQ(record.installed[3], -1);
}

TEST_F(ShippedFilesTest, PartWordsAndUnreadableFilesAreLeftAlone) {
    // A stored list that ends in part of a word keeps it at the end.
    WriteBytes("data/dic5.dat", Old + "zyzzqxy");
    WriteBytes("data/shipped.json", "{\"dic5.dat\":15}");
    Ship(Longer);
    Install();
    EXPECT_EQ(ReadBytes("data/dic5.dat"), Longer + "zyzzqxy");

    // A shipped list that ends in part of a word replaces nothing.
    WriteBytes("data/dic5.dat", Old + Added);
    Ship(Longer + "ab");
    Install();
    EXPECT_EQ(ReadBytes("data/dic5.dat"), Old + Added);

    // A stored list that cannot be read is not replaced, and its record entry stays.
    WriteBytes("data/shipped.json", "{\"dic5.dat\":15}");
    Ship(Longer);
    {
        UnreadableFile unreadable("data/dic5.dat");
        if (!unreadable.active()) {
            GTEST_SKIP() << "an unreadable file cannot be made here: " << unreadable.reason();
        }
        Install();
    }
    EXPECT_EQ(ReadBytes("data/dic5.dat"), Old + Added);
    EXPECT_EQ(Record().installed[5], 15);
}

}  // namespace

namespace {

// The answer list is a text of the release: installed, and a new release's list
// replaces the old one whole.
TEST_F(ShippedFilesTest, TheAnswerListIsInstalledAndReplacedByANewRelease) {
    WriteBytes("shipped/answers.dat", "Tarnwick answers 1\nfirst");
    Install();
    EXPECT_EQ(ReadBytes("data/answers.dat"), "Tarnwick answers 1\nfirst");
    WriteBytes("shipped/answers.dat", "Tarnwick answers 2\nsecond");
    Install();
    EXPECT_EQ(ReadBytes("data/answers.dat"), "Tarnwick answers 2\nsecond");
}

}  // namespace
