// The browser front end's entry points: the page calls these for start-up, every
// key, tap, pointer move, menu command, clock tick and dialog button.
#include <emscripten.h>

#include <string>

#include "core/entry.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/startup.h"
#include "core/texts.h"
#include "files/settings_file.h"
#include "web/board.h"
#include "web/dialogs.h"
#include "web/page.h"
#include "web/shell.h"

namespace {

// Texts handed to the page stay valid until the next call that returns one.
std::string handedText;

const char* Hand(std::string text) {
    handedText = std::move(text);
    return handedText.c_str();
}

}  // namespace

// Start-up's steps of the window's own: the back buffer is built with the first
// picture, and the page has no window to place and no font to make.
void PrepareBackBuffer() {}
void PlaceMainWindow() {}
void PrepareClockFont() {}

extern "C" {

// The first picture, drawn as soon as the bitmaps are there: the empty board with
// the welcome word in the entry line. Nothing of the data folder is needed yet.
EMSCRIPTEN_KEEPALIVE void WebShowFirstPicture() {
    PutWelcomeWord();
    BuildBackBuffer();
    PaintPicture();
}

// Start-up once the data folder is in place (working directory set by the page).
// Returns 1 when the game can be played, 0 when it has ended (data paths that would
// not fit, a missing file).
EMSCRIPTEN_KEEPALIVE int WebStart() {
    if (!StartUpWindow() || !StartUpPlay()) {
        EndGame(PageEndFatal);
        return 0;
    }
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

EMSCRIPTEN_KEEPALIVE void WebQuit() { EndGame(PageEndExit); }

// --- Dialogs ----------------------------------------------------------------------

// The settings the options dialog opens with, one field a call: 0 dictionary (which
// also notes the puzzle choice the dialog opened with), 1 sound, 2 ask to quit,
// 3 size, 4 shortest word, 5 longest word.
EMSCRIPTEN_KEEPALIVE int WebOptionsOpened(int field) {
    if (field == 0) {
        OpenOptions();
    }
    const OptionsChoice shown = OptionsShown();
    const int32_t values[] = {shown.dictionaryCheck, shown.soundOn,      shown.askToQuit,
                              shown.puzzleSize,      shown.shortestWord, shown.longestWord};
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
        return Texts::AboutNameVersion;
    case 1:
        return Texts::AboutCopyright;
    case 2:
        return Texts::AboutWebAddress;
    case 3:
        return Texts::EmailAddress;
    case 4:
        return Texts::EmailPrompt;
    case 5:
        return Texts::WebPrompt;
    case 6:
        return Texts::QuitQuestion;
    case 7:
        return Texts::ClearLogQuestion;
    default:
        return "";
    }
}

// A notice of the page's own (the browser's storage), shown as the game shows one.
EMSCRIPTEN_KEEPALIVE void WebNotice(const char* text) { ShowNotice(text); }

}  // extern "C"
