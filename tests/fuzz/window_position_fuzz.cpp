// The window position text. The input is the Position value as the settings file
// may hold it. ParsePosition must read it as the C library's "%d,%d,%d,%d" reads it
// (numbers too large for 32 bits held at the limit), store only the numbers that
// parse, and leave the other edges alone; what FormatPosition writes must parse back
// to the same four numbers and fit the 59 characters that start-up reads; and
// FormatPosition never writes past the buffer it is given.

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "files/settings_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr int32_t Untouched = 0x5A5A5A5A;

int32_t Clamped(long long value) {
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);  // read up to a zero byte

    long long numbers[4] = {};
    int matched = std::sscanf(text.c_str(), "%lld,%lld,%lld,%lld", &numbers[0], &numbers[1],
                              &numbers[2], &numbers[3]);
    if (matched < 0) matched = 0;  // nothing but spaces

    WindowEdges edges{Untouched, Untouched, Untouched, Untouched};
    const int32_t stored = ParsePosition(text.c_str(), &edges);
    FUZZ_CHECK(stored == matched);
    const int32_t fields[] = {edges.top, edges.right, edges.bottom, edges.left};
    for (int32_t i = 0; i < 4; ++i) {
        FUZZ_CHECK(fields[i] == (i < stored ? Clamped(numbers[i]) : Untouched));
    }

    char full[64];
    std::memset(full, 'x', sizeof full);
    FormatPosition(edges, full, sizeof full);
    const size_t length = std::strlen(full);
    FUZZ_CHECK(length <= 59);
    WindowEdges again{};
    FUZZ_CHECK(ParsePosition(full, &again) == 4);
    FUZZ_CHECK(std::memcmp(&again, &edges, sizeof edges) == 0);

    // A short buffer holds the beginning of the text and its terminator; the heap
    // block is exactly that size, so a write past it is caught.
    const uint32_t room = static_cast<uint32_t>(size % (length + 2));
    std::unique_ptr<char[]> buffer(new char[room]);
    FormatPosition(edges, buffer.get(), room);
    if (room > 0) {
        FUZZ_CHECK(std::string(buffer.get()) == std::string(full, room - 1));
    }
    return 0;
}
