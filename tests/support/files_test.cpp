#include "tests/support/files_test.h"

#include <fstream>
#include <iterator>
#include <random>

#include "core/game_state.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/dictionary_append.h"
#include "files/text_viewer.h"

namespace fs = std::filesystem;

void FilesTest::SetUp() {
    previousDirectory = fs::current_path();
    std::random_device random;
    workingDirectory = fs::temp_directory_path() /
                       ("tarnwick-files-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(workingDirectory / "data");
    fs::current_path(workingDirectory);
    // The working directory as the platform reports it, without a trailing separator.
    workingDirectory = fs::current_path();

    ResetRecordedMessages();
    fatalError = 0;
    FreeDictionary();
    addedWordCount = 0;
    logGameCount = 0;
    GameState = GameStateRecord{};
    Settings = SettingsRecord{};
    BuildDataPaths();
    ASSERT_TRUE(RecordedMessages.boxes.empty());
}

void FilesTest::TearDown() {
    FreeDictionary();
    addedWordCount = 0;
    fatalError = 0;
    fs::current_path(previousDirectory);
    std::error_code ignored;
    fs::remove_all(workingDirectory, ignored);
}

void FilesTest::WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream out(fs::path(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << name;
}

std::string FilesTest::ReadBytes(const std::string& name) {
    std::ifstream in(fs::path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FilesTest::Exists(const std::string& name) {
    return fs::exists(fs::path(name));
}

void FilesTest::WriteDictionaries(const std::map<int32_t, std::string>& words) {
    for (int32_t length = 3; length <= 8; ++length) {
        const auto found = words.find(length);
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
