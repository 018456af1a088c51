// What the build-time programs of web/generate share: writing their one output.
#pragma once

#include <cstdio>
#include <string>

// Writes text as the whole of the file at path; false (and a word on stderr) if not.
inline bool WriteOutput(const char* program, const char* path, const std::string& text) {
    std::FILE* out = std::fopen(path, "wb");
    bool written = out != nullptr && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (out != nullptr && std::fclose(out) != 0) written = false;
    if (!written) std::fprintf(stderr, "%s: cannot write %s\n", program, path);
    return written;
}
