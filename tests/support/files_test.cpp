/*
 * Implements FilesTest, which moves each test into a randomly named temporary directory with data/
 * below it, builds the data paths there and empties the message recording. TearDown moves back out
 * and deletes the directory. The helpers read and write files relative to that directory.
 * UnreadableFile makes a file unreadable while it lives: on Windows by holding an unshared handle,
 * elsewhere through the file's mode and, under root, through ownership and effective identity. Its
 * constructor confirms that reading fails, and its destructor undoes these changes.
 */
#include "tests/support/files_test.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/dictionary_append.h"
#include "files/text_viewer.h"

namespace fs = std::filesystem;

void FilesTest::SetUp() {
    // Saved so that TearDown can leave the temporary directory before deleting it.
    previousDirectory = fs::current_path();
    std::random_device random;
    workingDirectory = fs::temp_directory_path() /
                       ("tarnwick-files-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(workingDirectory / "data");
    fs::current_path(workingDirectory);
    // The working directory as the platform reports it, without a trailing separator.
    workingDirectory = fs::current_path();

    ResetRecordedMessages();
    FreeDictionary();
    addedWordCount = 0;
    logGameCount = 0;
    BuildDataPaths();
    ASSERT_TRUE(RecordedMessages.boxes.empty());
}

void FilesTest::TearDown() {
    FreeDictionary();
    addedWordCount = 0;
    fs::current_path(previousDirectory);
    std::error_code ignored;
    fs::remove_all(workingDirectory, ignored);
}

void FilesTest::EnterDirectoryOfLength(size_t length) {
    fs::path path = workingDirectory;
    while (path.string().size() < length) {
        // room leaves one character for the separator before the next part.
        const size_t room = length - path.string().size() - 1;
        size_t part = room < 100 ? room : 100;
        // With 102 characters to go, room is 101. A part of 100 would leave one character, which
        // cannot hold both a separator and a name, so 50 is taken instead.
        if (room > 100 && room - 100 < 2) part = 50;
        // room is 0 when exactly one character is left, which no part can fill; the ASSERT then
        // returns.
        ASSERT_GT(part, 0u);
        path /= std::string(part, 'd');
    }
    ASSERT_EQ(path.string().size(), length);
    fs::create_directories(path);
    fs::current_path(path);
}

void FilesTest::WriteBytes(const std::string& name, const std::string& bytes) {
    // trunc replaces any existing file completely, so no old bytes remain past the new end.
    std::ofstream out(fs::path(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << name;
}

std::string FilesTest::ReadBytes(const std::string& name) {
    // A missing file yields an empty string.
    std::ifstream in(fs::path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FilesTest::Exists(const std::string& name) {
    return fs::exists(fs::path(name));
}

void FilesTest::WriteDictionaries(const std::map<int32_t, std::string>& words) {
    for (int32_t length = 3; length <= 8; ++length) {
        const auto found = words.find(length);
        // Lengths absent from the map get empty files, so all six dictionary files exist.
        WriteBytes("data/dic" + std::to_string(length) + ".dat",
                   found != words.end() ? found->second : std::string());
    }
}

std::vector<std::string> FilesTest::MessageTexts() {
    std::vector<std::string> texts;
    for (const RecordedMessageBox& box : RecordedMessages.boxes) {
        texts.push_back(box.text);
    }
    return texts;
}

namespace {

#ifndef _WIN32
// The traditional unprivileged user and group.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
#endif

bool OpensForReading(const std::string& name) {
    FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

}  // namespace

UnreadableFile::UnreadableFile(const std::string& fileName) : name(fileName) {
#ifdef _WIN32
    // Share mode 0 refuses every other open, including the test's own reads, while this handle
    // stays open.
    HANDLE held = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        why = "the file could not be held open";
        return;
    }
    handle = held;
#else
    // 0200 leaves only the owner's write bit, so even the owner cannot read the file.
    if (chmod(name.c_str(), 0200) != 0) {
        why = "its mode could not be changed";
        return;
    }
    if (geteuid() == 0) {
        const std::string folder = fs::path(name).parent_path().string();
        // The group is changed before the user, because once the effective user is no longer root
        // the process cannot change its effective group.
        if (chown(name.c_str(), Nobody, NoGroup) != 0 ||
            chown(folder.empty() ? "." : folder.c_str(), Nobody, NoGroup) != 0 ||
            setegid(NoGroup) != 0) {
            why = "running as root, and the file could not be handed to another user";
            return;
        }
        if (seteuid(Nobody) != 0) {
            // Undoes the group change, so a constructor that gives up leaves the process fully
            // root.
            setegid(0);
            why = "running as root, and the process could not take on another user";
            return;
        }
        droppedIdentity = true;
    }
#endif
    // why stays empty, and active() returns true, only when this real attempt to open the file
    // fails.
    if (OpensForReading(name)) {
        why = "the file can still be read";
    }
}

UnreadableFile::~UnreadableFile() {
#ifdef _WIN32
    if (handle != nullptr) {
        CloseHandle(static_cast<HANDLE>(handle));
    }
#else
    if (droppedIdentity) {
        // User first, then group: the group can be set back only once the effective user is root
        // again.
        if (seteuid(0) != 0 || setegid(0) != 0) {
            ADD_FAILURE() << "could not return to root";
        }
    }
    // Runs even when the constructor stopped early, and puts back a readable mode so the test and
    // TearDown can read and delete the file.
    chmod(name.c_str(), 0644);
#endif
}
