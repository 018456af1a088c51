// The page primitives, each a call into the page's script (window.tarnwick).
#include "web/page.h"

#include <emscripten.h>

#include <cstring>

// clang-format off
EM_JS(void, JsSetTitle, (const char* text), { tarnwick.setTitle(UTF8ToString(text)); });
EM_JS(void, JsSetStatus, (const char* text), { tarnwick.setStatus(UTF8ToString(text)); });
EM_JS(void, JsSetCommandEnabled, (int command, int enabled), {
    tarnwick.setCommandEnabled(command, enabled != 0);
});
EM_JS(void, JsStartTimer, (int period), { tarnwick.startTimer(period); });
EM_JS(void, JsStopTimer, (), { tarnwick.stopTimer(); });
EM_JS(void, JsPlaySound, (int id), { tarnwick.playSound(id); });
EM_JS(void, JsStopSounds, (), { tarnwick.stopSounds(); });
EM_JS(void, JsShowPuzzle, (const char* text), { tarnwick.showPuzzle(UTF8ToString(text)); });
EM_JS(void, JsOpenDialog, (int command), { tarnwick.openDialog(command); });
EM_JS(void, JsMessage, (const char* text, const char* caption, int flags), {
    tarnwick.message(UTF8ToString(text), UTF8ToString(caption), flags >>> 0);
});
EM_JS(void, JsShowHelp, (), { tarnwick.showHelp(); });
EM_JS(void, JsCloseHelp, (), { tarnwick.closeHelp(); });
EM_JS(void, JsEnd, (int fatal), { tarnwick.end(fatal != 0); });
EM_JS(void, JsPersist, (), { tarnwick.persist(); });
EM_JS(void, JsSolved, (const char* record), { tarnwick.solved(UTF8ToString(record)); });
// clang-format on

void PageSetTitle(const char* text) { JsSetTitle(text); }
void PageSetStatus(const char* text) { JsSetStatus(text); }
void PageSetCommandEnabled(int32_t command, bool enabled) {
    JsSetCommandEnabled(command, enabled ? 1 : 0);
}
void PageStartTimer(int32_t periodMs) { JsStartTimer(periodMs); }
void PageStopTimer() { JsStopTimer(); }
void PagePlaySound(int32_t id) { JsPlaySound(id); }
void PageStopSounds() { JsStopSounds(); }
void PageShowPuzzle(const char* text) { JsShowPuzzle(text); }
void PageOpenDialog(int32_t command) { JsOpenDialog(command); }
void PageMessage(const char* text, const char* caption, uint32_t flags) {
    JsMessage(text, caption, static_cast<int>(flags));
}
void PageShowHelp() { JsShowHelp(); }
void PageCloseHelp() { JsCloseHelp(); }
void PageEnd(const char* reason) { JsEnd(std::strcmp(reason, PageEndFatal) == 0 ? 1 : 0); }
void PageSolved(const char* record) { JsSolved(record); }

namespace {
// Calls from the page nest (a dialog the program opens asks the program for its
// contents): the outermost one saves.
int callDepth = 0;
bool fileWritten = false;
}  // namespace

PageCall::PageCall() { ++callDepth; }

PageCall::~PageCall() {
    if (--callDepth == 0 && fileWritten) {
        fileWritten = false;
        JsPersist();
    }
}

void PageFileWritten() {
    if (callDepth > 0) {
        fileWritten = true;
    } else {
        JsPersist();
    }
}
