// The browser front end's entry points: the page calls these for start-up, every
// key, tap, pointer move, menu command, clock tick and dialog button. Each holds a
// PageCall, so that what one call writes is saved together (web/page.h).
#include <emscripten.h>

#include <algorithm>
#include <string>

#include "core/commands.h"
#include "core/entry.h"
#include "core/game_flow.h"
#include "core/game_resume.h"
#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/options.h"
#include "core/share_link.h"
#include "core/shell_ops.h"
#include "core/solved_summary.h"
#include "core/start_panel.h"
#include "core/startup.h"
#include "core/statistics.h"
#include "files/dictionary.h"
#include "files/game_log.h"
#include "files/settings_file.h"
#include "files/shipped_files.h"
#include "files/statistics_file.h"
#include "files/text_viewer.h"
#include "files/answer_list.h"
#include "files/platform.h"
#include "picture/picture.h"
#include "web/dialogs.h"
#include "web/json.h"
#include "web/page.h"
#include "web/shell.h"

namespace {

// Texts handed to the page stay valid until the next call that returns one.
std::string handedText;

const char* Hand(std::string text) {
    handedText = std::move(text);
    return handedText.c_str();
}

// The link the page opened with, once read and waiting for the player's answer.
LinkReading linkRead{};

// Held, after the PageCall, by every call that passes the player's input on: a game
// that changed is kept (core/game_resume.h) before the call's files are saved.
class InputCall {
public:
    InputCall() = default;
    ~InputCall() {
        if (!GameEnded()) {
            KeepGameInProgress();
        }
    }
    InputCall(const InputCall&) = delete;
    InputCall& operator=(const InputCall&) = delete;
};

}  // namespace

extern "C" {

// The first picture, drawn as soon as the bitmaps are there: the empty board with
// the welcome word in the entry line. Nothing of the data folder is needed yet. The
// back buffer's two halves come first, each in a task of its own, so that on a slow
// phone no part holds the page long.
EMSCRIPTEN_KEEPALIVE void WebBuildFirstBackBuffer(int half) {
    const PageCall call;
    if (half == 0) {
        PutWelcomeWord();
        BuildBackBufferTexture();
    } else {
        BuildBackBufferBoard();
    }
}

EMSCRIPTEN_KEEPALIVE void WebShowFirstPicture() {
    const PageCall call;
    PaintPicture();
}

// The release's files, which the page has put in shippedFolder, into the kept data
// folder: the player's added words stay after a newer word list.
EMSCRIPTEN_KEEPALIVE void WebInstallShippedFiles(const char* shippedFolder, const char* dataFolder) {
    const PageCall call;
    InstallShippedFiles(shippedFolder, dataFolder);
}

// The largest data file the file layer reads. Of a stored record larger than this the
// page gives the game one byte more, which the game finds too large and tells as damaged.
EMSCRIPTEN_KEEPALIVE int WebLargestDataFile() {
    return static_cast<int>(std::max({StatisticsFileLimit, GameLogFileLimit, SettingsFileLimit,
                                      DictionaryFileLimit, AnswerListFileLimit,
                                      QuickPlayFileLimit}));
}

// Another tab plays now: this one's clocks stand still as under a dialog.
EMSCRIPTEN_KEEPALIVE void WebFilesTaken() {
    const PageCall call;
    FilesTaken();
}

// This tab plays again, on the saved files as the other tab left them: the options,
// the word lists, the log and the statistics are read again, and the board is the
// game the other tab left, not this tab's own.
EMSCRIPTEN_KEEPALIVE void WebFilesBack() {
    const PageCall call;
    FilesBack();
}

// Start-up once the data folder is in place (working directory set by the page), one
// step a call, so that the page stays responsive between them: 1 while steps remain,
// 2 when the game can be played, 0 when it has ended (data paths that would not fit,
// a missing file).
EMSCRIPTEN_KEEPALIVE int WebStartStep() {
    const PageCall call;
    switch (StartUpNextStep()) {
        case StartUpProgress::GoesOn:
            return 1;
        case StartUpProgress::Stopped:
            EndGame(PageEndFatal);
            return 0;
        case StartUpProgress::Done:
            break;
    }
    // The puzzle the page was playing when it went, as it was then.
    if (!GameEnded()) {
        ResumeGameInProgressAtStartUp();
    }
    return GameEnded() ? 0 : 2;
}

// The page opened with a query (location.search): the link is read once.
//   {"deal":1,"question":"..."}   a puzzle to deal (WebOpenLink); a question, when not
//                                 "", is a box the page shows and closes first
//   {"deal":0}                    nothing asked, or refused (the reason has been told)
EMSCRIPTEN_KEEPALIVE const char* WebReadLink(const char* query) {
    const PageCall call;
    linkRead = ReadShareLink(query, PlatformLocalDate());
    JsonWriter json;
    json.Open('{');
    if (linkRead.verdict == LinkVerdict::Refused) {
        Notify(linkRead.reason.c_str());
    }
    if (linkRead.verdict != LinkVerdict::Deal || GameEnded()) {
        linkRead.verdict = LinkVerdict::NoLink;
        return Hand(json.Field("deal", 0).Close('}').Text());
    }
    // A question is a box: the clocks stand still until the page calls WebModalClosed.
    const std::string question = LinkedPuzzleQuestion(linkRead.puzzle);
    if (!question.empty()) {
        BoxOpened();
    }
    return Hand(json.Field("deal", 1).Field("question", question).Close('}').Text());
}

// The link read is dealt (after a yes, when it asked), once.
EMSCRIPTEN_KEEPALIVE void WebOpenLink() {
    const PageCall call;
    const InputCall input;
    if (linkRead.verdict == LinkVerdict::Deal && !GameEnded()) {
        OpenLinkedPuzzle(linkRead.puzzle);
    }
    linkRead.verdict = LinkVerdict::NoLink;
}

// The canvas changed its resolution: the back buffer is built again at it.
EMSCRIPTEN_KEEPALIVE void WebRepaint(int rebuild) {
    const PageCall call;
    if (rebuild != 0) {
        BuildBackBuffer();
    }
    PaintPicture();
}

EMSCRIPTEN_KEEPALIVE void WebCharacter(int code) {
    const PageCall call;
    const InputCall input;
    if (!GameEnded()) {
        HandleCharacter(code);
    }
}

EMSCRIPTEN_KEEPALIVE void WebKeyDown(int key) {
    const PageCall call;
    const InputCall input;
    if (!GameEnded()) {
        HandleKeyDown(key);
    }
}

EMSCRIPTEN_KEEPALIVE void WebCommand(int command) {
    const PageCall call;
    const InputCall input;
    RunCommand(command);
}

EMSCRIPTEN_KEEPALIVE int WebCommandEnabled(int command) {
    const PageCall call;
    return CommandEnabled(command) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void WebTick() {
    const PageCall call;
    if (!GameEnded()) {
        ClockTick(ClockTimerId);
    }
}

EMSCRIPTEN_KEEPALIVE void WebPointer(int x, int y) {
    const PageCall call;
    PointerAt(x, y);
}
EMSCRIPTEN_KEEPALIVE void WebPointerLeft() {
    const PageCall call;
    PointerLeft();
}
EMSCRIPTEN_KEEPALIVE void WebTap(int x, int y) {
    const PageCall call;
    const InputCall input;
    TapAt(x, y);
}

EMSCRIPTEN_KEEPALIVE void WebModalClosed() {
    const PageCall call;
    const InputCall input;
    BoxClosed();
}

EMSCRIPTEN_KEEPALIVE int WebAsksBeforeLeaving() {
    const PageCall call;
    return AsksBeforeLeaving() ? 1 : 0;
}

// The page is hidden and may never run again: the settings are kept as Exit keeps
// them, and a puzzle in progress is recorded as left (replaced by its real ending
// should the page come back and play on) and kept with its clocks as they stand, in
// the same save, so that the page brought back finds the two agreeing.
EMSCRIPTEN_KEEPALIVE void WebLeaving() {
    const PageCall call;
    SuspendGame();
    if (!GameEnded()) {
        SaveGameInProgress();
    }
}

// The Solve question: its text, and the answer, given before WebModalClosed.
EMSCRIPTEN_KEEPALIVE const char* WebSolveQuestionText() {
    const PageCall call;
    return SolveQuestionText();
}
// A yes ends the puzzle: the game is kept as ended in the same save as its record,
// not only once the box's closing is passed on.
EMSCRIPTEN_KEEPALIVE void WebSolveAnswered(int yes) {
    const PageCall call;
    const InputCall input;
    SolveQuestionAnswered(yes != 0);
}

EMSCRIPTEN_KEEPALIVE void WebQuit() {
    const PageCall call;
    EndGame(PageEndExit);
}

// --- Dialogs ----------------------------------------------------------------------

// The options dialog opens: the settings it shows, and which of its size and range
// buttons can be chosen, as one record:
//   {"dictionaryCheck":1,"soundOn":1,"askToQuit":1,"puzzleSize":4,"shortestWord":4,
//    "longestWord":5,"sizes":[[3,true],...],"ranges":[[3,4,true],...]}
EMSCRIPTEN_KEEPALIVE const char* WebOpenOptions() {
    const PageCall call;
    OpenOptions();
    const OptionsChoice shown = OptionsShown();
    JsonWriter json;
    json.Open('{')
        .Field("dictionaryCheck", shown.dictionaryCheck)
        .Field("soundOn", shown.soundOn)
        .Field("askToQuit", shown.askToQuit)
        .Field("puzzleSize", shown.puzzleSize)
        .Field("shortestWord", shown.shortestWord)
        .Field("longestWord", shown.longestWord)
        .Key("sizes")
        .Open('[');
    for (int32_t i = 0; i < SizeChoiceCount; ++i) {
        json.Open('[').Value(SizeChoices[i]).Value(IsSizeOffered(SizeChoices[i])).Close(']');
    }
    json.Close(']').Key("ranges").Open('[');
    for (int32_t i = 0; i < RangeChoiceCount; ++i) {
        const WordRange range = RangeChoices[i];
        json.Open('[')
            .Value(range.shortestWord)
            .Value(range.longestWord)
            .Value(IsRangeOffered(range))
            .Close(']');
    }
    return Hand(json.Close(']').Close('}').Text());
}

EMSCRIPTEN_KEEPALIVE void WebOptionsAccepted(int dictionary, int sound, int askToQuit,
                                             int size, int shortest, int longest) {
    const PageCall call;
    const InputCall input;
    AcceptOptions(OptionsChoice{dictionary, sound, askToQuit, size, shortest, longest});
}

// The statistics dialog's figures for the current options and today, as one record,
// with the guesses chart as the Windows dialog draws it:
//   {"played":12,"solved":9,"currentStreak":2,"longestStreak":4,"timesFor":"...",
//    "bestTime":"1:05","medianTime":"2:10","tallest":3,"barColour":3050327,
//    "axisColour":6316128,"bars":[["1",0],["1.5",2],...,["8+",1]]}  (colours as 0xRRGGBB)
EMSCRIPTEN_KEEPALIVE const char* WebStatistics() {
    const PageCall call;
    const StatisticsFigures figures = CurrentStatistics();
    JsonWriter json;
    json.Open('{')
        .Field("played", figures.played)
        .Field("solved", figures.solved)
        .Field("currentStreak", figures.currentStreak)
        .Field("longestStreak", figures.longestStreak)
        .Field("timesFor", StatisticsTimesFor())
        .Field("bestTime", StatisticsTime(figures.bestSeconds))
        .Field("medianTime", StatisticsTime(figures.medianSeconds))
        .Field("tallest", TallestGuessBar(figures))
        .Field("barColour", static_cast<int64_t>(GuessBarRgb))
        .Field("axisColour", static_cast<int64_t>(GuessAxisRgb))
        .Key("bars")
        .Open('[');
    for (int32_t bar = 0; bar < GuessBars; ++bar) {
        json.Open('[').Value(GuessBarLabel(bar)).Value(figures.guessBars[bar]).Close(']');
    }
    return Hand(json.Close(']').Close('}').Text());
}

EMSCRIPTEN_KEEPALIVE const char* WebAddWord(const char* text) {
    const PageCall call;
    return Hand(AddDictionaryWord(text));
}

EMSCRIPTEN_KEEPALIVE int WebCloseDictionary() {
    const PageCall call;
    return CloseDictionary() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* WebLogText() {
    const PageCall call;
    return Hand(LogText());
}
EMSCRIPTEN_KEEPALIVE const char* WebLogCaption() {
    const PageCall call;
    return Hand(LogCaption());
}
EMSCRIPTEN_KEEPALIVE void WebClearLog() {
    const PageCall call;
    ClearLog();
}
EMSCRIPTEN_KEEPALIVE const char* WebQuickPlayText() {
    const PageCall call;
    return Hand(QuickPlayText());
}

// The solved panel's countdown to the next puzzle of the day, asked each second.
EMSCRIPTEN_KEEPALIVE const char* WebNextPuzzleCountdown() {
    const PageCall call;
    return Hand(NextPuzzleCountdown());
}

// The start panel's facts now, as one record (result "solved" or "revealed" when done):
//   {"show":true,"dayDone":true,"result":"solved","puzzle":"Puzzle of the day 2026-12-13",
//    "outcome":"Solved in 2:15 with 9 guesses","secondsToNext":11045,"countdown":"3:04:05"}
EMSCRIPTEN_KEEPALIVE const char* WebStartPanel() {
    const PageCall call;
    const StartPanelFacts facts = CurrentStartPanel(PlatformSecondsNow());
    JsonWriter json;
    json.Open('{')
        .Field("show", facts.show && !GameEnded())
        .Field("dayDone", facts.dayDone)
        .Field("result", facts.dayDone ? (facts.result == GameResult::Solved ? "solved" : "revealed") : "")
        .Field("puzzle", facts.puzzle)
        .Field("outcome", facts.outcome)
        .Field("secondsToNext", facts.secondsToNext)
        .Field("countdown", facts.countdown);
    return Hand(json.Close('}').Text());
}

// A notice of the page's own (the browser's storage), shown as the game shows one.
EMSCRIPTEN_KEEPALIVE void WebNotice(const char* text) {
    const PageCall call;
    Notify(text);
}

}  // extern "C"
