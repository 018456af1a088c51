// The file layer's message boxes in the browser: a modal box of the page, queued
// behind any other. Every question the file layer could ask is asked by the page
// itself before it calls in, so an answer here is always OK.
#include "files/platform.h"
#include "core/commands.h"
#include "web/page.h"
#include "web/shell.h"

void PlatformSetMainWindow(void*) {}

int32_t PlatformMessageBox(const char* text, const char* caption, uint32_t flags, void*) {
    BoxOpened();
    PageMessage(text != nullptr ? text : "", caption != nullptr ? caption : "", flags);
    return CautiousAnswer(flags);
}

// The data folder lives in memory until the page saves it to the browser's storage.
void PlatformDataFileWritten(const char*) {
    PageFileWritten();
}

void PlatformDestroyMainWindow() {
    EndGame(PageEndFatal);
}
