// Start-up time of Tarnwick.exe against a bare window of the same size, measured
// side by side in one run: each program is started, timed until its window is
// visible and the program waits for input (its start-up work done, the first
// paint handled), then ended. The runs alternate so that both see the same machine.
//
//   startup_bench <program folder> <bare_window.exe> [runs] [other program folder]
// With another program folder (an older build, say), its Tarnwick.exe is timed in the
// same rounds, so that the two builds are compared on the same machine.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD processId;
    const char* className;
    HWND found;
};

BOOL CALLBACK FindProgramWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    if (owner == search->processId && IsWindowVisible(window) && std::string(name) == search->className) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// One start: seconds until the window is ready, or a negative value on failure.
double TimeStart(const std::string& exe, const std::string& folder, const char* className, bool needsStatusBar) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + exe + "\"";
    LARGE_INTEGER begin, end;
    QueryPerformanceCounter(&begin);
    if (!CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process)) {
        std::fprintf(stderr, "cannot start %s (%lu)\n", exe.c_str(), GetLastError());
        return -1;
    }
    double elapsed = -1;
    for (int i = 0; i < 30000; ++i) {
        Search search{process.dwProcessId, className, nullptr};
        EnumWindows(FindProgramWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found && (!needsStatusBar || FindWindowExA(search.found, nullptr, "msctls_statusbar32", nullptr)) &&
            WaitForInputIdle(process.hProcess, 30000) == 0) {
            QueryPerformanceCounter(&end);
            elapsed = Seconds(begin, end);
            // A start that ends on a message box (a file missing or damaged) is no
            // start a player makes: timing it would time the box.
            Search box{process.dwProcessId, "#32770", nullptr};
            EnumWindows(FindProgramWindow, reinterpret_cast<LPARAM>(&box));
            if (box.found != nullptr) {
                char text[512] = "";
                GetDlgItemTextA(box.found, 0xFFFF, text, sizeof text);
                std::fprintf(stderr, "%s showed a message as it started: %s\n", exe.c_str(), text);
                elapsed = -1;
            }
            break;
        }
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) break;
        Sleep(1);
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    if (elapsed < 0) std::fprintf(stderr, "%s did not become ready\n", exe.c_str());
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool Copy(const std::string& from, const std::string& to) { return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0; }

// A private copy of a program's folder with every file it ships, so that its settings
// and log stay ours and it starts as a player's copy does (a missing file would time
// a message box instead).
bool CopyProgram(const std::string& dist, const std::string& folder) {
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "\\data").c_str(), nullptr);
    bool copied = Copy(dist + "\\Tarnwick.exe", folder + "\\Tarnwick.exe");
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((dist + "\\data\\*").c_str(), &found);
    int files = 0;
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            copied &= Copy(dist + "\\data\\" + found.cFileName, folder + "\\data\\" + found.cFileName);
            ++files;
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    if (!copied || files == 0) std::fprintf(stderr, "cannot copy the program from %s\n", dist.c_str());
    return copied && files > 0;
}

// The goals: at most 1.30 times a bare window, and under 50 ms more than one.
constexpr double RatioGoal = 1.30;
constexpr double OverheadGoal = 0.050;

const char* Verdict(bool within) { return within ? "within goal" : "OVER GOAL"; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench <program folder> <bare_window.exe> [runs] [other program folder]\n");
        return 2;
    }
    std::string dist = argv[1], bare = argv[2];
    int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    std::string otherDist = argc > 4 ? argv[4] : "";

    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + "tarnwick-startup-bench";
    std::string otherFolder = std::string(temp) + "tarnwick-startup-bench-other";
    if (!CopyProgram(dist, folder) || (!otherDist.empty() && !CopyProgram(otherDist, otherFolder))) return 1;
    std::string tarnwick = folder + "\\Tarnwick.exe";
    std::string other = otherFolder + "\\Tarnwick.exe";

    // One start of each first: the settings file and the log are created, and the
    // files are in the cache for every timed run.
    if (TimeStart(tarnwick, folder, "ProgName", true) < 0 || TimeStart(bare, folder, "BareWindow", false) < 0) return 1;
    if (!otherDist.empty() && TimeStart(other, otherFolder, "ProgName", true) < 0) return 1;

    std::vector<double> tarnwickTimes, bareTimes, otherTimes;
    for (int i = 0; i < runs; ++i) {
        double t = TimeStart(tarnwick, folder, "ProgName", true);
        double b = TimeStart(bare, folder, "BareWindow", false);
        if (t < 0 || b < 0) return 1;
        tarnwickTimes.push_back(t);
        bareTimes.push_back(b);
        if (!otherDist.empty()) {
            double o = TimeStart(other, otherFolder, "ProgName", true);
            if (o < 0) return 1;
            otherTimes.push_back(o);
        }
    }

    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    GetFileAttributesExA(tarnwick.c_str(), GetFileExInfoStandard, &attributes);
    double tarnwickMedian = Median(tarnwickTimes), bareMedian = Median(bareTimes);
    double ratio = tarnwickMedian / bareMedian, overhead = tarnwickMedian - bareMedian;
    std::printf("runs each:          %d (alternating)\n", runs);
    std::printf("Tarnwick.exe:       median %.1f ms, best %.1f ms\n", tarnwickMedian * 1000,
                *std::min_element(tarnwickTimes.begin(), tarnwickTimes.end()) * 1000);
    std::printf("bare window:        median %.1f ms, best %.1f ms\n", bareMedian * 1000,
                *std::min_element(bareTimes.begin(), bareTimes.end()) * 1000);
    std::printf("ratio:              %.2f (goal at most %.2f): %s\n", ratio, RatioGoal, Verdict(ratio <= RatioGoal));
    std::printf("overhead:           %.1f ms over the bare window (goal under %.0f ms): %s\n", overhead * 1000,
                OverheadGoal * 1000, Verdict(overhead < OverheadGoal));
    std::printf("Tarnwick.exe size:  %lu bytes\n", attributes.nFileSizeLow);
    if (!otherDist.empty()) {
        double otherMedian = Median(otherTimes);
        std::printf("other Tarnwick.exe: median %.1f ms, best %.1f ms, ratio %.2f, overhead %.1f ms (%s)\n",
                    otherMedian * 1000, *std::min_element(otherTimes.begin(), otherTimes.end()) * 1000,
                    otherMedian / bareMedian, (otherMedian - bareMedian) * 1000, otherDist.c_str());
    }
    return 0;
}
