// A new release's data files over a data folder that the player has kept, as the
// browser keeps one: the shipped word lists are replaced, the words the player added
// to them stay.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What becomes of a file a release ships: a word list is merged with the player's
// copy, a text the game reads is replaced; the help document and the licence notice
// are kept beside the data files by the front end.
enum class ShippedKind { Words, Text, Help, Notice };

struct ShippedFile {
    const char* name;
    ShippedKind kind;
};

// data/shipped.list, made into a table at build time.
constexpr ShippedFile ShippedFiles[] = {
#include "shipped_list.inc"
};

// How long each shipped word list was when it was installed, by word length 3..8;
// -1 where nothing is known. Kept in the data folder as shipped.json.
struct ShippedRecord {
    int64_t installed[9];
};

constexpr char ShippedRecordName[] = "shipped.json";

// Reads the record's text, {"dic5.dat":33176,...}. A text that is not such a record
// (a name that is not a word list, a value that is not a whole number, a name twice)
// gives false and a record that knows nothing: a damaged record is no record.
bool ParseShippedRecord(std::string_view text, ShippedRecord* record);
std::string FormatShippedRecord(const ShippedRecord& record);

// The stored list of wordLength-letter words once the shipped list replaces the one
// installed before: the shipped list, then every whole word of the stored list after
// its first `installed` bytes that the shipped list does not hold (the player's), in
// order and once each, then any part word it ends in. An `installed` that does not
// fit the stored list (not a whole number of words, longer than it, or -1) is not
// trusted: then every stored word the shipped list lacks is the player's. No stored
// list (nullptr) gives the shipped list; a shipped list that ends in part of a word
// leaves the stored list as it is.
std::string MergeShippedList(const std::string* stored, std::string_view shipped,
                             int64_t installed, int32_t wordLength);

// Puts the word lists and texts that shippedFolder holds into dataFolder: each word
// list merged as above, each text as shipped, the record
// rewritten. A stored file that exists but cannot be read is left as it is, and so
// is one whose shipped copy is not there or ends in part of a word. Every file is replaced whole or not at all.
void InstallShippedFiles(const char* shippedFolder, const char* dataFolder);
