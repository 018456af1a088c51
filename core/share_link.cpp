/*
 * Writes and reads the query of a link that reopens a puzzle. ShareLinkQuery writes an optional
 * day or number field and then the words and letters fields. ShareLink puts the play address
 * before it, and ShareLinkOnBoard fills it from GameState.puzzle. ReadShareLink checks in a fixed
 * order: it drops a leading mark, then checks length and allowed characters. It then splits the
 * fields and refuses unknown or repeated ones. Next it reads and checks the options, and last the
 * day or the number. Each failure returns Refused with one line from Texts, and an empty query
 * returns NoLink.
 */
#include "core/share_link.h"

#include "core/game_state.h"
#include "core/puzzle_days.h"
#include "core/puzzle_generator.h"
#include "core/texts.h"
#include "files/ascii.h"
#include "files/calendar.h"
#include "files/product.h"

namespace {

// Compares year, then month, then day. The test is strict, so a date is never before itself.
bool Before(const LocalDate& a, const LocalDate& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

// Digits only, no leading zero, at most ten of them and at most 2^31 - 1.
bool ReadCount(std::string_view text, int32_t* value) {
    // "0" is accepted and "07" is refused. Ten digits at most keeps the int64 sum below its limit.
    // "2147483648" passes the length check but fails the INT32_MAX test.
    if (text.empty() || text.size() > 10 || (text[0] == '0' && text.size() > 1)) {
        return false;
    }
    int64_t number = 0;
    for (const char c : text) {
        if (!IsAsciiDigit(c)) return false;
        number = number * 10 + (c - '0');
    }
    if (number > INT32_MAX) return false;
    *value = static_cast<int32_t>(number);
    return true;
}

// Exactly "YYYY-MM-DD" in digits; whether the date exists is asked apart.
bool ReadDate(std::string_view text, LocalDate* date) {
    // Fixed positions: four digits, dash, two digits, dash, two digits, so a one-digit month fails
    // the length check. A month of 13 still reads here; DateExists refuses it later.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    int32_t parts[3] = {};
    const size_t starts[3] = {0, 5, 8};
    const size_t lengths[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i) {
        int32_t value = 0;
        for (size_t at = starts[i]; at < starts[i] + lengths[i]; ++at) {
            if (!IsAsciiDigit(text[at])) return false;
            value = value * 10 + (text[at] - '0');
        }
        parts[i] = value;
    }
    *date = LocalDate{parts[0], parts[1], parts[2]};
    return true;
}

// The puzzle is value-initialised; only the verdict and reason carry meaning.
LinkReading Refuse(const char* reason) {
    return LinkReading{LinkVerdict::Refused, LinkedPuzzle{}, reason};
}

}  // namespace

// Kinds other than Day and Number get no puzzle field. For example, Number 17 with 5 words of 5 to
// 6 letters gives "?number=17&words=5&letters=5-6".
std::string ShareLinkQuery(const LinkedPuzzle& puzzle) {
    std::string query = "?";
    const PuzzleIdentity& id = puzzle.identity;
    if (id.kind == PuzzleKind::Day) {
        query += "day=" + DateText(LocalDate{id.year, id.month, id.day}) + "&";
    } else if (id.kind == PuzzleKind::Number) {
        query += "number=" + std::to_string(id.number) + "&";
    }
    return query + "words=" + std::to_string(puzzle.size) + "&letters=" +
           std::to_string(puzzle.shortestWord) + "-" + std::to_string(puzzle.longestWord);
}

std::string ShareLink(const LinkedPuzzle& puzzle) {
    return TARNWICK_PLAY_ADDRESS + ShareLinkQuery(puzzle);
}

// Empty before any game starts, or when the dealt size is below 3. That happens after set-up
// zeroed a puzzle the table lacks, leaving size 0.
std::string ShareLinkOnBoard() {
    const DealtPuzzle& dealt = GameState.puzzle;
    if (!GameState.hasStarted || dealt.size < 3) {
        return "";
    }
    return ShareLink(LinkedPuzzle{dealt.identity, dealt.size, dealt.shortestWord, dealt.longestWord});
}

LinkReading ReadShareLink(std::string_view query, const LocalDate& today) {
    if (!query.empty() && (query[0] == '?' || query[0] == '#')) {
        query.remove_prefix(1);
    }
    if (query.empty()) {
        return LinkReading{LinkVerdict::NoLink, LinkedPuzzle{}, ""};
    }
    // The length check comes before the character scan.
    if (query.size() > LongestLinkQuery) {
        return Refuse(Texts::LinkTooLong);
    }
    // Only what a link of ours holds: markup, quotes, escapes and spaces are refused
    // before anything is read.
    for (const char c : query) {
        // Upper-case letters, '?', '#' and spaces all fall here.
        if (!IsAsciiDigit(c) && !(c >= 'a' && c <= 'z') && c != '=' && c != '&' && c != '-') {
            return Refuse(Texts::LinkNotUnderstood);
        }
    }
    std::string_view day, number, words, letters;
    bool hasDay = false, hasNumber = false, hasWords = false, hasLetters = false;
    // Each pass takes the text up to the next '&'. An empty field, as in "&&", has no '=' and is
    // refused. An empty value, as in "words=", is kept here and refused later by ReadCount.
    while (!query.empty()) {
        const size_t end = query.find('&');
        const std::string_view field = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        const size_t equals = field.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            return Refuse(Texts::LinkNotUnderstood);
        }
        const std::string_view name = field.substr(0, equals);
        const std::string_view value = field.substr(equals + 1);
        std::string_view* slot = nullptr;
        bool* seen = nullptr;
        if (name == "day") {
            slot = &day, seen = &hasDay;
        } else if (name == "number") {
            slot = &number, seen = &hasNumber;
        } else if (name == "words") {
            slot = &words, seen = &hasWords;
        } else if (name == "letters") {
            slot = &letters, seen = &hasLetters;
        }
        if (slot == nullptr || *seen) {
            return Refuse(Texts::LinkNotUnderstood);  // unknown, or given twice
        }
        *slot = value;
        *seen = true;
        // The last field was followed by '&' but nothing came after it.
        if (query.empty() && end != std::string_view::npos) {
            return Refuse(Texts::LinkNotUnderstood);  // a trailing '&'
        }
    }
    // Both fields together are refused before either is read, even when each alone would be valid.
    if (hasDay && hasNumber) {
        return Refuse(Texts::LinkTwoPuzzles);
    }
    if (!hasWords || !hasLetters) {
        return Refuse(Texts::LinkNoOptions);
    }

    LinkedPuzzle puzzle{};
    const size_t dash = letters.find('-');
    // The letters value is split at its first '-'. "5-6-7" leaves "6-7", which ReadCount refuses
    // because '-' is not a digit.
    if (!ReadCount(words, &puzzle.size) || dash == std::string_view::npos ||
        !ReadCount(letters.substr(0, dash), &puzzle.shortestWord) ||
        !ReadCount(letters.substr(dash + 1), &puzzle.longestWord)) {
        return Refuse(Texts::LinkNotUnderstood);
    }
    // Well-formed numbers that name options the game does not offer are refused here, before any
    // day or number is read.
    if (OptionChoice(puzzle.size, puzzle.shortestWord, puzzle.longestWord) < 0) {
        return Refuse(Texts::LinkNoSuchOptions);
    }

    // With neither day nor number, the link names the table's puzzle for the options.
    puzzle.identity.kind = PuzzleKind::Table;
    if (hasDay) {
        LocalDate date{};
        if (!ReadDate(day, &date)) {
            return Refuse(Texts::LinkNotUnderstood);
        }
        if (!DateExists(date)) {
            return Refuse(Texts::LinkNoSuchDate);
        }
        // Today's own date passes, because Before is strict.
        if (Before(today, date)) {
            return Refuse(Texts::LinkDateToCome);
        }
        if (PuzzleDayNumber(date) < 1) {
            return Refuse(Texts::LinkDateTooEarly);
        }
        puzzle.identity = PuzzleIdentity{PuzzleKind::Day, date.year, date.month, date.day, 0};
    } else if (hasNumber) {
        // A number below 1, written with a leading zero or past 2^31 - 1 is out of
        // range; anything else but digits is not a number.
        const bool negative = !number.empty() && number[0] == '-';
        const std::string_view digits = negative ? number.substr(1) : number;
        // Something like "3-4" is not a number at all.
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
            return Refuse(Texts::LinkNotUnderstood);
        }
        int32_t n = 0;
        if (negative || !ReadCount(digits, &n) || n < 1) {
            return Refuse(Texts::LinkNoSuchNumber);
        }
        puzzle.identity = PuzzleIdentity{PuzzleKind::Number, 0, 0, 0, n};
    }
    return LinkReading{LinkVerdict::Deal, puzzle, ""};
}
