// A new release's data files over a kept data folder.

#include "files/shipped_files.h"

#include <cstring>
#include <string>
#include <unordered_set>

#include "files/answer_list.h"
#include "files/ascii.h"
#include "files/dictionary.h"
#include "files/file_io.h"
#include "files/platform.h"
#include "files/text_viewer.h"

namespace {

constexpr int32_t Shortest = ShortestDictionaryWord;
constexpr int32_t Longest = LongestDictionaryWord;
// More digits than any file a browser keeps could need: a longer number is damage.
constexpr size_t MostDigits = 12;
// The record names six lists with a number each, under 200 bytes.
constexpr int64_t RecordFileLimit = 64 * 1024;

void Forget(ShippedRecord* record) {
    for (int64_t& length : record->installed) length = -1;
}

std::string ListName(int32_t length) {
    return "dic" + std::to_string(length) + ".dat";
}

constexpr bool IsListName(const char* name, int32_t length) {
    return name[0] == 'd' && name[1] == 'i' && name[2] == 'c' && name[3] == '0' + length &&
           name[4] == '.' && name[5] == 'd' && name[6] == 'a' && name[7] == 't' && name[8] == '\0';
}

// The record and the merge know a shipped word list by its length alone.
constexpr bool ShipsEachWordListOnce() {
    for (int32_t length = Shortest; length <= Longest; ++length) {
        int32_t found = 0;
        for (const ShippedFile& file : ShippedFiles) {
            if (file.kind == ShippedKind::Words && IsListName(file.name, length)) ++found;
        }
        if (found != 1) return false;
    }
    int32_t words = 0;
    for (const ShippedFile& file : ShippedFiles) {
        if (file.kind == ShippedKind::Words) ++words;
    }
    return words == Longest - Shortest + 1;
}
static_assert(Longest < 10 && ShipsEachWordListOnce(),
              "data/shipped.list ships the word lists dic3.dat .. dic8.dat, each as words");

std::string PathIn(const char* folder, const std::string& name) {
    std::string path = folder;
    if (!path.empty() && path.back() != PlatformPathSeparator) path += PlatformPathSeparator;
    return path + name;
}

enum class Stored { Missing, Unreadable, Read };

// A stored file larger than limit is damaged: like one that cannot be read, it is
// left as it is.
Stored ReadWhole(const std::string& path, std::string* bytes, int64_t limit) {
    bytes->clear();
    if (DataFileMissing(path.c_str())) return Stored::Missing;
    const OpenFile file = OpenDataFileForReading(path.c_str());
    FileBytes read;
    if (file == nullptr || ReadToEnd(file.get(), 0, &read, limit) != ReadResult::Read) {
        return Stored::Unreadable;
    }
    bytes->assign(read.data.get(), read.size);
    return Stored::Read;
}

// A word as the load reads it: a to z as capitals.
std::string Loaded(std::string_view word) {
    std::string capitals(word);
    for (char& c : capitals) c = AsciiCapital(c);
    return capitals;
}

class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    void SkipSpace() {
        while (at < text.size() && IsAsciiSpace(text[at])) ++at;
    }
    bool Take(char c) {
        SkipSpace();
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }
    // A string without escapes; names hold none.
    bool Name(std::string* name) {
        if (!Take('"')) return false;
        const size_t end = text.find('"', at);
        if (end == std::string_view::npos) return false;
        name->assign(text.substr(at, end - at));
        at = end + 1;
        return name->find('\\') == std::string::npos;
    }
    bool Number(int64_t* value) {
        SkipSpace();
        const size_t start = at;
        *value = 0;
        while (at < text.size() && IsAsciiDigit(text[at]) && at - start < MostDigits) {
            *value = *value * 10 + (text[at] - '0');
            ++at;
        }
        // A thirteenth digit fails here; 1.5 and 1e3 fail at what follows.
        return at > start && (at >= text.size() || !IsAsciiDigit(text[at]));
    }
    bool AtEnd() {
        SkipSpace();
        return at == text.size();
    }

private:
    std::string_view text;
    size_t at = 0;
};

bool ParseInto(std::string_view text, ShippedRecord* record) {
    Reader reader(text);
    if (!reader.Take('{')) return false;
    if (reader.Take('}')) return reader.AtEnd();
    do {
        std::string name;
        int64_t value = 0;
        if (!reader.Name(&name) || !reader.Take(':') || !reader.Number(&value)) return false;
        int32_t length = 0;
        for (int32_t n = Shortest; n <= Longest; ++n) {
            if (name == ListName(n)) length = n;
        }
        if (length == 0 || record->installed[length] >= 0) return false;
        record->installed[length] = value;
    } while (reader.Take(','));
    return reader.Take('}') && reader.AtEnd();
}

}  // namespace

bool ParseShippedRecord(std::string_view text, ShippedRecord* record) {
    Forget(record);
    if (ParseInto(text, record)) return true;
    Forget(record);
    return false;
}

std::string FormatShippedRecord(const ShippedRecord& record) {
    std::string text = "{";
    for (int32_t n = Shortest; n <= Longest; ++n) {
        if (record.installed[n] < 0) continue;
        if (text.size() > 1) text += ',';
        text += '"' + ListName(n) + "\":" + std::to_string(record.installed[n]);
    }
    return text + "}";
}

std::string MergeShippedList(const std::string* stored, std::string_view shipped,
                             int64_t installed, int32_t wordLength) {
    std::string merged(shipped);
    if (stored == nullptr || wordLength <= 0) return merged;
    const size_t n = static_cast<size_t>(wordLength);
    // Only a length that ends on a word of the stored list can be where the old list
    // ended; anything else says nothing, and the whole stored list is looked through.
    size_t from = 0;
    if (installed >= 0 && static_cast<uint64_t>(installed) <= stored->size() &&
        static_cast<size_t>(installed) % n == 0) {
        from = static_cast<size_t>(installed);
    }
    // Words after a shipped list that ends in part of a word would be misread: the
    // stored list stays.
    if (shipped.size() % n != 0) return *stored;
    size_t at = from;
    // Most visits find no word after the old list: then the shipped words need no set.
    if (at + n <= stored->size()) {
        std::unordered_set<std::string> known;
        for (size_t word = 0; word + n <= shipped.size(); word += n) {
            known.insert(Loaded(shipped.substr(word, n)));
        }
        for (; at + n <= stored->size(); at += n) {
            const std::string_view word = std::string_view(*stored).substr(at, n);
            if (known.insert(Loaded(word)).second) merged.append(word);
        }
    }
    // Part of a word at the end is the player's bytes too; the dialog refuses to add
    // after it and says why.
    merged.append(*stored, at, std::string::npos);
    return merged;
}

void InstallShippedFiles(const char* shippedFolder, const char* dataFolder) {
    const std::string recordPath = PathIn(dataFolder, ShippedRecordName);
    std::string recordText;
    ShippedRecord before;
    if (ReadWhole(recordPath, &recordText, RecordFileLimit) != Stored::Read ||
        !ParseShippedRecord(recordText, &before)) {
        Forget(&before);
    }
    ShippedRecord after = before;

    // The merged lists first, all in memory: which of them change.
    std::string merged[Longest + 1];
    bool rewrite[Longest + 1] = {};
    bool anyRewrite = false;
    for (int32_t length = Shortest; length <= Longest; ++length) {
        std::string shipped;
        if (ReadWhole(PathIn(shippedFolder, ListName(length)), &shipped, DictionaryFileLimit) !=
            Stored::Read) {
            continue;
        }
        const std::string path = PathIn(dataFolder, ListName(length));
        std::string stored;
        const Stored state = ReadWhole(path, &stored, DictionaryFileLimit);
        if (state == Stored::Unreadable) continue;
        if (shipped.size() % static_cast<size_t>(length) != 0) continue;
        merged[length] = MergeShippedList(state == Stored::Read ? &stored : nullptr, shipped,
                                          before.installed[length], length);
        after.installed[length] = static_cast<int64_t>(shipped.size());
        rewrite[length] = !(state == Stored::Read && merged[length] == stored);
        anyRewrite = anyRewrite || rewrite[length];
    }

    // A list rewritten under the old record would be read, next time, as if its old
    // shipped length still held, and a shorter new list would lose the player's words
    // between the two lengths: the record first forgets the lengths about to change,
    // so that a stop between the writes leaves lists that are looked through whole.
    bool listsMayChange = true;
    if (anyRewrite) {
        ShippedRecord during = before;
        for (int32_t length = Shortest; length <= Longest; ++length) {
            if (rewrite[length]) during.installed[length] = -1;
        }
        const std::string duringText = FormatShippedRecord(during);
        if (duringText != recordText && !WriteFileWhole(recordPath.c_str(), {duringText})) {
            listsMayChange = false;  // no list is touched that the record could misdescribe
        } else {
            recordText = duringText;
        }
    }
    for (int32_t length = Shortest; length <= Longest && listsMayChange; ++length) {
        if (!rewrite[length]) continue;
        const std::string path = PathIn(dataFolder, ListName(length));
        if (!WriteFileWhole(path.c_str(), {merged[length]})) {
            after.installed[length] = -1;
        }
    }

    // The texts the game reads and the player never changes: a new release replaces them.
    for (const ShippedFile& file : ShippedFiles) {
        if (file.kind != ShippedKind::Text) continue;
        const char* name = file.name;
        // Each text is read no further than its own reader would read it.
        const int64_t limit = std::strcmp(name, AnswerListFileName) == 0 ? AnswerListFileLimit
                                                                          : QuickPlayFileLimit;
        std::string text;
        if (ReadWhole(PathIn(shippedFolder, name), &text, limit) != Stored::Read) {
            continue;
        }
        const std::string path = PathIn(dataFolder, name);
        std::string stored;
        const Stored state = ReadWhole(path, &stored, limit);
        if (state == Stored::Missing || (state == Stored::Read && stored != text)) {
            WriteFileWhole(path.c_str(), {text});
        }
    }

    const std::string newRecord = FormatShippedRecord(after);
    if (listsMayChange && newRecord != recordText) WriteFileWhole(recordPath.c_str(), {newRecord});
}
