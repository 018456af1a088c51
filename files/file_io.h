// Small pieces shared by the file operations.
#pragma once

#include <cstdint>
#include <cstdio>

// The size of an open file in bytes, or -1 when it cannot be had. The position is
// back at the start afterwards. 64-bit, so a huge file is measured, not misread.
int64_t FileSize(FILE* file);

// A notice to the player about a file: a message box titled "Tarnwick" with the
// exclamation icon and an OK button, owned by the main window.
void ReportFileProblem(const char* text);
