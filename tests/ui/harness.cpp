/*
 * Test harness that runs the game program in a throwaway copy of its distribution, drives it
 * through window messages and checks it by reading its windows, its settings file and pixels
 * copied from the screen. Sandbox makes a uniquely named temporary folder, copies the executable
 * and the data folder into it, and seeds or reads the program's files there. Game starts the
 * executable in that folder and records the main window that every later query and input uses, so
 * Start must succeed first. Letters, markers and clocks are recognised by comparing captured
 * pixels with bitmaps loaded from the executable's own resources, or with clock text drawn locally
 * through GDI. Every wait goes through WaitUntil, which polls and records a test failure that
 * includes the last state it saw.
 */
#include "tests/ui/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "resources/resource_ids.h"

using namespace Layout;

namespace ui {

namespace {

// The widths of the "Letters" and "LetterBar" bitmaps.
constexpr int LettersWidth = SquareSize * LetterColumns;
// Both widths are whole tiles, so the column of tile t in a row starts at t * SquareSize; the
// letter lookups below index the pixel arrays with these strides.
constexpr int LetterBarWidth = SquareSize * LetterBarTiles;

// Paths are UTF-8 here, as in the program, and go to Windows in UTF-16, so that a
// folder may have any name.
std::wstring Wide(const std::string& text) {
    // An empty string is returned at once, before the conversion call is ever given a zero length.
    if (text.empty()) return std::wstring();
    // The first call passes no buffer and only measures the result in UTF-16 units; the second
    // call fills a buffer of exactly that size. If the input does not convert, units is 0 and the
    // result is empty.
    int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(size_t(units > 0 ? units : 0), L'\0');
    if (units > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), &wide[0], units);
    return wide;
}

// The reverse of Wide: it measures the UTF-8 length in bytes, then converts, and yields an empty
// string when the conversion fails.
std::string Utf8(const std::wstring& text) {
    if (text.empty()) return std::string();
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(size_t(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), &utf8[0], bytes, nullptr, nullptr);
    return utf8;
}

// Makes text safe for a one-line failure message: CR, LF and tab become their escapes and every
// other byte outside 32..126 becomes \xNN. For example "ok\r\n" becomes ok\r\n written out, and
// each byte of a multi-byte UTF-8 character gets its own \xNN.
std::string Printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c < 32 || c > 126) {
            char buffer[8];
            // Eight bytes leave room for the four characters of \xNN and the terminator.
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        } else out += char(c);
    }
    return out;
}

// Copies only the files that sit directly in from, overwriting any of the same name in to;
// subfolders are skipped. A failed copy does not stop the loop, and the result is false if any
// copy failed or if the folder cannot be listed at all.
bool CopyFolder(const std::string& from, const std::string& to) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Wide(from + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    do {
        // The . and .. entries are directories, so this test skips them as well as real
        // subfolders.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const std::string name = Utf8(found.cFileName);
        ok &= CopyFileW(Wide(from + "\\" + name).c_str(), Wide(to + "\\" + name).c_str(), FALSE) != 0;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return ok;
}

// Deletes a folder tree depth first. Each file's attributes are reset to normal first, because a
// read-only file is not deleted otherwise. No failure is reported: the caller checks afterwards
// whether the folder still exists.
void RemoveFolder(const std::string& path) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Wide(path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = Utf8(found.cFileName);
            if (name == "." || name == "..") continue;
            std::string full = path + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveFolder(full);
            else {
                SetFileAttributesW(Wide(full).c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(Wide(full).c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(Wide(path).c_str());
}

// Lower-cases byte by byte in the C locale; each char goes through unsigned char, because tolower
// of a negative char value is undefined.
std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Strips spaces, tabs, CR and LF at both ends, e.g. "  Size = 5 \r" becomes "Size = 5"; a string
// made only of those characters becomes empty.
std::string Trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// Builds the lParam that a real key message carries: a repeat count of 1 in the low word and the
// scan code in bits 16..23. For a key release, bit 30 (the key was down) and bit 31 (it is being
// released) are set as well.
LPARAM KeyParam(int virtualKey, bool up) {
    UINT scan = MapVirtualKeyA(UINT(virtualKey), 0 /* MAPVK_VK_TO_VSC */);
    LPARAM param = 1 | (LPARAM(scan & 0xff) << 16);
    if (up) param |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    return param;
}

struct Hue {
    double hue;  // degrees
    double saturation;
    double value;
};

// Standard RGB to HSV conversion with hue in degrees 0..360 and saturation and value in 0..1. For
// example pure yellow RGB(255, 255, 0) gives high 1, low 0, delta 1, and since red is the highest
// channel, hue = 60 * fmod(1 + 6, 6) = 60. A grey has delta 0 and keeps hue 0 and saturation 0.
Hue HueOf(COLORREF colour) {
    double r = GetRValue(colour) / 255.0, g = GetGValue(colour) / 255.0, b = GetBValue(colour) / 255.0;
    double high = std::max({r, g, b}), low = std::min({r, g, b});
    double delta = high - low;
    Hue result{0, high > 0 ? delta / high : 0, high};
    if (delta > 0) {
        // Adding 6 before fmod keeps the hue positive when blue exceeds green: for RGB(255, 0,
        // 128) the ratio is about -0.5, which gives about 330 degrees.
        if (high == r) result.hue = 60 * std::fmod((g - b) / delta + 6, 6.0);
        else if (high == g) result.hue = 60 * ((b - r) / delta + 2);
        else result.hue = 60 * ((r - g) / delta + 4);
    }
    return result;
}

// A top-down 32-bit DIB of the given size: rows in reading order, one DWORD a pixel.
BITMAPINFO TopDown32BitInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height is what makes the DIB top-down, so row 0 is the top row and a pixel at (x,
    // y) sits at index y * width + x.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Loads a bitmap resource by name and converts it to COLORREF pixels of the width and height the
// caller states. The result is false when the resource is missing or GetDIBits does not return
// every row, and pixels is then left untouched.
bool LoadBitmapPixels(HMODULE module, const char* name, int width, int height,
                      std::vector<COLORREF>& pixels) {
    HBITMAP bitmap = HBITMAP(LoadImageA(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) return false;
    BITMAPINFO info = TopDown32BitInfo(width, height);
    std::vector<DWORD> raw(size_t(width) * height);
    HDC screen = GetDC(nullptr);
    // GetDIBits converts whatever format the resource has into the 32-bit top-down layout that
    // info describes; a screen DC serves only as the reference device.
    int rows = GetDIBits(screen, bitmap, 0, UINT(height), raw.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(bitmap);
    if (rows != height) return false;
    pixels.resize(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        pixels[i] = RGB((raw[i] >> 16) & 0xff, (raw[i] >> 8) & 0xff, raw[i] & 0xff);
    return true;
}

// The sum of the absolute channel differences, from 0 for equal colours to 765 for black against
// white; for example pure red against pure blue gives 255 + 0 + 255 = 510.
int ChannelDistance(COLORREF a, COLORREF b) {
    return std::abs(int(GetRValue(a)) - int(GetRValue(b))) + std::abs(int(GetGValue(a)) - int(GetGValue(b))) +
           std::abs(int(GetBValue(a)) - int(GetBValue(b)));
}

struct FindWindowQuery {
    DWORD processId;
    const char* className;
    bool visibleOnly;
    std::vector<HWND> found;
};

// EnumWindows callback: it keeps the windows of the wanted process, visible ones only when asked,
// whose class name matches exactly. It always returns TRUE, so the enumeration covers every
// top-level window.
BOOL CALLBACK CollectWindow(HWND window, LPARAM param) {
    auto* query = reinterpret_cast<FindWindowQuery*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != query->processId) return TRUE;
    if (query->visibleOnly && !IsWindowVisible(window)) return TRUE;
    if (ClassName(window) == query->className) query->found.push_back(window);
    return TRUE;
}

// The windows come back in the order EnumWindows visits them, which follows the z-order, so the
// first entry is the topmost match.
std::vector<HWND> TopLevelWindows(DWORD processId, const char* className, bool visibleOnly) {
    FindWindowQuery query{processId, className, visibleOnly, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

// Clock text as the program draws it: the fully lit pixels of the text, cropped
// to their bounding box, so that the match does not hang on the exact placement.
struct LitMask {
    int width = 0;
    int height = 0;
    std::vector<bool> lit;
    // Masks are equal only when they have the same cropped size and the same lit pattern, so a
    // change in text width (e.g. 9:59 against 10:00) never matches.
    bool operator==(const LitMask& other) const {
        return width == other.width && height == other.height && lit == other.lit;
    }
};

// Formats seconds the way the clock is compared: minutes and seconds as two digits each, with
// hours added unpadded only when nonzero. 65 gives "01:05" and 3725 gives "1:02:05".
std::string ClockText(int seconds) {
    char text[32];
    int h = seconds / 3600, m = (seconds % 3600) / 60, s = seconds % 60;
    if (h == 0) std::snprintf(text, sizeof text, "%d%d:%d%d", m / 10, m % 10, s / 10, s % 10);
    else std::snprintf(text, sizeof text, "%d:%d%d:%d%d", h, m / 10, m % 10, s / 10, s % 10);
    return text;
}

// Only near-pure yellow counts as lit: red and green at least 250 and blue at most 10.
// Anti-aliased edge pixels are left out, and so are the black background and other colours.
bool FullyLit(COLORREF c) { return GetRValue(c) >= 250 && GetGValue(c) >= 250 && GetBValue(c) <= 10; }

// The first pass finds the bounding box of the lit pixels and the second copies that box row by
// row into the mask. When nothing is lit, right stays -1 and an empty 0 x 0 mask is returned.
LitMask CropLit(const std::function<bool(int, int)>& lit, int width, int height) {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (lit(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    LitMask mask;
    if (right < 0) return mask;
    mask.width = right - left + 1;
    mask.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) mask.lit.push_back(lit(x, y));
    return mask;
}

// Keeps one static cache of masks indexed by seconds, so masks[s] is the drawn text for s. A call
// only appends the entries from the current size up to maxSeconds, and the cache never shrinks, so
// a later call with a smaller maximum returns at once.
const std::vector<LitMask>& ClockMasks(int maxSeconds) {
    static std::vector<LitMask> masks;
    if (int(masks.size()) > maxSeconds) return masks;
    const int width = 120, height = 40;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // The screen DC is needed only as the model for the memory DC, so it is released straight
    // away.
    ReleaseDC(nullptr, screen);
    BITMAPINFO info = TopDown32BitInfo(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    // The clock's font: "ARIAL", cell height 17, bold.
    HFONT font = CreateFontA(17, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "ARIAL");
    HGDIOBJ oldFont = SelectObject(memory, font);
    // Drawing in pure yellow on black makes the text's solid pixels pass FullyLit and its
    // anti-aliased edges fail it, in the same way as on the game's clock face.
    SetTextColor(memory, RGB(255, 255, 0));
    SetBkMode(memory, TRANSPARENT);
    for (int seconds = int(masks.size()); seconds <= maxSeconds; ++seconds) {
        RECT all{0, 0, width, height};
        // The canvas is cleared for each value, because the previous text would otherwise stay
        // inside the new crop.
        FillRect(memory, &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
        RECT place{10, 10, width, height};
        std::string text = ClockText(seconds);
        DrawTextA(memory, text.c_str(), -1, &place, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
        // GdiFlush makes sure that the queued drawing has reached the DIB bits before they are
        // read directly.
        GdiFlush();
        auto* pixel = static_cast<const DWORD*>(bits);
        masks.push_back(CropLit(
            [&](int x, int y) {
                DWORD p = pixel[size_t(y) * width + x];
                return FullyLit(RGB((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff));
            },
            width, height));
    }
    // The original objects are selected back before the font and bitmap are deleted, since GDI
    // objects that are still selected into a DC are not deleted.
    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return masks;
}

}  // namespace

// Polls cond every 50 ms until it holds or timeoutMs has passed. The elapsed time uses unsigned
// tick subtraction, which stays right when the tick count wraps. On a timeout it adds a non-fatal
// test failure and returns false, so the test goes on unless the caller stops it.
bool WaitUntil(const std::string& what, const std::function<bool()>& cond,
               const std::function<std::string()>& seen, int timeoutMs) {
    DWORD start = GetTickCount();
    for (;;) {
        if (cond()) return true;
        if (int(GetTickCount() - start) > timeoutMs) break;
        Sleep(50);
    }
    // One last check after the timeout, so that a condition which became true during the final
    // sleep does not count as a failure.
    if (cond()) return true;
    ADD_FAILURE() << "Timed out after " << timeoutMs << " ms waiting for: " << what
                  << (seen ? "\n  last seen: " + Printable(seen()) : std::string());
    return false;
}

std::string DistDirectory() {
    const wchar_t* value = _wgetenv(L"TARNWICK_DIST");
    std::string path = value ? Utf8(value) : "";
    if (!path.empty() && path[0] == '/') {
        path = "Z:" + path;
        std::replace(path.begin(), path.end(), '/', '\\');
    }
    while (path.size() > 3 && path.back() == '\\') path.pop_back();
    return path;
}

// Describes the screen size as this process sees it, both through system metrics and through
// device contexts, for start-up failure messages.
std::string ScreenReport() {
    HDC screen = GetDC(nullptr);
    int horizontal = screen ? GetDeviceCaps(screen, HORZRES) : -1;
    if (screen) ReleaseDC(nullptr, screen);
    const wchar_t* display = _wgetenv(L"DISPLAY");
    std::ostringstream text;
    text << "the screen as the tests see it: " << GetSystemMetrics(SM_CXSCREEN) << " x "
         << GetSystemMetrics(SM_CYSCREEN) << " (HORZRES " << horizontal << "), DISPLAY "
         << (display ? "\"" + Utf8(display) + "\"" : std::string("unset"));
    // The program reads the width on its window's device context: try one like it.
    HWND window = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    // Creating the window can fail where no display is available, and the error code is added to
    // the report in that case.
    if (!window) {
        text << "; no window can be made here (error " << GetLastError() << ")";
    } else {
        HDC context = GetDC(window);
        text << "; a window's HORZRES " << (context ? GetDeviceCaps(context, HORZRES) : -1);
        if (context) ReleaseDC(window, context);
        DestroyWindow(window);
    }
    return text.str();
}

// --- Sandbox ---------------------------------------------------------------

Sandbox::Sandbox(const std::string& nameEnd) {
    // The process id, a per-process counter and the tick count together give each sandbox a
    // distinct folder name, even for several sandboxes made in one test.
    static int counter = 0;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::string base = Utf8(temp);
    if (!base.empty() && base.back() == '\\') base.pop_back();
    char name[96];
    std::snprintf(name, sizeof name, "\\tarnwick-ui-%lu-%d-%lu", GetCurrentProcessId(), ++counter,
                  GetTickCount());
    // nameEnd is appended after a space, so a test can give the folder a name containing spaces or
    // other characters.
    directory_ = base + name + (nameEnd.empty() ? "" : " " + nameEnd);
    std::string dist = DistDirectory();
    // Without the distribution folder nothing is created or copied; the failure is recorded and
    // the object is left with only its folder name set.
    if (dist.empty()) {
        ADD_FAILURE() << "TARNWICK_DIST is not set";
        return;
    }
    CreateDirectoryW(Wide(directory_).c_str(), nullptr);
    CreateDirectoryW(Wide(directory_ + "\\data").c_str(), nullptr);
    if (!CopyFileW(Wide(dist + "\\Tarnwick.exe").c_str(), Wide(ExePath()).c_str(), FALSE))
        ADD_FAILURE() << "Cannot copy " << dist << "\\Tarnwick.exe";
    if (!CopyFolder(dist + "\\data", directory_ + "\\data"))
        ADD_FAILURE() << "Cannot copy " << dist << "\\data";
    // The program's own files start absent: each test seeds what it needs.
    Remove("Tarnwick.ini");
    Remove("twgamelog.txt");
}

// Retries removal up to 40 times, 50 ms apart, stopping as soon as the folder no longer exists;
// after about two seconds it gives up and leaves the folder behind.
Sandbox::~Sandbox() {
    for (int attempt = 0; attempt < 40; ++attempt) {
        RemoveFolder(directory_);
        if (GetFileAttributesW(Wide(directory_).c_str()) == INVALID_FILE_ATTRIBUTES) return;
        Sleep(50);
    }
}

bool Sandbox::Exists(const std::string& name) const {
    return GetFileAttributesW(Wide(DataPath(name)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Returns the whole file, or an empty string when it cannot be opened, is empty or is 1 GiB or
// larger. A read that fails counts as zero bytes, and a short read keeps only the bytes received.
std::string Sandbox::Read(const std::string& name) const {
    // The program may be replacing the file this very moment, and a replace fails
    // while another handle holds the file without sharing its deletion (under Wine,
    // while any handle holds it). So the file is held as briefly as can be, for one
    // read, and shared in every way; the program waits out such a moment itself.
    std::string bytes;
    HANDLE file = CreateFileW(Wide(DataPath(name)).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < (1LL << 30)) {
        bytes.resize(size_t(size.QuadPart));
        DWORD got = 0;
        if (!ReadFile(file, &bytes[0], DWORD(bytes.size()), &got, nullptr)) got = 0;
        bytes.resize(got);
    }
    CloseHandle(file);
    return bytes;
}

// Overwrites the named data file in binary mode, so line endings are kept exactly as given.
// ASSERT_NE returns from this function when the file cannot be opened, which ends the test's
// current step there.
void Sandbox::Write(const std::string& name, const std::string& bytes) const {
    FILE* file = _wfopen(Wide(DataPath(name)).c_str(), L"wb");
    ASSERT_NE(file, nullptr) << DataPath(name);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

void Sandbox::Remove(const std::string& name) const { DeleteFileW(Wide(DataPath(name)).c_str()); }

// Changes the current directory of the whole test process, which affects every relative path
// opened after this call.
bool Sandbox::EnterDirectory() const { return SetCurrentDirectoryW(Wide(directory_).c_str()) != 0; }

// Writes a complete settings file with CRLF line endings and three fixed sections; the window
// section is written only when position is non-empty.
void Sandbox::WriteSettings(int sound, int dictionary, int quit, int size, int shortest, int longest,
                            const std::string& position) const {
    std::ostringstream text;
    text << "[Tarnwick]\r\nVersion=1.1 Tarnwick\r\n"
         << "[Options]\r\nSound=" << sound << "\r\nDictionary=" << dictionary << "\r\nQuit=" << quit << "\r\n"
         << "[Puzzle]\r\nSize=" << size << "\r\nShortest Word=" << shortest << "\r\nLongest Word=" << longest
         << "\r\n";
    if (!position.empty()) text << "[Window]\r\nPosition=" << position << "\r\n";
    Write("Tarnwick.ini", text.str());
}

// Returns the value of key in section, with both matched without regard to case and the value
// trimmed; the first match in the file wins. A missing file, section or key all give an empty
// string, the same result as an empty value.
std::string Sandbox::Setting(const char* section, const char* key) const {
    // Read the file ourselves: the profile calls of this process would cache it.
    std::string current;
    for (const std::string& line : Lines(Read("Tarnwick.ini"))) {
        std::string trimmed = Trim(line);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            current = Lower(Trim(trimmed.substr(1, trimmed.size() - 2)));
            continue;
        }
        size_t equals = trimmed.find('=');
        // A key line that comes before any section header has an empty current section and is
        // matched only by an empty section name.
        if (equals == std::string::npos || current != Lower(section)) continue;
        if (Lower(Trim(trimmed.substr(0, equals))) == Lower(key)) return Trim(trimmed.substr(equals + 1));
    }
    return "";
}

// --- Pictures --------------------------------------------------------------

const char* BandName(Band band) {
    // Every enumerator has its own name; the "?" after the switch covers a value outside the
    // enumeration.
    switch (band) {
    case Band::Yellow: return "yellow";
    case Band::Blue: return "blue";
    case Band::Green: return "green";
    case Band::Red: return "red";
    case Band::Empty: return "empty";
    case Band::Unclear: return "unclear";
    }
    return "?";
}

// Classifies the tile whose top-left corner is at (x, y) by colour, sampling the 28 x 28 pixels
// inside a 3-pixel margin and skipping any pixel outside the picture. Pixels with saturation or
// value below 0.4 do not count as coloured, and each coloured pixel is assigned to a band by its
// hue.
Band BandOfSquare(const Picture& picture, int x, int y) {
    int counts[4] = {0, 0, 0, 0};  // yellow, blue, green, red
    int total = 0, coloured = 0;
    for (int dy = 3; dy < 31; ++dy)
        for (int dx = 3; dx < 31; ++dx) {
            if (x + dx >= picture.width || y + dy >= picture.height) continue;
            Hue h = HueOf(picture.At(x + dx, y + dy));
            ++total;
            if (h.saturation < 0.4 || h.value < 0.4) continue;
            ++coloured;
            // The hue ranges leave gaps at 20..35, 170..185 and 265..335 degrees; a pixel there
            // counts as coloured but adds to no band, which can make the result Unclear. Red wraps
            // round 0, so it covers hue below 20 and hue from 335 up.
            if (h.hue < 20 || h.hue >= 335) ++counts[3];
            else if (h.hue >= 35 && h.hue < 75) ++counts[0];
            else if (h.hue >= 75 && h.hue < 170) ++counts[2];
            else if (h.hue >= 185 && h.hue < 265) ++counts[1];
        }
    if (total == 0) return Band::Unclear;
    // Fewer than a fifth of the sampled pixels being coloured means the square is empty: with 784
    // pixels sampled, 156 coloured ones give Empty and 157 do not.
    if (coloured * 5 < total) return Band::Empty;
    // On a tie, max_element returns the first highest count, so the order yellow, blue, green, red
    // decides.
    int best = int(std::max_element(counts, counts + 4) - counts);
    // The leading band needs at least half of the coloured pixels, otherwise the square is
    // Unclear.
    if (counts[best] * 2 < coloured) return Band::Unclear;
    static const Band bands[4] = {Band::Yellow, Band::Blue, Band::Green, Band::Red};
    return bands[best];
}

// --- Game ------------------------------------------------------------------

Game::~Game() {
    // If the game is still running when the object goes away it is killed first, so no process
    // outlives its test; both handles from CreateProcess are then closed.
    if (processInfo_.hProcess) {
        if (Running()) Kill();
        CloseHandle(processInfo_.hProcess);
        CloseHandle(processInfo_.hThread);
    }
}

// Starts the copied executable with the sandbox folder as its working directory and fills
// processInfo_. It retries up to 5 times with 250 ms pauses, collecting each error code for the
// failure message.
bool Game::Launch() {
    // The pointer waits in a corner: a window that opens under it would take the
    // move as a player's and change its status text.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    std::string exe = sandbox_.ExePath();
    // Wine's process launch can fail now and then (seen once in a whole test run,
    // straight after the last game was ended, in 13 ms): a launch is not
    // what any test checks, so a few tries are made before it counts as a failure.
    std::string errors;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt) Sleep(250);
        // The command line is a writable copy, because CreateProcessW may change the buffer it is
        // given.
        std::wstring commandLine = L"\"" + Wide(exe) + L"\"";
        if (CreateProcessW(Wide(exe).c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                           Wide(sandbox_.Directory()).c_str(), &startup, &processInfo_)) {
            if (!errors.empty())
                std::printf("note: CreateProcess %s needed another try (errors%s)\n", exe.c_str(),
                            errors.c_str());
            return true;
        }
        errors += " " + std::to_string(GetLastError());
    }
    ADD_FAILURE() << "CreateProcess " << exe << " failed 5 times, errors" << errors;
    return false;
}

// Launches the game and waits for its first visible top-level window of class ProgName with a
// status bar child, keeping that window in window_ for every later call. It fails when the wait
// times out or when the process ended before the window appeared.
bool Game::Start() {
    if (!Launch()) return false;
    // A message box at start-up is the likeliest reason for a failed start: keep
    // what each one said while it was there.
    std::vector<std::string> boxes;
    auto noteBoxes = [&] {
        for (HWND box : Dialogs()) {
            std::string seen = "\"" + WindowText(box) + "\": \"" + MessageBoxText(box) + "\"";
            if (std::find(boxes.begin(), boxes.end(), seen) == boxes.end()) boxes.push_back(seen);
        }
    };
    auto why = [&] {
        std::string text = "; " + ScreenReport() + "; message boxes: ";
        if (boxes.empty()) return text + "none seen";
        for (size_t i = 0; i < boxes.size(); ++i) text += (i ? ", " : "") + boxes[i];
        return text;
    };
    bool shown = WaitUntil(
        "the main window (class ProgName) with its status bar",
        [&] {
            noteBoxes();
            // An ended process also ends the wait, so that an exit at start-up is reported with
            // its exit code straight away instead of after a timeout.
            if (!Running()) return true;
            auto windows = TopLevelWindows(ProcessId(), "ProgName", true);
            if (windows.empty()) return false;
            window_ = windows[0];
            return FindWindowExA(window_, nullptr, "msctls_statusbar32", nullptr) != nullptr;
        },
        [&] {
            return (Running() ? "process running, window " + std::to_string(window_ != nullptr) : "exited") +
                   why();
        });
    if (!shown) return false;
    if (!Running()) {
        ADD_FAILURE() << "Tarnwick.exe ended at start-up with code " << ExitCode() << why();
        return false;
    }
    return true;
}

// True only while a process handle exists and the process has not yet signalled its end.
bool Game::Running() const {
    return processInfo_.hProcess && WaitForSingleObject(processInfo_.hProcess, 0) == WAIT_TIMEOUT;
}

// Adds a test failure and returns false if the process is still running after timeoutMs.
bool Game::WaitForExit(int timeoutMs) {
    return WaitUntil("Tarnwick.exe to end", [&] { return !Running(); }, nullptr, timeoutMs);
}

// While the process is still running this reports STILL_ACTIVE, not a real exit code.
DWORD Game::ExitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(processInfo_.hProcess, &code);
    return code;
}

// Ends the process with exit code 99 and waits up to 10 seconds for it to be gone.
void Game::Kill() {
    TerminateProcess(processInfo_.hProcess, 99);
    WaitForSingleObject(processInfo_.hProcess, 10000);
}

std::string Game::Title() const { return WindowText(window_); }

std::string Game::StatusText() const {
    HWND status = FindWindowExA(window_, nullptr, "msctls_statusbar32", nullptr);
    if (!status) return "<no status bar>";
    return WindowText(status);
}

RECT Game::WindowRect() const {
    RECT rect{};
    GetWindowRect(window_, &rect);
    return rect;
}

void Game::Type(const std::string& text) const {
    for (char c : text) Char(c);
}

// Sent with a 10 second timeout, so the call returns once the window has handled the character or
// the time has run out. The lParam of 1 is a repeat count of one.
void Game::Char(char c) const {
    DWORD_PTR result;
    SendMessageTimeoutA(window_, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1, SMTO_NORMAL, 10000, &result);
}

// Sends the key down and then the key up, each waiting for the window to handle it, the same way
// as Char.
void Game::Key(int virtualKey) const {
    DWORD_PTR result;
    SendMessageTimeoutA(window_, WM_KEYDOWN, WPARAM(virtualKey), KeyParam(virtualKey, false), SMTO_NORMAL, 10000,
                        &result);
    SendMessageTimeoutA(window_, WM_KEYUP, WPARAM(virtualKey), KeyParam(virtualKey, true), SMTO_NORMAL, 10000,
                        &result);
}

// Posts the same pair as Key but returns at once, so the caller does not wait even when handling
// the key runs a modal loop in the game.
void Game::PostKey(int virtualKey) const {
    PostMessageA(window_, WM_KEYDOWN, WPARAM(virtualKey), KeyParam(virtualKey, false));
    PostMessageA(window_, WM_KEYUP, WPARAM(virtualKey), KeyParam(virtualKey, true));
}

// Posted with a zero high word and no control handle, the same form a menu selection takes.
void Game::Command(int id) const { PostMessageA(window_, WM_COMMAND, WPARAM(id), 0); }

void Game::Close() const { PostMessageA(window_, WM_CLOSE, 0, 0); }

// Moves the real pointer to client point (x, y) of the main window, then sends WM_MOUSEMOVE to
// whichever window of the game lies under that point, in that window's own client coordinates.
// Nothing is sent if the point falls on some other window.
void Game::HoverAt(int x, int y) const {
    POINT point{x, y};
    ClientToScreen(window_, &point);
    // Under Wine a warp of the pointer reaches the display asynchronously, and the
    // display's late report of an earlier warp can move the pointer back for a moment.
    // Warp until the pointer has stayed put for a while.
    for (int attempt = 0; attempt < 20; ++attempt) {
        SetCursorPos(point.x, point.y);
        bool steady = true;
        for (int check = 0; check < 4 && steady; ++check) {
            Sleep(25);
            POINT now{};
            steady = GetCursorPos(&now) && now.x == point.x && now.y == point.y;
        }
        if (steady) break;
    }
    // The move goes to whichever of the program's windows is under the pointer,
    // as a real one would: over the status bar, the status bar gets it.
    HWND under = WindowFromPoint(point);
    if (under != window_ && !IsChild(window_, under)) return;
    POINT local = point;
    ScreenToClient(under, &local);
    DWORD_PTR result;
    SendMessageTimeoutA(under, WM_MOUSEMOVE, 0, MAKELPARAM(local.x, local.y), SMTO_NORMAL, 10000, &result);
}

// Copies the main window's client area from the screen, so any window lying over it appears in the
// picture. When the client area is empty the picture keeps that size and no pixels.
Picture Game::Capture() const {
    Picture picture;
    RECT client{};
    GetClientRect(window_, &client);
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    picture.width = client.right;
    picture.height = client.bottom;
    if (picture.width <= 0 || picture.height <= 0) return picture;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = TopDown32BitInfo(picture.width, picture.height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    auto* pixel = static_cast<const DWORD*>(bits);
    picture.pixels.resize(size_t(picture.width) * picture.height);
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = RGB((pixel[i] >> 16) & 0xff, (pixel[i] >> 8) & 0xff, pixel[i] & 0xff);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

// Captures every 100 ms until two captures in a row are identical and returns that one. After 30
// attempts, about 3 seconds, it returns the last capture, whether or not the screen has stopped
// changing.
Picture Game::SettledCapture() const {
    Picture last = Capture();
    for (int waited = 0; waited < 3000; waited += 100) {
        Sleep(100);
        Picture next = Capture();
        if (next.width == last.width && next.height == last.height && next.pixels == last.pixels) return next;
        last = std::move(next);
    }
    return last;
}

// Each poll takes a fresh capture; cond is asked only once the client area is at least
// PictureWidth x PictureHeight. On a timeout the failure shows the size if it was too small,
// otherwise seen's report or the board read as text.
bool Game::WaitForPicture(const std::string& what, const std::function<bool(const Picture&)>& cond,
                          const std::function<std::string(const Picture&)>& seen, int timeoutMs) const {
    Picture last;
    return WaitUntil(
        what,
        [&] {
            last = Capture();
            return last.width >= PictureWidth && last.height >= PictureHeight && cond(last);
        },
        [&] {
            if (last.width < PictureWidth || last.height < PictureHeight)
                return "a client area of " + std::to_string(last.width) + " x " + std::to_string(last.height);
            return seen ? seen(last) : BoardText(last);
        },
        timeoutMs);
}

// Waits until the game clock reads at least the given number of seconds, not exactly that number;
// ReadClock's -1 for an unreadable clock never satisfies it.
bool Game::WaitForGameClock(int seconds, const std::function<std::string(const Picture&)>& seen) const {
    return WaitForPicture(
        "the game clock to reach " + std::to_string(seconds) + " s",
        [&](const Picture& p) { return ReadClock(p, false) >= seconds; },
        seen ? seen : [&](const Picture& p) { return "the clock reads " + std::to_string(ReadClock(p, false)); });
}

bool Game::WaitForTitle(const std::string& title, int timeoutMs) const {
    return WaitUntil("the title \"" + title + "\"", [&] { return Title() == title; },
                     [&] { return "\"" + Title() + "\""; }, timeoutMs);
}

bool Game::WaitForStatus(const std::string& text, int timeoutMs) const {
    return WaitUntil("the status text \"" + text + "\"", [&] { return StatusText() == text; },
                     [&] { return "\"" + StatusText() + "\""; }, timeoutMs);
}

// Loads the three bitmaps once from the executable, opened only as a data file so none of its code
// runs. Success is remembered in artworkLoaded_; after a failure each later call tries again and
// records another failure.
bool Game::LoadArtwork() const {
    if (artworkLoaded_) return true;
    HMODULE module = LoadLibraryExW(Wide(sandbox_.ExePath()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) {
        ADD_FAILURE() << "Cannot read the resources of " << sandbox_.ExePath();
        return false;
    }
    bool ok = LoadBitmapPixels(module, RESOURCE_NAME(BITMAP_LETTERS), LettersWidth,
                               SquareSize * LetterBands, letters_) &&
              LoadBitmapPixels(module, RESOURCE_NAME(BITMAP_LETTER_BAR), LetterBarWidth,
                               EntryHeight, letterBar_) &&
              LoadBitmapPixels(module, RESOURCE_NAME(BITMAP_POINTER), MarkerSize,
                               MarkerSize * PointerFrames, pointer_);
    FreeLibrary(module);
    if (!ok) ADD_FAILURE() << "Cannot load the bitmaps Letters and LetterBar from the program";
    artworkLoaded_ = ok;
    return ok;
}

// Identifies the letter tile at board position (column, row) by comparing its inner pixels,
// without the one-pixel border, with every tile of every band in the Letters bitmap and keeping
// the closest. Only the tile column decides the letter: column 0 is '@', EmptySquareColumn is '.',
// and any other column c is 'A' + c - 1, so column 3 gives 'C'.
char Game::BoardLetter(const Picture& picture, int column, int row) const {
    if (!LoadArtwork() || picture.width < PictureWidth) return '?';
    POINT at = BoardSquare(column, row);
    long best = -1;
    int bestColumn = -1;
    for (int band = 0; band < LetterBands; ++band)
        for (int tile = 0; tile < LetterColumns; ++tile) {
            long distance = 0;
            for (int dy = 1; dy < SquareSize - 1; ++dy)
                for (int dx = 1; dx < SquareSize - 1; ++dx)
                    distance += ChannelDistance(
                        picture.At(at.x + dx, at.y + dy),
                        letters_[size_t(band * SquareSize + dy) * LettersWidth + tile * SquareSize + dx]);
            if (best < 0 || distance < best) {
                best = distance;
                bestColumn = tile;
            }
        }
    // A best distance over this bound means that no tile looks like the square, and '?' is
    // returned.
    if (best > 32L * 32 * 3 * 40) return '?';
    if (bestColumn == 0) return '@';
    if (bestColumn == EmptySquareColumn) return '.';
    return char('A' + bestColumn - 1);
}

char Game::EntryLetter(const Picture& picture, int i, int length) const {
    if (!LoadArtwork() || picture.width < PictureWidth) return '?';
    // The entry squares are placed according to length, so the same index i lies at different x
    // positions for different word lengths.
    int x = EntrySquareX(i, length);
    long best = -1;
    char bestLetter = '?';
    // The cursor box covers the square's outer rows and columns; compare inside it.
    for (int tile = 0; tile < LetterBarTiles; ++tile) {
        long distance = 0;
        for (int dy = CursorTopY - EntryOriginY + 1; dy < CursorBottomY - EntryOriginY; ++dy)
            for (int dx = 1; dx < SquareSize - 1; ++dx)
                distance += ChannelDistance(picture.At(x + dx, EntryOriginY + dy),
                                            letterBar_[size_t(dy) * LetterBarWidth + tile * SquareSize + dx]);
        if (best < 0 || distance < best) {
            best = distance;
            bestLetter = tile == 0 ? '@' : char('A' + tile - 1);
        }
    }
    // While paused the square shows the board's dark empty square at the cursor's top.
    long empty = 0;
    // The empty square is compared over the full inner square starting at CursorTopY, so its
    // distance is on the same scale as the letter comparison.
    for (int dy = 1; dy < SquareSize - 1; ++dy)
        for (int dx = 1; dx < SquareSize - 1; ++dx)
            empty += ChannelDistance(picture.At(x + dx, CursorTopY + dy),
                                     letters_[size_t(dy) * LettersWidth + EmptySquareColumn * SquareSize + dx]);
    long emptyScaled = empty;  // 32 x 32 pixels against 32 x 32 above
    if (emptyScaled < best) {
        best = emptyScaled;
        bestLetter = '.';
    }
    if (best > 32L * 32 * 3 * 40) return '?';
    return bestLetter;
}

std::string Game::EntryText(const Picture& picture, int length) const {
    std::string text;
    for (int i = 0; i < length; ++i) text += EntryLetter(picture, i, length);
    return text;
}

// Returns the index of the pointer animation frame that best matches the MarkerSize square at (x,
// y), or -1 when even the best frame is too far off or the artwork cannot be loaded.
int Game::MarkerFrame(const Picture& picture, int x, int y) const {
    if (!LoadArtwork() || picture.width < PictureWidth) return -1;
    long best = -1;
    int bestFrame = -1;
    for (int frame = 0; frame < PointerFrames; ++frame) {
        long distance = 0;
        for (int dy = 0; dy < MarkerSize; ++dy)
            for (int dx = 0; dx < MarkerSize; ++dx)
                distance += ChannelDistance(picture.At(x + dx, y + dy),
                                            pointer_[size_t(frame * MarkerSize + dy) * MarkerSize + dx]);
        if (best < 0 || distance < best) {
            best = distance;
            bestFrame = frame;
        }
    }
    return best > 32L * 32 * 3 * 40 ? -1 : bestFrame;
}

// Checks for the red cursor box round entry square i by sampling the pixels of its top and bottom
// rows and its left and right columns. At least 90% must be strong red, e.g. 36 of 40 samples if
// each edge had 10.
bool Game::CursorAt(const Picture& picture, int i, int length) const {
    if (picture.width < PictureWidth) return false;
    int x = EntrySquareX(i, length);
    auto red = [&](int px, int py) {
        COLORREF c = picture.At(px, py);
        return GetRValue(c) >= 200 && GetGValue(c) <= 70 && GetBValue(c) <= 70;
    };
    int hits = 0, total = 0;
    for (int d = 0; d < SquareSize; ++d) {
        hits += red(x + d, CursorTopY) + red(x + d, CursorBottomY) + red(x, CursorTopY + d) +
                red(x + SquareSize - 1, CursorTopY + d);
        total += 4;
    }
    return hits * 10 >= total * 9;
}

// Crops the lit pixels of one clock face and finds the first number of seconds from 0 to
// maxSeconds whose drawn mask is identical. The result is -1 when nothing is lit, the picture is
// too small or no mask matches.
int Game::ReadClock(const Picture& picture, bool wordClock, int maxSeconds) const {
    if (picture.width < PictureWidth) return -1;
    const auto& masks = ClockMasks(maxSeconds);
    // The lower half of the clock face, below its caption.
    int left = wordClock ? WordClockFaceX : GameClockFaceX, top = ClockTextTop - 2;
    // The search region is ClockFaceWidth wide and 24 rows tall, starting 2 rows above
    // ClockTextTop on the chosen face.
    LitMask shown = CropLit([&](int x, int y) { return FullyLit(picture.At(left + x, top + y)); },
                            ClockFaceWidth, 24);
    if (shown.lit.empty()) return -1;
    for (int seconds = 0; seconds <= maxSeconds; ++seconds)
        if (masks[size_t(seconds)] == shown) return seconds;
    return -1;
}

// Reads the board as 8 lines of 15 letters each, every line ending in a newline, for use in
// failure messages.
std::string Game::BoardText(const Picture& picture) const {
    std::string text;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 15; ++column) text += BoardLetter(picture, column, row);
        text += '\n';
    }
    return text;
}

// Returns the visible top-level windows of the game that have the standard dialog class, message
// boxes included.
std::vector<HWND> Game::Dialogs() const { return TopLevelWindows(ProcessId(), "#32770", true); }

// Returns the first visible dialog whose title matches exactly, or nullptr after a timeout, which
// WaitUntil has already recorded as a failure.
HWND Game::WaitForDialog(const std::string& caption, int timeoutMs) const {
    HWND found = nullptr;
    WaitUntil(
        "a dialog titled \"" + caption + "\"",
        [&] {
            for (HWND dialog : Dialogs())
                if (WindowText(dialog) == caption) {
                    found = dialog;
                    return true;
                }
            return false;
        },
        [&] {
            std::string seen = "dialogs:";
            for (HWND dialog : Dialogs()) seen += " \"" + WindowText(dialog) + "\"";
            return seen + "; title \"" + Title() + "\"";
        },
        timeoutMs);
    return found;
}

HWND Game::WaitForHelpViewer(int timeoutMs) const {
    HWND found = nullptr;
    WaitUntil(
        "the help viewer",
        [&] {
            // Walks all top-level windows in z-order and takes the topmost visible window of the
            // game that is neither the main window nor a dialog.
            for (HWND candidate = GetTopWindow(nullptr); candidate; candidate = GetWindow(candidate, GW_HWNDNEXT)) {
                DWORD process = 0;
                GetWindowThreadProcessId(candidate, &process);
                if (process == ProcessId() && candidate != window_ && IsWindowVisible(candidate) &&
                    ClassName(candidate) != "#32770") {
                    found = candidate;
                    return true;
                }
            }
            return false;
        },
        nullptr, timeoutMs);
    return found;
}

bool Game::WaitForNoDialog(int timeoutMs) const {
    return WaitUntil("every dialog to close", [&] { return Dialogs().empty(); },
                     [&] {
                         std::string seen;
                         for (HWND dialog : Dialogs()) seen += " \"" + WindowText(dialog) + "\"";
                         return seen;
                     },
                     timeoutMs);
}

// --- Dialog helpers --------------------------------------------------------

std::string WindowText(HWND window) {
    // Reads a window's text through messages with a 10 second timeout, so a hung window gives "<no
    // answer>" and a null handle gives an empty string.
    if (!window) return "";
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 10000, &length)) return "<no answer>";
    // One extra byte holds the terminator that WM_GETTEXT writes; the string is then cut to the
    // number of characters actually copied, and never longer than the length first reported.
    std::string text(size_t(length) + 1, '\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, WPARAM(text.size()), reinterpret_cast<LPARAM>(&text[0]),
                             SMTO_NORMAL, 10000, &copied))
        return "<no answer>";
    text.resize(std::min<size_t>(copied, length));
    return text;
}

std::string ClassName(HWND window) {
    char name[128] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// An unknown control id gives a null handle, which WindowText turns into an empty string.
std::string ControlText(HWND dialog, int id) { return WindowText(GetDlgItem(dialog, id)); }

// Takes the text control by its fixed id when the box has one; otherwise it joins the text of
// every Static child, in child order and without separators.
std::string MessageBoxText(HWND box) {
    HWND text = GetDlgItem(box, 0xFFFF);
    if (text) return WindowText(text);
    std::string all;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (ClassName(child) == "Static") all += WindowText(child);
    return all;
}

// Posted, so the click is queued and this call returns before the button's action runs, even when
// that action opens another modal window.
void ClickButton(HWND dialog, int id) { PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

// Sends the key to the control that has the focus in the dialog's thread when that control is the
// dialog itself or one of its children; otherwise the dialog gets it.
void PostDialogKey(HWND dialog, int virtualKey) {
    // A key goes to the control that has the focus, as a real key press would.
    HWND target = dialog;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) && info.hwndFocus &&
        (info.hwndFocus == dialog || IsChild(dialog, info.hwndFocus)))
        target = info.hwndFocus;
    PostKeyTo(target, virtualKey);
}

void PostKeyTo(HWND window, int virtualKey) {
    PostMessageA(window, WM_KEYDOWN, WPARAM(virtualKey), KeyParam(virtualKey, false));
    PostMessageA(window, WM_KEYUP, WPARAM(virtualKey), KeyParam(virtualKey, true));
}

// Posts the close command that a window's system menu uses, so the dialog handles it as its own
// cancel.
void CloseBox(HWND dialog) { PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }

// If the send times out, result keeps its 0 and the control reads as unchecked.
bool IsChecked(HWND dialog, int id) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0, SMTO_NORMAL, 10000, &result);
    return result == BST_CHECKED;
}

bool IsEnabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }

// Posts every byte as its own WM_CHAR, with a repeat count of one, and does not wait for the
// control to handle any of them.
void TypeInto(HWND control, const std::string& text) {
    for (char c : text) PostMessageA(control, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
}

// Splits text at LF and drops one CR from the end of each line, so "a\r\nb" gives "a" and "b". A
// final newline adds no empty line, while "a\n\nb" gives an empty middle line, and empty text
// gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace ui
