// The browser front end's entry points: the page calls these for start-up, every
// key, tap, pointer move, menu command, clock tick and dialog button.
#include <emscripten.h>

#include <cstring>
#include <string>

#include "core/entry.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/shell_ops.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/game_log.h"
#include "files/product.h"
#include "files/settings_file.h"
#include "files/shipped_files.h"
#include "web/board.h"
#include "web/dialogs.h"
#include "web/page.h"
#include "web/shell.h"

namespace {

constexpr char WelcomeWord[] = "TARNWICK";

// Texts handed to the page stay valid until the next call that returns one.
std::string handedText;

const char* Hand(std::string text) {
    handedText = std::move(text);
    return handedText.c_str();
}

}  // namespace

extern "C" {

// The first picture, drawn as soon as the bitmaps are there: the empty board with
// the welcome word in the entry line. Nothing of the data folder is needed yet.
EMSCRIPTEN_KEEPALIVE void WebShowFirstPicture() {
    std::memcpy(GameState.entry, WelcomeWord, sizeof WelcomeWord);
    GameState.entryLength = static_cast<int32_t>(sizeof WelcomeWord - 1);
    UpdateEntryHelpArea();
    BuildBackBuffer();
    PaintPicture();
}

// The release's files, which the page has put in shippedFolder, into the kept data
// folder: the player's added words stay after a newer word list.
EMSCRIPTEN_KEEPALIVE void WebInstallShippedFiles(const char* shippedFolder, const char* dataFolder) {
    InstallShippedFiles(shippedFolder, dataFolder);
}

// Another tab plays now: this one's clocks stand still as under a dialog.
EMSCRIPTEN_KEEPALIVE void WebFilesTaken() { OpenModal(); }

// This tab plays again, on the saved files as the other tab left them: the options,
// the word lists and the log are read again.
EMSCRIPTEN_KEEPALIVE void WebFilesBack() {
    Settings = ReadSettingsAtStartUp();
    SettingsWereRead();
    EnsureGameLog();
    if (!ReloadDictionary()) {
        EndGame("fatal");
        return;
    }
    CloseModal();
}

// Start-up once the data folder is in place (working directory set by the page).
// Returns 1 when the game can be played, 0 when it has ended (a missing file).
EMSCRIPTEN_KEEPALIVE int WebStart() {
    BuildDataPaths();
    Settings = ReadSettingsAtStartUp();
    SettingsWereRead();
    if (Settings.soundOn) {
        PlayCue(StartUp);
    }
    EnsureGameLog();
    if (!LoadDictionary()) {
        EndGame("fatal");
        return 0;
    }
    DrawGameClock();
    DrawWordClock();
    return GameEnded() ? 0 : 1;
}

// The canvas changed its resolution: the back buffer is built again at it.
EMSCRIPTEN_KEEPALIVE void WebRepaint(int rebuild) {
    if (rebuild != 0) {
        BuildBackBuffer();
    }
    PaintPicture();
}

EMSCRIPTEN_KEEPALIVE void WebCharacter(int code) {
    if (!GameEnded()) {
        HandleCharacter(code);
    }
}

EMSCRIPTEN_KEEPALIVE void WebKeyDown(int key) {
    if (!GameEnded()) {
        HandleKeyDown(key);
    }
}

EMSCRIPTEN_KEEPALIVE void WebCommand(int command) { DispatchCommand(command); }

EMSCRIPTEN_KEEPALIVE int WebCommandEnabled(int command) {
    return IsCommandEnabled(command) && !GameEnded() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void WebTick() {
    if (!GameEnded()) {
        ClockTick(ClockTimerId);
    }
}

EMSCRIPTEN_KEEPALIVE void WebPointer(int x, int y) { PointerAt(x, y); }
EMSCRIPTEN_KEEPALIVE void WebPointerLeft() { PointerLeft(); }
EMSCRIPTEN_KEEPALIVE void WebTap(int x, int y) { TapAt(x, y); }

EMSCRIPTEN_KEEPALIVE void WebModalClosed() { CloseModal(); }

// The browser asks before the page goes away only when a puzzle would be lost.
EMSCRIPTEN_KEEPALIVE int WebAsksBeforeLeaving() {
    return Settings.askToQuit && GameState.inProgress && !GameEnded() ? 1 : 0;
}

// The page is going away: the settings are kept as Exit keeps them.
EMSCRIPTEN_KEEPALIVE void WebLeaving() {
    if (!GameEnded()) {
        SaveSettings(Settings);
    }
}

EMSCRIPTEN_KEEPALIVE void WebQuit() { EndGame(""); }

// --- Dialogs ----------------------------------------------------------------------

// The settings the options dialog opens with, one field a call: 0 dictionary (which
// also notes the puzzle choice the dialog opened with), 1 sound, 2 ask to quit,
// 3 size, 4 shortest word, 5 longest word.
EMSCRIPTEN_KEEPALIVE int WebOptionsOpened(int field) {
    if (field == 0) {
        OpenOptions();
    }
    const int32_t values[] = {Settings.dictionaryCheck, Settings.soundOn, Settings.askToQuit,
                              Settings.puzzleSize,      Settings.shortestWord,
                              Settings.longestWord};
    return field >= 0 && field < 6 ? values[field] : 0;
}

EMSCRIPTEN_KEEPALIVE void WebOptionsAccepted(int dictionary, int sound, int askToQuit,
                                             int size, int shortest, int longest) {
    AcceptOptions(OptionsChoice{dictionary, sound, askToQuit, size, shortest, longest});
}

EMSCRIPTEN_KEEPALIVE const char* WebAddWord(const char* text) {
    return Hand(AddDictionaryWord(text));
}

EMSCRIPTEN_KEEPALIVE int WebCloseDictionary() { return CloseDictionary() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* WebLogText() { return Hand(LogText()); }
EMSCRIPTEN_KEEPALIVE const char* WebLogCaption() { return Hand(LogCaption()); }
EMSCRIPTEN_KEEPALIVE void WebClearLog() { ClearLog(); }
EMSCRIPTEN_KEEPALIVE const char* WebQuickPlayText() { return Hand(QuickPlayText()); }

// The fixed texts of the About box, the contact prompts and the two questions:
// 0 name and version, 1 copyright, 2 web address, 3 e-mail address, 4 e-mail prompt,
// 5 web prompt, 6 the quit question, 7 the clear-log question.
EMSCRIPTEN_KEEPALIVE const char* WebText(int which) {
    switch (which) {
    case 0:
        return TARNWICK_NAME " " TARNWICK_VERSION_TEXT;
    case 1:
        return TARNWICK_COPYRIGHT;
    case 2:
        return TARNWICK_WEB_ADDRESS;
    case 3:
        return TARNWICK_SUPPORT_EMAIL;
    case 4:
        return "Click \"OK\" to launch your email client and\nsend an email to: " TARNWICK_SUPPORT_EMAIL;
    case 5:
        return "Click \"OK\" to launch your web browser\nand visit us at: " TARNWICK_WEB_ADDRESS;
    case 6:
        return "Are you sure you want to quit playing?";
    case 7:
        return "Are you sure you want to clear the log?";
    default:
        return "";
    }
}

// A notice of the page's own (the browser's storage), shown as the game shows one.
EMSCRIPTEN_KEEPALIVE void WebNotice(const char* text) { ShowNotice(text); }

}  // extern "C"
