// The shipped data files, read the plain way, apart from the code under test.
#include "tests/support/shipped_data.h"

#include <fstream>
#include <iterator>

// The root comes from the TARNWICK_SOURCE_DIR macro supplied at build time, so the path points
// into the source tree.
std::string ShippedPath(const std::string& name) {
    return std::string(TARNWICK_SOURCE_DIR) + "/data/" + name;
}

std::set<std::string> ShippedDictionaryWords() {
    std::set<std::string> words;
    // Reads dic3.dat to dic8.dat. Each file is a run of fixed-width words with no separators, so
    // the length-4 file is cut every 4 bytes.
    for (size_t length = 3; length <= 8; ++length) {
        std::ifstream in(ShippedPath("dic" + std::to_string(length) + ".dat"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // A trailing piece shorter than length is dropped. A missing file reads as empty and adds
        // no words.
        for (size_t at = 0; at + length <= bytes.size(); at += length) {
            std::string word = bytes.substr(at, length);
            // Shifts every byte by the distance from 'a' to 'A', which capitalises lower-case
            // letters.
            for (char& c : word) c = static_cast<char>(c - 'a' + 'A');
            words.insert(word);
        }
    }
    return words;
}
