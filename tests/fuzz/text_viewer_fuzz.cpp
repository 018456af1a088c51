// The text viewers. The input's first byte chooses the viewer (bit 0: the log or the
// quick-play instructions) and what stands at its path (mostly a file; sometimes
// nothing, sometimes a directory); the rest is the file. The instructions are shown
// whole; the log shows its last 250 lines (at most its last 64 KB), with the line
// feeds shown as the game count and the caption to match. Anything but a file shows the viewer's access
// message and an empty box.

#include <cstdint>
#include <string>

#include "files/data_paths.h"
#include "files/game_log.h"
#include "files/text_viewer.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

int32_t LineFeeds(const std::string& text) {
    int32_t count = 0;
    for (char c : text) count += c == '\n';
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    FuzzInput input;
    const bool isLog = (data[0] & 1) == 0;
    const int32_t place = (data[0] >> 1) % 8;  // 0..5 a file, 6 nothing, 7 a directory
    const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
    const TextViewer viewer = isLog ? TextViewer::GameLog : TextViewer::QuickPlay;
    const char* path = isLog ? DataPaths.gameLogFile : DataPaths.quickPlayFile;

    if (place == 6) {
        RemovePath(path);
    } else if (place == 7) {
        PutDirectory(path);
    } else {
        WriteWholeFile(path, file);
    }
    logGameCount = 77;  // whatever the last opening left
    std::string shown = "left over";
    const bool loaded = LoadViewerText(viewer, &shown);

    if (place >= 6) {
        FUZZ_CHECK(!loaded);
        FUZZ_CHECK(shown.empty());
        FUZZ_CHECK(RecordedMessages.boxes.size() == 1);
        FUZZ_CHECK(RecordedMessages.boxes[0].text ==
                   (isLog ? "Sorry! I couldn't access the log file."
                          : "Sorry! I couldn't access the \"Quck Play Instructions\" file."));
        if (isLog) {
            FUZZ_CHECK(logGameCount == 0);
            FUZZ_CHECK(GameLogCaption() == "Tarnwick Game Log");
        }
        return 0;
    }

    FUZZ_CHECK(loaded);
    FUZZ_CHECK(RecordedMessages.boxes.empty());
    if (!isLog) {
        FUZZ_CHECK(shown == file);
        return 0;
    }
    // The last 250 lines, or of a longer tail the last 64 KB from the first line that
    // begins there; the game count is the line feeds shown.
    const int32_t lineFeeds = LineFeeds(file);
    size_t tail = 0;
    if (lineFeeds > GameLogMaxLines) {
        int32_t seen = 0;
        for (tail = file.size(); tail > 0; --tail) {
            if (file[tail - 1] == '\n' && ++seen > GameLogMaxLines) break;
        }
    }
    std::string wanted = file.substr(tail);
    if (wanted.size() > static_cast<size_t>(LogShownBytesMax)) {
        wanted = wanted.substr(wanted.size() - LogShownBytesMax);
        const size_t lineStart = wanted.find('\n');
        if (lineStart != std::string::npos && lineStart + 1 < wanted.size()) {
            wanted.erase(0, lineStart + 1);
        }
    }
    FUZZ_CHECK(shown == wanted);
    const int32_t expected = LineFeeds(wanted);
    FUZZ_CHECK(expected <= GameLogMaxLines);
    FUZZ_CHECK(logGameCount == expected);
    FUZZ_CHECK(GameLogCaption() ==
               (expected < 2 ? std::string("Tarnwick Game Log")
                             : "Tarnwick Game Log  (last " + std::to_string(expected) + " games)"));
    return 0;
}
