// The help document: reading it, and the plain text the help viewer shows when the
// system has no rich-text control.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/help_document.h"
#include "tests/support/files_test.h"

namespace {

TEST(RichTextToPlainText, KeepsTheReadableTextOnly) {
    struct Case {
        const char* name;
        std::string rtf;
        std::string text;
    };
    const Case cases[] = {
        {"paragraphs become lines", "{\\rtf1\\ansi Hello\\par World\\line again}",
         "Hello\r\nWorld\r\nagain"},
        {"formatting words show nothing and eat one space",
         "{\\rtf1\\pard\\b bold\\b0  plain\\fs22-x}", "bold plain-x"},
        {"tables, info and starred groups are hidden",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue128;}"
         "{\\info{\\title T}}{\\*\\generator Riched20;}{\\pict 0a1b\\par}Shown}",
         "Shown"},
        {"a hidden group ends with its brace", "{\\rtf1 a{\\header b\\par}c}", "ac"},
        {"escaped braces and backslash", "{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
        {"hex escapes give their byte", "{\\rtf1 caf\\'e9 \\'4A!}", "caf\xe9 J!"},
        {"non-breaking space and hyphen", "{\\rtf1 a\\~b\\_c}", "a b-c"},
        {"tab, bullet, dashes and quotes",
         "{\\rtf1 \\tab\\bullet\\endash\\emdash\\lquote\\rquote\\ldblquote q\\rdblquote}",
         "\t\x95\x96\x97\x91\x92\x93q\x94"},
        {"unicode: the byte when it fits, else ?; its stand-in is skipped",
         "{\\rtf1 \\u233?\\u8364?\\u-3?x}", "\xe9??x"},
        {"line ends of the source show nothing", "{\\rtf1 one\r\ntwo\\\r\nthree}",
         "onetwo\r\nthree"},
        {"stray closing braces and a last backslash", "}}text\\", "text"},
        {"an empty document", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichTextToPlainText(c.rtf), c.text) << c.name;
    }
}

using HelpDocumentTest = FilesTest;

TEST_F(HelpDocumentTest, ReadsOnlyARichTextDocument) {
    struct Case {
        const char* name;
        const char* bytes;  // nullptr: no file
        HelpDocumentRead result;
    };
    const Case cases[] = {
        {"rich text", "{\\rtf1 Help}", HelpDocumentRead::Read},
        {"no file", nullptr, HelpDocumentRead::NotOpened},
        {"empty", "", HelpDocumentRead::NotRead},
        {"not rich text", "Help", HelpDocumentRead::NotRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed first so that no case sees the one before it; the "no file" case
        // then writes nothing.
        std::filesystem::remove("data/Tarnwick.hlp");
        if (c.bytes != nullptr) {
            WriteBytes("data/Tarnwick.hlp", c.bytes);
        }
        // It starts non-empty to show that every result but Read leaves the document empty.
        std::string document = "stale";
        EXPECT_EQ(ReadHelpDocument(&document), c.result);
        // On Read the document holds the file's bytes as they stand, rich text and all, not the
        // plain text.
        EXPECT_EQ(document, c.result == HelpDocumentRead::Read ? c.bytes : "");
    }
    // No result, not even a missing file, shows a message box.
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// The document that ships reads as prose: every group and control word is gone.
TEST(RichTextToPlainText, TheShippedHelpReadsAsText) {
    // It is read in binary so the document's CRLFs reach the converter unchanged.
    std::ifstream in(std::string(TARNWICK_SOURCE_DIR) + "/data/Tarnwick.hlp", std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(rtf.empty());
    const std::string text = RichTextToPlainText(rtf);
    // The title and its CRLF make 15 bytes, so the text must begin with the heading line.
    EXPECT_EQ(text.compare(0, 15, "Tarnwick Help\r\n"), 0) << text.substr(0, 40);
    EXPECT_NE(text.find("Contents"), std::string::npos);
    // With no brace or backslash left, every group and control word was consumed; the font name
    // from the font table must be gone too.
    EXPECT_EQ(text.find_first_of("{}\\"), std::string::npos);
    EXPECT_EQ(text.find("Arial"), std::string::npos);
}

}  // namespace
