// The game in progress: writing it whole, and reading it back only when it holds a
// puzzle that can be played.

#include "files/game_in_progress.h"

#include <cstring>

#include "files/ascii.h"
#include "files/calendar.h"
#include "files/data_paths.h"
#include "files/field_reader.h"
#include "files/file_io.h"
#include "files/product.h"

namespace {

// The version number follows this text on the first line, and ParseGameInProgress compares the
// whole first line exactly, so a file of any other version is refused.
constexpr char FirstLine[] = "Tarnwick game in progress ";
// Indexed by SavedState's value, so the order must stay Playing, Paused, Ended for both writing
// and reading.
const char* const StateNames[] = {"playing", "paused", "ended"};
// The longest line written is a row: "row " and 8 + 1 + 1 + 8 letters and two counts
// of ten digits; a longer one is damage.
constexpr size_t LongestLine = 64;

// Reads one line's fields from at, as FormatGameInProgress writes them.
struct Reader : FieldReader {
    // Up to the next space or the end: capitals (and '@' when blanks are allowed).
    bool Letters(bool blanks, std::string* text) {
        // Stops at a space or at the line's end without taking it. An empty field, as between two
        // spaces, gives false. Lower case is refused, so "dune" fails.
        const size_t start = at;
        while (at < line.size() && line[at] != ' ') {
            const char c = line[at];
            if (!(c >= 'A' && c <= 'Z') && !(blanks && c == '@')) return false;
            ++at;
        }
        text->assign(line, start, at - start);
        return at > start;
    }
};

// The file's lines, each without its end; false when the last one has none or a line
// is longer than any written.
bool SplitLines(const char* bytes, size_t size, std::vector<std::string>* lines) {
    // Example: "a\r\nb\n" gives "a" and "b"; "a\nb" fails because b has no line feed. Only the one
    // CR just before each LF is removed.
    size_t start = 0;
    while (start < size) {
        const char* end = static_cast<const char*>(std::memchr(bytes + start, '\n', size - start));
        if (end == nullptr) return false;
        size_t length = static_cast<size_t>(end - (bytes + start));
        if (length > 0 && bytes[start + length - 1] == '\r') --length;
        if (length > LongestLine) return false;
        lines->emplace_back(bytes + start, length);
        start = static_cast<size_t>(end - bytes) + 1;
    }
    return true;
}

// Takes the Reader by value, so each line is read with its own position. The ranges checked here
// (3 to 8, and shortest no longer than longest) are what the row checks later rely on.
bool ParsePuzzleLine(Reader r, SavedGame* game) {
    if (!r.Literal("puzzle ") || !r.Puzzle(&game->puzzle, &game->puzzleDate, &game->number)) {
        return false;
    }
    return r.Literal(" ") && r.Number(&game->size) && r.Literal(" ") &&
           r.Number(&game->shortestWord) && r.Literal(" ") && r.Number(&game->longestWord) &&
           r.End() && game->size >= 3 && game->size <= 8 && game->shortestWord >= 3 &&
           game->longestWord <= 8 && game->shortestWord <= game->longestWord;
}

bool ParseRowLine(Reader r, const SavedGame& game, SavedRow* row) {
    if (!r.Literal("row ") || !r.Letters(false, &row->word) || !r.Literal(" ") ||
        !r.Number(&row->keyPosition) || !r.Literal(" ") || !r.Letters(true, &row->letters) ||
        !r.Literal(" ") || !r.Number(&row->guesses) || !r.Literal(" ") ||
        !r.Number(&row->seconds) || !r.End()) {
        return false;
    }
    // keyPosition is never negative because Number reads no sign, so the test that it is below
    // length is what keeps the caller's index into word in range.
    const int32_t length = static_cast<int32_t>(row->word.size());
    return length >= game.shortestWord && length <= game.longestWord &&
           row->keyPosition < length && row->letters.size() == row->word.size();
}

}  // namespace

// Nothing is checked here: the fields are written as they stand, and ParseGameInProgress applies
// its rules only on reading.
std::string FormatGameInProgress(const SavedGame& game) {
    std::string text = FirstLine + std::to_string(GameInProgressVersion) + "\r\n";
    text += "puzzle " + PuzzleField(game.puzzle, game.puzzleDate, game.number) + " " + std::to_string(game.size) + " " +
            std::to_string(game.shortestWord) + " " + std::to_string(game.longestWord) + "\r\n";
    text += std::string("state ") + StateNames[static_cast<int32_t>(game.state)] + "\r\n";
    text += "key " + game.keyWord + "\r\n";
    for (const SavedRow& row : game.rows) {
        text += "row " + row.word + " " + std::to_string(row.keyPosition) + " " + row.letters +
                " " + std::to_string(row.guesses) + " " + std::to_string(row.seconds) + "\r\n";
    }
    text += "selected " + std::to_string(game.selectedRow) + "\r\n";
    text += "clock " + std::to_string(game.gameSeconds) + "\r\n";
    return text;
}

// Everything is read into a local game and moved out only at the end, so a false result leaves
// *game as it was.
bool ParseGameInProgress(const char* bytes, size_t size, SavedGame* game) {
    std::vector<std::string> lines;
    if (!SplitLines(bytes, size, &lines) || lines.size() < 4 ||
        lines[0] != FirstLine + std::to_string(GameInProgressVersion)) {
        return false;
    }
    SavedGame read{};
    if (!ParsePuzzleLine(Reader{lines[1]}, &read)) return false;
    // The rows the puzzle line promises, and the three lines around them.
    if (lines.size() != 6 + static_cast<size_t>(read.size)) return false;

    Reader state{lines[2]};
    if (!state.Literal("state ")) return false;
    bool named = false;
    // The rest of the line must equal a name in full: "playing " with a trailing space matches
    // none of them.
    for (int32_t s = 0; s < 3 && !named; ++s) {
        if (state.line.compare(state.at, std::string::npos, StateNames[s]) == 0) {
            read.state = static_cast<SavedState>(s);
            named = true;
        }
    }
    if (!named) return false;

    Reader key{lines[3]};
    if (!key.Literal("key ") || !key.Letters(false, &read.keyWord) || !key.End() ||
        read.keyWord.size() != static_cast<size_t>(read.size)) {
        return false;
    }
    // The guesses are summed in 64 bits because several rows near INT32_MAX would overflow an
    // int32_t, and the total must fit as well.
    int64_t guesses = 0;
    for (int32_t i = 0; i < read.size; ++i) {
        SavedRow row{};
        // Row i's letter at its key position must be the key word's i-th letter. For example, row
        // 0 DUNE with key position 0 gives D, the first letter of DEW.
        if (!ParseRowLine(Reader{lines[4 + static_cast<size_t>(i)]}, read, &row) ||
            row.word[static_cast<size_t>(row.keyPosition)] != read.keyWord[static_cast<size_t>(i)]) {
            return false;
        }
        guesses += row.guesses;
        read.rows.push_back(row);
    }
    if (guesses > INT32_MAX) return false;

    Reader selected{lines[4 + static_cast<size_t>(read.size)]};
    Reader clock{lines[5 + static_cast<size_t>(read.size)]};
    // selectedRow is at least 0 because Number takes no sign, and it must also name one of the
    // rows.
    if (!selected.Literal("selected ") || !selected.Number(&read.selectedRow) || !selected.End() ||
        read.selectedRow >= read.size || !clock.Literal("clock ") ||
        !clock.Number(&read.gameSeconds) || !clock.End()) {
        return false;
    }
    *game = std::move(read);
    return true;
}

namespace {
// Told once a run: a save that failed, so that every guess after it does not say so again.
bool saveFailureTold = false;
}  // namespace

// Clears the once-a-run flag, so this run may report a save failure again. An empty path means
// there is no data folder and counts as no file. A missing file is None, with no message.
SavedGameRead ReadGameInProgressAtStartUp(SavedGame* game) {
    saveFailureTold = false;
    const char* file = DataPaths.gameInProgressFile;
    if (file[0] == '\0' || DataFileMissing(file)) {
        return SavedGameRead::None;
    }
    const OpenFile in = OpenDataFileForReading(file);
    FileBytes bytes;
    const ReadResult result = in != nullptr
                                  ? ReadToEnd(in.get(), 0, &bytes, GameInProgressFileLimit)
                                  : ReadResult::ReadFailed;
    if (result == ReadResult::Read && ParseGameInProgress(bytes.data.get(), bytes.size, game)) {
        return SavedGameRead::Read;
    }
    // TooLarge counts as readable because the file was opened and measured, so the player is told
    // it is damaged rather than that it cannot be read.
    const bool readable = result == ReadResult::Read || result == ReadResult::TooLarge;
    const std::string text =
        std::string("Sorry! The game in progress ") +
        (readable ? "is damaged" : "cannot be read") + ":\n" + file +
        "\n\n" TARNWICK_NAME " starts without it.";
    ReportFileProblem(text.c_str());
    return SavedGameRead::Damaged;
}

// A failure is reported only the first time in a run. Later failures still return false, so the
// caller always learns of them.
bool WriteGameInProgress(const SavedGame& game) {
    const char* file = DataPaths.gameInProgressFile;
    if (file[0] == '\0') {
        return false;  // no data folder
    }
    if (!WriteFileWhole(file, {FormatGameInProgress(game)})) {
        if (!saveFailureTold) {
            saveFailureTold = true;
            ReportFileProblem("Sorry! I couldn't save the game in progress.");
        }
        return false;
    }
    return true;
}
