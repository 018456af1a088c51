// Writes to a file that another program holds open. On Windows a virus scanner, an
// indexer or a backup may hold a file for a moment just after the game wrote it; a
// reader opened the C runtime's way stops a replace, and one that shares nothing
// stops every write. The game waits for it a little before it gives up.

#ifdef _WIN32

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "files/data_paths.h"
#include "files/dictionary_append.h"
#include "files/game_log.h"
#include "files/platform.h"
#include "files/statistics_file.h"
#include "tests/support/files_test.h"

namespace {

enum class Holder {
    Reader,     // shares reading and writing, as fopen opens a file
    Exclusive,  // shares nothing
};

// Another program's handle on a file, let go when the test says or at the end.
class HeldFile {
public:
    HeldFile(const std::string& name, Holder how) {
        const DWORD share = how == Holder::Reader ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
        HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        handle = file == INVALID_HANDLE_VALUE ? nullptr : file;
    }
    ~HeldFile() {
        if (letter.joinable()) letter.join();
        LetGo();
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool held() const { return handle.load() != nullptr; }
    void LetGoAfter(DWORD milliseconds) {
        letter = std::thread([this, milliseconds] {
            Sleep(milliseconds);
            LetGo();
        });
    }

private:
    void LetGo() {
        if (HANDLE file = handle.exchange(nullptr)) CloseHandle(file);
    }
    std::atomic<HANDLE> handle{nullptr};
    std::thread letter;
};

GameRecord LeftGame() {
    GameRecord game{};
    game.ended = {2026, 12, 13};
    game.size = 5;
    game.shortestWord = 5;
    game.longestWord = 6;
    game.puzzle = PlayedPuzzle::Number;
    game.number = 7;
    game.result = GameResult::Left;
    game.seconds = 42;
    game.guesses = 3;
    return game;
}

const SolvedPuzzle Dew{221, "DEW", {"DUNE", "FARE", "TOWEL"}};
const char* const StatsHeader = "Tarnwick statistics 1\r\n";
const char* const OldLogLine = "12/05/26 0:03:41 DEW dune fare towel\r\n";

struct HeldWrite {
    const char* what;
    const char* file;
    const char* before;
    Holder holder;
    std::function<bool()> write;
    std::function<std::string()> after;  // the file once the write has gone through
    std::string message;                 // told when it has not
};

std::vector<HeldWrite> HeldWrites() {
    const auto recordGame = [] {
        std::vector<GameRecord> games;
        return RecordGame(LeftGame(), &games);
    };
    const auto recorded = [] { return FormatStatistics({LeftGame()}); };
    const std::string statsMessage = "Sorry! I couldn't save the statistics file.";
    return {
        {"a statistics record, replacing a file a reader holds", "data/twstats.txt", StatsHeader,
         Holder::Reader, recordGame, recorded, statsMessage},
        {"a statistics record, replacing a file held unshared", "data/twstats.txt", StatsHeader,
         Holder::Exclusive, recordGame, recorded, statsMessage},
        {"a log line, replacing the log a reader holds", "data/twgamelog.txt", OldLogLine,
         Holder::Reader, [] { return AppendGameLog(Dew); },
         [] { return ComposeGameLogLine(Dew, PlatformLocalDate()) + OldLogLine; },
         GameLogAccessMessage},
        {"a word appended to a dictionary held unshared", "data/dic5.dat", "apple",
         Holder::Exclusive, [] { return AppendWordToDictionary("LATHE"); },
         [] { return std::string("applelathe"); },
         "Error! Cannot access 5 letter word dictionary file.\nLATHE has not been added to "
         "Tarnwick's dictionary."},
        {"the log cleared while held unshared", "data/twgamelog.txt", OldLogLine,
         Holder::Exclusive, [] { return ClearGameLog(); }, [] { return std::string(); },
         GameLogCreateMessage},
    };
}

class HeldFileTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        ReadStatisticsAtStartUp();  // none yet: no file from an earlier test is kept apart
    }
};

// Held a moment, the write goes through once the other program lets go, and nothing
// is said. Held for good, the write gives up, says so once and leaves the file as it
// was (what a write could not save stays in memory for the next one).
TEST_F(HeldFileTest, AWriteWaitsForAFileHeldAMomentAndGivesUpOnOneHeldForGood) {
    for (const HeldWrite& c : HeldWrites()) {
        SCOPED_TRACE(c.what);
        WriteBytes(c.file, c.before);
        ResetRecordedMessages();
        {
            HeldFile held(c.file, c.holder);
            ASSERT_TRUE(held.held());
            held.LetGoAfter(300);
            EXPECT_TRUE(c.write());
        }
        EXPECT_EQ(ReadBytes(c.file), c.after());
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});

        WriteBytes(c.file, c.before);
        {
            HeldFile held(c.file, c.holder);
            ASSERT_TRUE(held.held());
            EXPECT_FALSE(c.write());
        }
        EXPECT_EQ(ReadBytes(c.file), c.before);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_FALSE(Exists("data/twstats.tmp") || Exists("data/twgamelog.tmp"));
    }
}

}  // namespace

#endif  // _WIN32
