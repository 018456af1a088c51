// The link a shared result carries, which opens the same puzzle in the browser game,
// and the reading of such a link when the page opens with one.
//
// The link is TARNWICK_PLAY_ADDRESS and a query:
//   ?day=2026-12-13&words=5&letters=5-6      the puzzle of the day for those options
//   ?number=17&words=5&letters=5-6           numbered puzzle 17 for those options
//   ?words=5&letters=5-6                     the table's puzzle for those options
// A link comes from outside: the reader takes nothing it would not write itself, and
// says why in one line of its own words, never the link's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "files/platform.h"

// The longest query read: a link the game writes is under 45 characters.
constexpr size_t LongestLinkQuery = 80;

struct LinkedPuzzle {
    PuzzleIdentity identity;  // kind, with the date of a day or the number
    int32_t size;
    int32_t shortestWord;
    int32_t longestWord;
};

// "?day=2026-12-13&words=5&letters=5-6", and the whole link with the address before it.
std::string ShareLinkQuery(const LinkedPuzzle& puzzle);
std::string ShareLink(const LinkedPuzzle& puzzle);
// The link of the puzzle on the board; "" before the first.
std::string ShareLinkOnBoard();

enum class LinkVerdict : int32_t {
    NoLink,   // nothing asked (an empty query): the page opens as ever
    Deal,     // puzzle names a puzzle there is, for options that have one
    Refused,  // nothing is dealt; reason says why
};
struct LinkReading {
    LinkVerdict verdict;
    LinkedPuzzle puzzle;  // for Deal
    std::string reason;   // for Refused: one line from core/texts.h
};

// Reads a link's query (the part from '?', or a fragment from '#'; the mark itself
// may be left off). today is the local date: a puzzle of the day after it is not out
// yet here, and its link must not give it away.
LinkReading ReadShareLink(std::string_view query, const LocalDate& today);
