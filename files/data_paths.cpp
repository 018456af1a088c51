// Full paths of the data files, and the fatal report of a missing dictionary file.

#include "files/data_paths.h"

#include <cstring>
#include <string>

#include "files/answer_list.h"
#include "files/platform.h"
#include "files/product.h"

DataPathsRecord DataPaths;
int32_t fatalError = 0;

namespace {

// The longest path must fit its buffer with its terminator; nothing is ever cut.
constexpr size_t LongestPath = DataPathSize - 1;

std::string DataName(const char* name) {
    return std::string("data") + PlatformPathSeparator + name;
}

std::string DictionaryName(int32_t length) {
    return DataName(("dic" + std::to_string(length) + ".dat").c_str());
}

void Store(char* field, const std::string& path) {
    std::memcpy(field, path.c_str(), path.size() + 1);
}

std::string BaseFor(const std::string& directory) {
    if (!directory.empty() && directory.back() == PlatformPathSeparator) {
        return directory;
    }
    return directory + PlatformPathSeparator;
}

// Each data file but the word lists, and the field of DataPaths that holds its path.
const struct {
    char (DataPathsRecord::*field)[DataPathSize];
    const char* name;
} DataFiles[] = {
    {&DataPathsRecord::helpFile, HelpFileName},
    {&DataPathsRecord::settingsFile, SettingsFileName},
    {&DataPathsRecord::gameLogFile, GameLogFileName},
    {&DataPathsRecord::quickPlayFile, QuickPlayFileName},
    {&DataPathsRecord::answerListFile, AnswerListFileName},
    {&DataPathsRecord::statisticsFile, StatisticsFileName},
    {&DataPathsRecord::gameInProgressFile, GameInProgressFileName},
};

// True when every data path built on directory fits its buffer (the word lists'
// names are all as long).
bool PathsFit(const std::string& directory) {
    const std::string base = BaseFor(directory);
    if (base.size() + DictionaryName(3).size() > LongestPath) {
        return false;
    }
    for (const auto& file : DataFiles) {
        if (base.size() + DataName(file.name).size() > LongestPath) {
            return false;
        }
    }
    return true;
}

void ReportTooLong(const std::string& directory) {
    const std::string text = "Error - The " TARNWICK_NAME " directory path is too long:\n" + directory +
                             "\nPlease move " TARNWICK_NAME " to a folder with a shorter path.";
    PlatformMessageBox(text.c_str(), TARNWICK_NAME, MsgOk | MsgIconExclamation);
}

// The working directory as the platform gives it: empty after its message when it
// cannot be had; false after its message when its paths would not fit.
bool WorkingDirectory(std::string* directory) {
    directory->clear();
    char buffer[DataPathSize] = {};
    const uint32_t length = PlatformGetCurrentDirectory(buffer, LongestPath);
    if (length == 0) {
        PlatformMessageBox("Error - Cannot locate " TARNWICK_NAME " directory.", TARNWICK_NAME,
                           MsgOk | MsgIconExclamation);
        return true;
    }
    if (length >= LongestPath) {
        // Fetched whole only to name it in the message.
        std::string whole(length, '\0');
        const uint32_t got = PlatformGetCurrentDirectory(&whole[0], length);
        whole.resize(got > 0 && got < length ? got : 0);
        ReportTooLong(whole);
        return false;
    }
    directory->assign(buffer, length);
    if (!PathsFit(*directory)) {
        ReportTooLong(*directory);
        directory->clear();
        return false;
    }
    return true;
}

}  // namespace

bool BuildDataPaths() {
    std::memset(&DataPaths, 0, sizeof DataPaths);
    std::string directory;
    if (!WorkingDirectory(&directory)) {
        return false;
    }
    const std::string base = BaseFor(directory);
    Store(DataPaths.baseDirectory, base);
    for (const auto& file : DataFiles) {
        Store(DataPaths.*file.field, base + DataName(file.name));
    }
    for (int32_t length = 3; length <= 8; ++length) {
        Store(DataPaths.dictionaryFile[length], base + DictionaryName(length));
    }
    return true;
}

void ReportMissingFiles() {
    PlatformMessageBox("PROGRAM CANNOT PROCEED.\n\nSome files appear to be missing.\n"
                       "Please download a new copy of " TARNWICK_NAME "\nfrom: " TARNWICK_WEB_ADDRESS,
                       TARNWICK_NAME, MsgOk | MsgIconStop);
    fatalError = 1;
}
