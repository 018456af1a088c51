// A fixture for the file layer's tests: each test runs in its own fresh working
// directory holding an empty data/ folder, with the data paths built for it and
// the message recording emptied.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/recording_messages.h"

// Makes an existing file unreadable to this process until the guard goes, the way
// a player meets it. On Windows another handle holds the file open without sharing
// (another program using it). Elsewhere the file's mode becomes 0200; when the tests
// run as root, which reads whatever the mode, the file and its folder are handed to
// an unprivileged user and the process takes on that user's identity meanwhile.
class UnreadableFile {
public:
    explicit UnreadableFile(const std::string& name);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // True when the file really cannot be opened for reading now; otherwise why not.
    bool active() const { return why.empty(); }
    const std::string& reason() const { return why; }

private:
    std::string name;
    std::string why;
#ifdef _WIN32
    void* handle = nullptr;
#else
    bool droppedIdentity = false;
#endif
};

// The fatal message of a dictionary file that cannot be opened, word for word.
constexpr char MissingFilesMessage[] =
    "PROGRAM CANNOT PROCEED.\n\nSome files appear to be missing.\n"
    "Please download a new copy of Tarnwick\nfrom: http://tarnwick.example/";

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Files named relative to the working directory, with '/' between names.
    static void WriteBytes(const std::string& name, const std::string& bytes);
    static std::string ReadBytes(const std::string& name);
    static bool Exists(const std::string& name);

    // data/dic3.dat .. dic8.dat: the given bytes for the lengths named, empty files
    // for the others.
    static void WriteDictionaries(const std::map<int32_t, std::string>& words);

    // A directory below the working directory whose full name has exactly length
    // characters; the test moves into it.
    void EnterDirectoryOfLength(size_t length);

    // The texts of the message boxes shown so far.
    static std::vector<std::string> MessageTexts();

    std::filesystem::path workingDirectory;

private:
    std::filesystem::path previousDirectory;
};
