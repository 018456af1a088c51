// A recording stand-in for the platform's message boxes, so tests can assert every
// message word for word and no real box ever opens.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "files/platform.h"

struct RecordedMessageBox {
    std::string text;
    std::string caption;
    uint32_t flags;
    void* owner;  // as passed: nullptr means the main window
};

struct MessageRecorder {
    std::vector<RecordedMessageBox> boxes;
    // Answers given to the next boxes, in order; AnswerOk once they run out.
    std::deque<int32_t> answers;
    int32_t destroyMainWindowCalls = 0;
    void* mainWindow = nullptr;  // the last window given to PlatformSetMainWindow
    std::vector<std::string> writtenFiles;  // as told to PlatformDataFileWritten
};

extern MessageRecorder RecordedMessages;

// Forgets every box, answer and call.
void ResetRecordedMessages();
