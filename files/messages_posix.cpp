// The file layer's messages for native programs (tools, benchmarks): there is no
// window, so they go to stderr, and a question gets its cautious answer.

#include "files/platform.h"
#include "files/product.h"

#include <cstdio>

// There is no window to own the messages.
void PlatformSetMainWindow(void*) {}

int32_t PlatformMessageBox(const char* text, const char* caption, uint32_t flags, void*) {
    std::fprintf(stderr, "%s: %s\n", caption != nullptr ? caption : "", text != nullptr ? text : "");
    return CautiousAnswer(flags);
}

// The file is on disk already.
void PlatformDataFileWritten(const char*) {}

void PlatformDestroyMainWindow() {
    std::fprintf(stderr, TARNWICK_NAME ": ending\n");
}
