/*
 * Stands in for the platform's message boxes and main-window calls: each request is appended to
 * the global RecordedMessages, and each box is answered from its queue of prepared answers.
 * ResetRecordedMessages replaces the whole recorder with a fresh one.
 */
#include "tests/support/recording_messages.h"

MessageRecorder RecordedMessages;

void ResetRecordedMessages() {
    RecordedMessages = MessageRecorder();
}

void PlatformSetMainWindow(void* window) {
    RecordedMessages.mainWindow = window;
}

int32_t PlatformMessageBox(const char* text, const char* caption, uint32_t flags, void* owner) {
    // A null text or caption is stored as an empty string, so tests can always compare the
    // recorded text.
    RecordedMessages.boxes.push_back(
        RecordedMessageBox{text != nullptr ? text : "", caption != nullptr ? caption : "", flags,
                           owner});
    // Answers are used front to back, one per box; once the queue is empty every box answers
    // AnswerOk.
    if (RecordedMessages.answers.empty()) {
        return AnswerOk;
    }
    const int32_t answer = RecordedMessages.answers.front();
    RecordedMessages.answers.pop_front();
    return answer;
}

void PlatformDataFileWritten(const char* path) {
    RecordedMessages.writtenFiles.push_back(path != nullptr ? path : "");
}

void PlatformDestroyMainWindow() {
    ++RecordedMessages.destroyMainWindowCalls;
}
