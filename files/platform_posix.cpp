// The platform seam for native builds. The profile store follows the reading and
// writing rules of the Windows private-profile calls, so the settings behave the
// same on both builds.

#include "files/platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "files/ascii.h"
#include "files/file_io.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

const char PlatformPathSeparator = '/';

uint32_t PlatformGetCurrentDirectory(char* buffer, uint32_t size) {
    if (buffer != nullptr && size > 0 && getcwd(buffer, size) != nullptr) {
        return static_cast<uint32_t>(std::strlen(buffer));
    }
    if (size > 0 && errno != ERANGE) {
        return 0;
    }
    // Too small: report the size it would need, terminator included, like Windows.
    char* whole = getcwd(nullptr, 0);
    if (whole == nullptr) {
        return 0;
    }
    const size_t needed = std::strlen(whole) + 1;
    std::free(whole);
    return needed > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(needed);
}

namespace {

bool SameName(const std::string& a, const char* b) {
    const size_t length = std::strlen(b);
    if (a.size() != length) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        if (AsciiSmall(a[i]) != AsciiSmall(b[i])) {
            return false;
        }
    }
    return true;
}

std::string Trimmed(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    return text.substr(begin, end - begin);
}

// The file as lines, line ends removed. A missing file is an empty list.
bool ReadLines(const char* file, std::vector<std::string>* lines, bool* exists) {
    lines->clear();
    *exists = false;
    // A pipe would keep the reader waiting and a directory reads as an error: only
    // a regular file holds settings.
    const PathKind kind = PlatformPathKind(file);
    if (kind == PathKind::Directory || kind == PathKind::Other) {
        *exists = true;
        return false;
    }
    const OpenFile in(std::fopen(file, "rb"));
    if (in == nullptr) {
        return errno == ENOENT;
    }
    *exists = true;
    std::string line;
    int c;
    while ((c = std::getc(in.get())) != EOF) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines->push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    const bool ok = !std::ferror(in.get());
    if (!line.empty()) {
        if (line.back() == '\r') line.pop_back();
        lines->push_back(line);
    }
    return ok;
}

// "[name]" (spaces allowed around and inside the brackets) gives name.
bool SectionName(const std::string& line, std::string* name) {
    const std::string text = Trimmed(line);
    if (text.empty() || text[0] != '[') {
        return false;
    }
    const size_t close = text.find(']');
    *name = Trimmed(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
}

// "key=value" gives key and value, both trimmed.
bool KeyLine(const std::string& line, std::string* key, std::string* value) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return false;
    }
    *key = Trimmed(line.substr(0, equals));
    *value = Trimmed(line.substr(equals + 1));
    return true;
}

// Index of the section's header line, or -1.
long FindSection(const std::vector<std::string>& lines, const char* section) {
    std::string name;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (SectionName(lines[i], &name) && SameName(name, section)) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

// One past the section's last line (the next header or the end of the file).
size_t SectionEnd(const std::vector<std::string>& lines, long header) {
    std::string name;
    size_t i = static_cast<size_t>(header) + 1;
    while (i < lines.size() && !SectionName(lines[i], &name)) ++i;
    return i;
}

long FindKey(const std::vector<std::string>& lines, long header, const char* key) {
    std::string name;
    std::string value;
    const size_t end = SectionEnd(lines, header);
    for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i) {
        if (KeyLine(lines[i], &name, &value) && SameName(name, key)) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

// The value of section/key; false when the file, section or key is missing.
bool FindValue(const char* section, const char* key, const char* file, std::string* value) {
    std::vector<std::string> lines;
    bool exists = false;
    if (section == nullptr || key == nullptr || file == nullptr ||
        !ReadLines(file, &lines, &exists) || !exists) {
        return false;
    }
    const long header = FindSection(lines, section);
    if (header < 0) {
        return false;
    }
    const long at = FindKey(lines, header, key);
    if (at < 0) {
        return false;
    }
    std::string name;
    KeyLine(lines[static_cast<size_t>(at)], &name, value);
    // Windows drops one pair of quotes around a value.
    if (value->size() >= 2 && (value->front() == '"' || value->front() == '\'') &&
        value->back() == value->front()) {
        *value = value->substr(1, value->size() - 2);
    }
    return true;
}

bool WriteLines(const char* file, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return WriteNewFile(file, {text});
}

}  // namespace

int32_t PlatformGetProfileInt(const char* section, const char* key, int32_t defaultValue,
                              const char* file) {
    std::string value;
    if (!FindValue(section, key, file, &value) || value.empty()) {
        return defaultValue;
    }
    size_t i = 0;
    bool negative = false;
    if (value[i] == '-' || value[i] == '+') {
        negative = value[i] == '-';
        ++i;
    }
    // Like Windows, the number wraps rather than failing when it is too long.
    uint32_t number = 0;
    while (i < value.size() && value[i] >= '0' && value[i] <= '9') {
        number = number * 10u + static_cast<uint32_t>(value[i] - '0');
        ++i;
    }
    if (negative) {
        number = 0u - number;
    }
    int32_t result;
    std::memcpy(&result, &number, sizeof result);
    return result;
}

uint32_t PlatformGetProfileString(const char* section, const char* key,
                                  const char* defaultValue, char* buffer, uint32_t size,
                                  const char* file) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    std::string value;
    if (!FindValue(section, key, file, &value)) {
        value = Trimmed(defaultValue != nullptr ? defaultValue : "");
    }
    const size_t length = value.size() < size - 1 ? value.size() : size - 1;
    std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
    return static_cast<uint32_t>(length);
}

// A null key removes the section, a null value removes the key, as on Windows.
bool PlatformWriteProfileString(const char* section, const char* key, const char* value,
                                const char* file) {
    if (section == nullptr || file == nullptr) {
        return false;
    }
    std::vector<std::string> lines;
    bool exists = false;
    if (!ReadLines(file, &lines, &exists)) {
        return false;
    }
    const long header = FindSection(lines, section);
    if (key == nullptr) {
        if (header >= 0) {
            lines.erase(lines.begin() + header, lines.begin() + static_cast<long>(SectionEnd(lines, header)));
            return WriteLines(file, lines);
        }
        return true;
    }
    const std::string entry = std::string(key) + "=" + (value != nullptr ? value : "");
    if (header < 0) {
        if (value == nullptr) {
            return true;
        }
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
        return WriteLines(file, lines);
    }
    const long at = FindKey(lines, header, key);
    if (at >= 0) {
        if (value == nullptr) {
            lines.erase(lines.begin() + at);
        } else {
            // The key keeps its own spelling, as on Windows.
            std::string name;
            std::string oldValue;
            KeyLine(lines[static_cast<size_t>(at)], &name, &oldValue);
            lines[static_cast<size_t>(at)] = name + "=" + value;
        }
        return WriteLines(file, lines);
    }
    if (value == nullptr) {
        return true;
    }
    // A new key goes after the section's last non-blank line.
    size_t insert = SectionEnd(lines, header);
    while (insert > static_cast<size_t>(header) + 1 && Trimmed(lines[insert - 1]).empty()) {
        --insert;
    }
    lines.insert(lines.begin() + static_cast<long>(insert), entry);
    return WriteLines(file, lines);
}

#ifdef __EMSCRIPTEN__
// time_t has 32 bits in WebAssembly and would wrap to 1901 after 19 January 2038: the
// browser's own clock gives the local date instead, right to the year 275760.
// clang-format off
EM_JS(int, JsLocalDate, (), {
    const now = new Date();
    return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
});
// clang-format on

LocalDate PlatformLocalDate() {
    const int date = JsLocalDate();
    return LocalDate{date / 10000, date / 100 % 100, date % 100};
}

// clang-format off
EM_JS(double, JsSecondsNow, (), { return Math.floor(Date.now() / 1000); });
EM_JS(int, JsLocalDateAt, (double seconds), {
    const at = new Date(seconds * 1000);
    return at.getFullYear() * 10000 + (at.getMonth() + 1) * 100 + at.getDate();
});
// clang-format on

int64_t PlatformSecondsNow() { return static_cast<int64_t>(JsSecondsNow()); }

LocalDate PlatformLocalDateAt(int64_t seconds) {
    const int date = JsLocalDateAt(static_cast<double>(seconds));
    return LocalDate{date / 10000, date / 100 % 100, date % 100};
}
#else
LocalDate PlatformLocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return LocalDate{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

int64_t PlatformSecondsNow() { return static_cast<int64_t>(std::time(nullptr)); }

LocalDate PlatformLocalDateAt(int64_t seconds) {
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (localtime_r(&at, &parts) == nullptr) {
        return LocalDate{0, 0, 0};
    }
    return LocalDate{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}
#endif

bool PlatformReplaceFile(const char* from, const char* to) {
#ifdef __EMSCRIPTEN__
    // The browser's in-memory file system keeps a file that a rename replaces
    // findable by name, so that removing the new one uncovers the old (the page lists
    // and removes files when it saves and takes them back). The old file is moved
    // aside first, so that the rename replaces nothing, and removed once the new one
    // is in place; a rename that fails puts it back. Its name ends like a temporary
    // file's, which the page never saves, should it ever be left behind.
    struct stat status;
    if (stat(to, &status) == 0 && S_ISREG(status.st_mode)) {
        const std::string aside = std::string(to) + ".old.tmp";
        std::remove(aside.c_str());
        if (std::rename(to, aside.c_str()) != 0) {
            return false;
        }
        if (std::rename(from, to) != 0) {
            std::rename(aside.c_str(), to);
            return false;
        }
        std::remove(aside.c_str());
        return true;
    }
#endif
    return std::rename(from, to) == 0;
}

bool PlatformTruncateFile(const char* path, uint64_t size) {
    return truncate(path, static_cast<off_t>(size)) == 0;
}

bool PlatformDirectoryExists(const char* path) {
    struct stat status;
    return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

FILE* PlatformOpenFile(const char* path, const char* mode) {
    return std::fopen(path, mode);
}

bool PlatformRemoveFile(const char* path) {
    return std::remove(path) == 0;
}

PathKind PlatformPathKind(const char* path) {
    struct stat status;
    if (stat(path, &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unknown;
    }
    if (S_ISREG(status.st_mode)) return PathKind::RegularFile;
    if (S_ISDIR(status.st_mode)) return PathKind::Directory;
    return PathKind::Other;
}
