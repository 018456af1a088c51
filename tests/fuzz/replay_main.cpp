// Runs a fuzz target once over every file of the folders (or the files) it is given,
// without libFuzzer: the test command uses it to replay the committed corpus and
// every crash reproducer. A folder that does not exist is skipped; finding no input
// at all is a failure, since it would prove nothing.

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool IsRegularFile(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The regular files directly inside folder, in name order so that runs repeat.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> files;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return files;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string path = folder + "/" + entry->d_name;
        if (entry->d_name[0] != '.' && IsRegularFile(path)) {
            files.push_back(path);
        }
    }
    closedir(dir);
    std::sort(files.begin(), files.end());
    return files;
}

bool ReadInput(const std::string& path, std::vector<uint8_t>* bytes) {
    FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        return false;
    }
    bytes->clear();
    uint8_t block[4096];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0) {
        bytes->insert(bytes->end(), block, block + got);
    }
    const bool ok = std::ferror(in) == 0;
    std::fclose(in);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    int32_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::vector<std::string> inputs =
            IsRegularFile(argument) ? std::vector<std::string>{argument} : FilesIn(argument);
        for (const std::string& path : inputs) {
            std::vector<uint8_t> bytes;
            if (!ReadInput(path, &bytes)) {
                std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
                return 1;
            }
            // A block of exactly the input's size, as libFuzzer gives, so that the
            // sanitizer sees a read past its end.
            std::unique_ptr<uint8_t[]> data(new uint8_t[bytes.size()]);
            if (!bytes.empty()) {
                std::memcpy(data.get(), bytes.data(), bytes.size());
            }
            std::fprintf(stderr, "replay: %s\n", path.c_str());
            LLVMFuzzerTestOneInput(data.get(), bytes.size());
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", static_cast<int>(replayed));
    return replayed > 0 ? 0 : 1;
}
