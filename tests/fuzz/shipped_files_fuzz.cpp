// A new release's word list over a kept one. The input's first byte picks the word
// length (3 + its value mod 6); its bit 0x40 leaves no record, its bit 0x80 no stored
// list. The rest is the record's text, '|', the stored list, '|', the shipped list.
// Whatever they hold: a shipped list of whole words becomes the start of the stored
// list and every stored word it lacks (after the recorded length when that length is
// one the stored list can have had, else all of them) follows, once each; the
// record then holds the shipped length; the install is all or nothing for each
// file; and installing the same release again changes no byte.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "files/shipped_files.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::string Capitals(std::string word) {
    for (char& c : word) c = LoadedByte(c);
    return word;
}

std::string FileNow(const std::string& path) {
    std::string bytes;
    FUZZ_CHECK(ReadWholeFile(path.c_str(), &bytes));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FuzzInput input;
    const size_t length = 3 + data[0] % 6;
    const bool noRecord = (data[0] & 0x40) != 0;
    const bool noStored = (data[0] & 0x80) != 0;
    std::vector<std::string> parts = SplitInput(data + 1, size - 1, '|', 3);
    parts.resize(3);
    const std::string& recordText = parts[0];
    const std::string& stored = parts[1];
    const std::string& shipped = parts[2];

    const std::string folder = FuzzScratchFolder();
    const std::string dataFolder = folder + "/data";
    const std::string shippedFolder = folder + "/shipped";
    const std::string name = "/dic" + std::to_string(length) + ".dat";
    const std::string listPath = dataFolder + name;
    const std::string recordPath = dataFolder + "/shipped.json";
    if (!IsDirectory(shippedFolder.c_str())) PutDirectory(shippedFolder.c_str());
    // Only this input's files: nothing of the one before.
    for (int n = 3; n <= 8; ++n) {
        RemovePath((shippedFolder + "/dic" + std::to_string(n) + ".dat").c_str());
        RemovePath((dataFolder + "/dic" + std::to_string(n) + ".dat").c_str());
    }
    RemovePath(recordPath.c_str());
    WriteWholeFile((shippedFolder + name).c_str(), shipped);
    if (!noStored) WriteWholeFile(listPath.c_str(), stored);
    if (!noRecord) WriteWholeFile(recordPath.c_str(), recordText);

    ShippedRecord before;
    if (noRecord || !ParseShippedRecord(recordText, &before)) {
        for (int64_t& entry : before.installed) entry = -1;
    } else {
        // A record that reads is written back the same way.
        ShippedRecord again;
        FUZZ_CHECK(ParseShippedRecord(FormatShippedRecord(before), &again));
        for (size_t n = 3; n <= 8; ++n) FUZZ_CHECK(again.installed[n] == before.installed[n]);
    }

    InstallShippedFiles(shippedFolder.c_str(), dataFolder.c_str());

    if (shipped.size() % length != 0) {
        // Nothing is installed from a list that ends in part of a word.
        if (noStored) {
            FUZZ_CHECK(!PathExists(listPath.c_str()));
        } else {
            FUZZ_CHECK(FileNow(listPath) == stored);
        }
        return 0;
    }
    const std::string after = FileNow(listPath);
    FUZZ_CHECK(after.compare(0, shipped.size(), shipped) == 0);
    ShippedRecord record;
    FUZZ_CHECK(ParseShippedRecord(FileNow(recordPath), &record));
    FUZZ_CHECK(record.installed[length] == static_cast<int64_t>(shipped.size()));
    if (noStored) {
        FUZZ_CHECK(after == shipped);
    } else {
        const int64_t installed = before.installed[length];
        size_t from = 0;
        if (installed >= 0 && static_cast<uint64_t>(installed) <= stored.size() &&
            installed % static_cast<int64_t>(length) == 0) {
            from = static_cast<size_t>(installed);
        }
        const size_t partWord = (stored.size() - from) % length;
        FUZZ_CHECK(after.size() >= shipped.size() + partWord);
        FUZZ_CHECK(after.compare(after.size() - partWord, partWord, stored,
                                 stored.size() - partWord, partWord) == 0);
        std::set<std::string> known;
        for (size_t at = 0; at + length <= shipped.size(); at += length) {
            known.insert(Capitals(shipped.substr(at, length)));
        }
        // The words after the shipped list: new to it, and each once.
        std::set<std::string> kept;
        for (size_t at = shipped.size(); at + length <= after.size() - partWord; at += length) {
            const std::string word = Capitals(after.substr(at, length));
            FUZZ_CHECK(known.count(word) == 0);
            FUZZ_CHECK(kept.insert(word).second);
        }
        // And none of the player's is lost.
        for (size_t at = from; at + length <= stored.size(); at += length) {
            const std::string word = Capitals(stored.substr(at, length));
            FUZZ_CHECK(known.count(word) != 0 || kept.count(word) != 0);
        }
    }

    // The same release again: nothing changes.
    const std::string recordAfter = FileNow(recordPath);
    InstallShippedFiles(shippedFolder.c_str(), dataFolder.c_str());
    FUZZ_CHECK(FileNow(listPath) == after);
    FUZZ_CHECK(FileNow(recordPath) == recordAfter);
    FUZZ_CHECK(!PathExists((dataFolder + "/dic" + std::to_string(length) + ".tmp").c_str()));
    return 0;
}
