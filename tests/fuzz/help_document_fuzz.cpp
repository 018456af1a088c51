// The help document: the input is the file. It is read whole when it is rich text of
// a sane size, and its plain text (what the Windows help viewer shows) is never
// longer than the document, every control word standing for at most its own length.
// The same reading (ReadRichText) makes the page's help at build time.

#include <cstdint>
#include <string>

#include "files/data_paths.h"
#include "files/help_document.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input;
    const std::string file(reinterpret_cast<const char*>(data), size);
    WriteWholeFile(DataPaths.helpFile, file);

    std::string document;
    const HelpDocumentRead read = ReadHelpDocument(&document);
    const bool richText = file.compare(0, 5, "{\\rtf") == 0;
    FUZZ_CHECK((read == HelpDocumentRead::Read) == richText);
    FUZZ_CHECK(read == HelpDocumentRead::Read ? document == file : document.empty());

    int32_t depth = 0;
    int32_t deepest = 0;
    ReadRichText(file, [&](const RichTextToken& token) {
        if (token.kind == RichTextToken::Kind::Open) deepest = ++depth > deepest ? depth : deepest;
        if (token.kind == RichTextToken::Kind::Close) --depth;
        if (token.kind == RichTextToken::Kind::Word) FUZZ_CHECK(!token.word.empty());
    });
    FUZZ_CHECK(deepest <= static_cast<int32_t>(size));
    FUZZ_CHECK(RichTextToPlainText(file).size() <= file.size());
    FUZZ_CHECK(ShownMessages().empty());
    return 0;
}
