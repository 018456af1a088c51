// A shared puzzle's link: written for every kind of puzzle and read back the same,
// and every broken or hostile link refused with a line of the game's own words.

#include <gtest/gtest.h>

#include <string>

#include "core/puzzle_table.h"
#include "core/share_link.h"
#include "core/texts.h"
#include "files/product.h"

namespace {

// A fixed "today" keeps the date checks independent of the clock.
constexpr LocalDate Today{2026, 12, 20};

// Fields a kind does not use are zero, so a round trip matches only if the reader zeroes them too.
LinkedPuzzle Day(int32_t year, int32_t month, int32_t day, int32_t size, int32_t shortest, int32_t longest) {
    return LinkedPuzzle{PuzzleIdentity{PuzzleKind::Day, year, month, day, 0}, size, shortest, longest};
}
LinkedPuzzle Number(int32_t n, int32_t size, int32_t shortest, int32_t longest) {
    return LinkedPuzzle{PuzzleIdentity{PuzzleKind::Number, 0, 0, 0, n}, size, shortest, longest};
}
LinkedPuzzle Table(int32_t size, int32_t shortest, int32_t longest) {
    return LinkedPuzzle{PuzzleIdentity{PuzzleKind::Table, 0, 0, 0, 0}, size, shortest, longest};
}

// All fields go into one readable string, so a single comparison checks them all and shows any
// difference.
std::string Describe(const LinkedPuzzle& p) {
    return std::to_string(static_cast<int>(p.identity.kind)) + " " + std::to_string(p.identity.year) + "-" +
           std::to_string(p.identity.month) + "-" + std::to_string(p.identity.day) + " #" +
           std::to_string(p.identity.number) + " " + std::to_string(p.size) + " " +
           std::to_string(p.shortestWord) + "-" + std::to_string(p.longestWord);
}

TEST(ShareLink, NamesTheDayTheNumberOrTheTablesPuzzleWithItsOptions) {
    EXPECT_EQ(ShareLink(Day(2026, 12, 13, 5, 5, 6)), TARNWICK_PLAY_ADDRESS "?day=2026-12-13&words=5&letters=5-6");
    EXPECT_EQ(ShareLink(Number(17, 3, 4, 5)), TARNWICK_PLAY_ADDRESS "?number=17&words=3&letters=4-5");
    EXPECT_EQ(ShareLink(Table(6, 6, 8)), TARNWICK_PLAY_ADDRESS "?words=6&letters=6-8");
}

TEST(ShareLink, EveryLinkWrittenIsReadBackAsTheSamePuzzle) {
    int choices = 0;
    // Every size and range from 3 to 8 is tried, and the 28 that FindPuzzle knows are written five
    // ways. The five include the first and today's dates and the largest 32-bit number. Each
    // written query must stay within LongestLinkQuery and read back as a deal of the same puzzle.
    for (int32_t size = 3; size <= 8; ++size) {
        for (int32_t shortest = 3; shortest <= 8; ++shortest) {
            for (int32_t longest = shortest; longest <= 8; ++longest) {
                if (FindPuzzle(size, shortest, longest) == nullptr) continue;
                ++choices;
                for (const LinkedPuzzle& p :
                     {Day(2026, 12, 13, size, shortest, longest), Day(2026, 12, 20, size, shortest, longest),
                      Number(1, size, shortest, longest), Number(2147483647, size, shortest, longest),
                      Table(size, shortest, longest)}) {
                    const std::string query = ShareLinkQuery(p);
                    EXPECT_LE(query.size(), LongestLinkQuery);
                    const LinkReading read = ReadShareLink(query, Today);
                    ASSERT_EQ(read.verdict, LinkVerdict::Deal) << query << ": " << read.reason;
                    EXPECT_EQ(Describe(read.puzzle), Describe(p)) << query;
                }
            }
        }
    }
    EXPECT_EQ(choices, 28);

    // From a fragment, without a mark, and with the fields in any order.
    for (const char* query : {"#number=17&words=3&letters=4-5", "number=17&words=3&letters=4-5",
                              "?letters=4-5&words=3&number=17"}) {
        const LinkReading read = ReadShareLink(query, Today);
        ASSERT_EQ(read.verdict, LinkVerdict::Deal) << query;
        EXPECT_EQ(Describe(read.puzzle), Describe(Number(17, 3, 4, 5))) << query;
    }
    // An empty query is NoLink with no reason, which is kept apart from a refusal.
    for (const char* none : {"", "?", "#"}) {
        const LinkReading read = ReadShareLink(none, Today);
        EXPECT_EQ(read.verdict, LinkVerdict::NoLink) << none;
        EXPECT_EQ(read.reason, "");
    }
}

TEST(ShareLink, BrokenAndHostileLinksDealNothingAndSayWhyInOneLine) {
    // This link begins with valid fields, yet it must be refused as too long, so the length check
    // comes before field parsing.
    const std::string longLink = "?words=3&letters=4-5" + std::string(LongestLinkQuery, 'x');
    const struct {
        std::string query;
        const char* reason;
    } refused[] = {
        // Dates: tomorrow's puzzle is not given away, wherever the link was made.
        {"?day=2026-12-21&words=5&letters=5-6", Texts::LinkDateToCome},
        {"?day=2027-01-01&words=5&letters=5-6", Texts::LinkDateToCome},
        {"?day=9999-12-31&words=5&letters=5-6", Texts::LinkDateToCome},
        {"?day=2026-02-30&words=5&letters=5-6", Texts::LinkNoSuchDate},
        {"?day=2026-13-01&words=5&letters=5-6", Texts::LinkNoSuchDate},
        {"?day=0000-01-01&words=5&letters=5-6", Texts::LinkNoSuchDate},
        {"?day=2026-12-12&words=5&letters=5-6", Texts::LinkDateTooEarly},
        {"?day=26-12-13&words=5&letters=5-6", Texts::LinkNotUnderstood},
        {"?day=2026-1-13&words=5&letters=5-6", Texts::LinkNotUnderstood},
        {"?day=&words=5&letters=5-6", Texts::LinkNotUnderstood},
        // Numbers.
        {"?number=0&words=3&letters=4-5", Texts::LinkNoSuchNumber},
        {"?number=-3&words=3&letters=4-5", Texts::LinkNoSuchNumber},
        {"?number=017&words=3&letters=4-5", Texts::LinkNoSuchNumber},
        {"?number=2147483648&words=3&letters=4-5", Texts::LinkNoSuchNumber},
        {"?number=99999999999999&words=3&letters=4-5", Texts::LinkNoSuchNumber},
        {"?number=&words=3&letters=4-5", Texts::LinkNotUnderstood},
        {"?number=1e3&words=3&letters=4-5", Texts::LinkNotUnderstood},
        {"?number=--1&words=3&letters=4-5", Texts::LinkNotUnderstood},
        // Options.
        {"?words=9&letters=4-5", Texts::LinkNoSuchOptions},
        {"?words=7&letters=3-4", Texts::LinkNoSuchOptions},
        {"?words=3&letters=5-4", Texts::LinkNoSuchOptions},
        {"?words=3&letters=2-9", Texts::LinkNoSuchOptions},
        {"?words=3&letters=4", Texts::LinkNotUnderstood},
        {"?words=3&letters=4-5-6", Texts::LinkNotUnderstood},
        {"?words=03&letters=4-5", Texts::LinkNotUnderstood},
        {"?words=3", Texts::LinkNoOptions},
        {"?day=2026-12-13", Texts::LinkNoOptions},
        {"?day=2026-12-13&number=1&words=3&letters=4-5", Texts::LinkTwoPuzzles},
        // Fields we never write, twice, or empty.
        {"?words=3&letters=4-5&colour=red", Texts::LinkNotUnderstood},
        {"?words=3&letters=4-5&fbclid=abc", Texts::LinkNotUnderstood},
        {"?words=3&words=3&letters=4-5", Texts::LinkNotUnderstood},
        {"?words=3&letters=4-5&", Texts::LinkNotUnderstood},
        {"?words=3&&letters=4-5", Texts::LinkNotUnderstood},
        {"?=3&words=3&letters=4-5", Texts::LinkNotUnderstood},
        {"?words&letters=4-5", Texts::LinkNotUnderstood},
        {"?Words=3&letters=4-5", Texts::LinkNotUnderstood},
        {"??words=3&letters=4-5", Texts::LinkNotUnderstood},
        // Script, markup, escapes, spaces, a NUL.
        {"?<script>alert(1)</script>", Texts::LinkNotUnderstood},
        {"?words=3&letters=4-5\"><img src=x onerror=alert(1)>", Texts::LinkNotUnderstood},
        {"?words=3&letters=4-5%3Cscript%3E", Texts::LinkNotUnderstood},
        {"?day=javascript:alert(1)&words=3&letters=4-5", Texts::LinkNotUnderstood},
        {"?words=3 &letters=4-5", Texts::LinkNotUnderstood},
        {std::string("?words=3\0&letters=4-5", 21), Texts::LinkNotUnderstood},
        {"?words=\xC3\xA9&letters=4-5", Texts::LinkNotUnderstood},
        // Too long to be ours, even when it begins like one.
        {longLink, Texts::LinkTooLong},
        {"?" + std::string(100000, 'a'), Texts::LinkTooLong},
    };
    // Dates after Today, impossible dates and dates before the first day each have their own
    // reason. Numbers of 0, negative, with a leading zero or past 2147483647 are LinkNoSuchNumber.
    // Any unknown, repeated, empty, mis-cased or non-ASCII field is LinkNotUnderstood.
    for (const auto& r : refused) {
        const LinkReading read = ReadShareLink(r.query, Today);
        EXPECT_EQ(read.verdict, LinkVerdict::Refused) << r.query;
        EXPECT_EQ(read.reason, r.reason) << r.query;
        // A reason must hold no line break and none of the characters <, >, & and ".
        EXPECT_EQ(read.reason.find_first_of("\n<>&\""), std::string::npos) << read.reason;
    }
    // Today's own puzzle is out.
    EXPECT_EQ(ReadShareLink("?day=2026-12-20&words=5&letters=5-6", Today).verdict, LinkVerdict::Deal);
    EXPECT_EQ(ReadShareLink("?day=2026-12-13&words=5&letters=5-6", Today).verdict, LinkVerdict::Deal);
}

}  // namespace
