// The page primitives, each a call into the page's script (window.tarnwick).
#include "web/page.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, PageSetTitle, (const char* name, const char* notice), {
    tarnwick.setTitle(UTF8ToString(name), UTF8ToString(notice));
});
EM_JS(void, PageSetStatus, (const char* text), { tarnwick.setStatus(UTF8ToString(text)); });
EM_JS(void, PageSetCommandEnabled, (int32_t command, bool enabled), {
    tarnwick.setCommandEnabled(command, enabled != 0);
});
EM_JS(void, PageStartTimer, (int32_t periodMs), { tarnwick.startTimer(periodMs); });
EM_JS(void, PageStopTimer, (), { tarnwick.stopTimer(); });
EM_JS(void, PagePlaySound, (int32_t id), { tarnwick.playSound(id); });
EM_JS(void, PageStopSounds, (), { tarnwick.stopSounds(); });
EM_JS(void, PageShowPuzzle, (const char* text), { tarnwick.showPuzzle(UTF8ToString(text)); });
EM_JS(void, PageOpenBox, (int32_t box), { tarnwick.openBox(box); });
EM_JS(void, PageMessage, (const char* text, const char* caption, uint32_t flags), {
    tarnwick.message(UTF8ToString(text), UTF8ToString(caption), flags >>> 0);
});
EM_JS(void, PageShowHelp, (), { tarnwick.showHelp(); });
EM_JS(void, PageCloseHelp, (), { tarnwick.closeHelp(); });
EM_JS(void, PageEnd, (bool fatal), { tarnwick.end(fatal != 0); });
EM_JS(void, PageSolved, (const char* record), { tarnwick.solved(UTF8ToString(record)); });
EM_JS(void, PageCopy, (const char* text), { tarnwick.copy(UTF8ToString(text)); });
EM_JS(void, JsPersist, (), { tarnwick.persist(); });
// clang-format on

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
