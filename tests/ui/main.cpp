// The UI tests need a screen of their own size: the narrow-screen test runs on a
// 640-pixel-wide display and every other test on a wide one, so each run keeps
// to the tests that its screen suits. A display at a scale above 100 percent runs
// only the scaled display's tests, which need one.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string filter = GTEST_FLAG_GET(filter);
    const std::string narrow = "NarrowScreen.*";
    const std::string scaled = "Scaled*.*";
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    if (dpi != 96) {
        bool wanted = filter == "*" || filter.find("Scaled") != std::string::npos;
        GTEST_FLAG_SET(filter, wanted ? scaled : std::string("-*"));
    } else if (GetSystemMetrics(SM_CXSCREEN) < 800) {
        // Only the narrow-screen tests, and only when the filter asks for them.
        bool wanted = filter == "*" || filter.find("NarrowScreen") != std::string::npos;
        GTEST_FLAG_SET(filter, wanted ? narrow : std::string("-*"));
    } else {
        GTEST_FLAG_SET(filter, filter + (filter.find('-') == std::string::npos ? "-" : ":") +
                                   narrow + ":" + scaled);
    }
    return RUN_ALL_TESTS();
}
