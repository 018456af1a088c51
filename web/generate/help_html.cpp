// The help document (data/Tarnwick.hlp, rich text) as one HTML page, made at build
// time from the file layer's reading of it (ReadRichText), so that the Windows help
// viewer and the page read it one way:
//   node help_html.js HELP_FILE OUTPUT
// Paragraphs keep their spacing, indents and alignment; bold, italic, colour and the
// fixed-pitch font; bullets and tabs. Headings are the paragraphs kept with the next;
// a numbered heading gets an anchor that its line of the contents links to.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/help_document.h"
#include "web/generate/output.h"

namespace {

// Character formatting in force while reading. A copy is pushed at each group's opening and popped
// at its close, so a control word applies only until its group closes. SameStyle compares it to
// decide whether text joins the previous run.
struct Style {
    bool bold = false;
    bool italic = false;
    int colour = 0;
    int font = 0;
    int size = 24;  // half-points
};

struct Run {
    std::string text;  // UTF-8
    Style style;
    bool fromWord;     // a bullet, tab or line break: a run of its own
};

// Settings from the control words between pard and par. Indents and spacing hold the raw
// parameter, in twips, which Twips later divides by 20.
struct Paragraph {
    bool centred = false;
    bool keep = false;
    int leftIndent = 0;
    int firstIndent = 0;
    int before = 0;
    int after = 0;
    std::vector<Run> runs;
};

// A byte of Windows-1252 as UTF-8.
std::string Utf8(unsigned char c) {
    static const unsigned short High[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    // Bytes 0x80 to 0x9F are looked up in High; every other byte stands for the code point of the
    // same value.
    const unsigned code = c >= 0x80 && c < 0xA0 ? High[c - 0x80] : c;
    std::string out;
    // The length depends on the code: under 0x80 one byte, under 0x800 two, otherwise three. Every
    // entry of High fits in 16 bits. Example: 0xE9 gives 0xC0|(0xE9>>6) = 0xC3, then
    // 0x80|(0xE9&0x3F) = 0xA9.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// The single quote passes through unchanged; every attribute this file writes is double-quoted.
std::string EscapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Input that is all whitespace gives an empty string, which Html uses to skip a paragraph.
// Example: "  a b\n" gives "a b".
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Called after EscapeHtml, so each tab shows in the page as one space.
std::string Tabless(std::string text) {
    for (char& c : text) {
        if (c == '\t') c = ' ';
    }
    return text;
}

// A missing or bare "-" parameter gives the caller's default. Anything else goes through atoi, so
// text that is not a number reads as 0.
int Number(const std::string& parameter, int none) {
    return parameter.empty() || parameter == "-" ? none : std::atoi(parameter.c_str());
}

// There are 20 twips to a point, so 360 gives "18pt". %.0f rounds to whole points.
std::string Twips(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0fpt", value / 20.0);
    return text;
}

// Html recognises a list item by a first run whose text is exactly this.
const char Bullet[] = "\xE2\x80\xA2";

bool SameStyle(const Style& a, const Style& b) {
    return a.bold == b.bold && a.italic == b.italic && a.colour == b.colour && a.font == b.font &&
           a.size == b.size;
}

struct Document {
    std::string title = "Help";
    std::vector<std::string> colours{""};
    std::vector<Paragraph> paragraphs;
};

// A single pass over ReadRichText's tokens. properties holds the pending paragraph settings,
// current the paragraph being filled, and depth the group nesting. skipDepth is the depth of the
// hidden group being skipped, or 0 when none is.
Document Read(const std::string& rtf) {
    Document document;
    Paragraph properties;
    // True once current has taken text since the last par.
    bool hasOpen = false;
    Paragraph current;
    Style style;
    std::vector<Style> stack;
    int depth = 0;
    int skipDepth = 0;
    // Set by each group opening and cleared by the next token, so only a group's first word can
    // make it hidden.
    bool firstInGroup = false;
    std::string skippedGroup;
    // These stay -1 until their word is seen; a colour entry needs all three.
    int red = -1, green = -1, blue = -1;
    bool inTitle = false;
    std::string title;

    // Text of the same style goes on the run before it; a bullet, tab or line break
    // is a run of its own.
    auto addText = [&](const std::string& text, bool fromWord) {
        // A paragraph copies properties at its first text. Property words that come later, before
        // par, do not change it.
        if (!hasOpen) {
            current = properties;
            current.runs.clear();
            hasOpen = true;
        }
        // Only plain text of an identical style merges. A bullet, tab or line break run never
        // absorbs text or joins another run.
        if (!fromWord && !current.runs.empty() && !current.runs.back().fromWord &&
            SameStyle(current.runs.back().style, style)) {
            current.runs.back().text += text;
            return;
        }
        current.runs.push_back(Run{text, style, fromWord});
    };

    ReadRichText(rtf, [&](const RichTextToken& token) {
        using Kind = RichTextToken::Kind;
        if (token.kind == Kind::Open) {
            stack.push_back(style);
            ++depth;
            firstInGroup = true;
            return;
        }
        if (token.kind == Kind::Close) {
            // Closing the group that began the skip ends it. The title replaces "Help" only when
            // it is not empty.
            if (skipDepth != 0 && depth == skipDepth) {
                skipDepth = 0;
                inTitle = false;
                if (skippedGroup == "info" && !title.empty()) document.title = title;
            }
            // The check keeps a close without a matching opening from popping an empty stack.
            if (!stack.empty()) {
                style = stack.back();
                stack.pop_back();
            }
            --depth;
            // Closing any group ends the title, so only the text inside the title's own group is
            // collected.
            inTitle = false;
            return;
        }
        const bool wasFirst = firstInGroup;
        firstInGroup = false;
        // While a group is hidden, its tokens feed only the colour table and the title. Nested
        // openings and closes still pass through the code above, which keeps depth and the style
        // stack in step.
        if (skipDepth != 0) {
            // The colour table and the title are read from their hidden groups.
            if (skippedGroup == "colortbl") {
                if (token.kind == Kind::Word && token.word == "red") red = Number(token.parameter, 0);
                if (token.kind == Kind::Word && token.word == "green") green = Number(token.parameter, 0);
                if (token.kind == Kind::Word && token.word == "blue") blue = Number(token.parameter, 0);
                // A semicolon ends one colour entry. Example: \red0\green0\blue128; adds "rgb(0,
                // 0, 128)" at the next index.
                if (token.kind == Kind::Character && token.character == ';') {
                    if (red >= 0 && green >= 0 && blue >= 0) {
                        document.colours.push_back("rgb(" + std::to_string(red) + ", " +
                                                   std::to_string(green) + ", " + std::to_string(blue) + ")");
                    }
                    red = green = blue = -1;
                }
            } else if (skippedGroup == "info") {
                if (token.kind == Kind::Word && token.word == "title") {
                    inTitle = true;
                    title.clear();
                } else if (inTitle && token.kind == Kind::Character) {
                    title += Utf8(static_cast<unsigned char>(token.character));
                }
            }
            return;
        }
        if (token.kind == Kind::Word) {
            const std::string& word = token.word;
            // A group whose first word is "*" is skipped whole, as is one that IsHiddenGroup
            // names.
            if (wasFirst && (word == "*" || IsHiddenGroup(word))) {
                skipDepth = depth;
                skippedGroup = word;
                return;
            }
            const int param = Number(token.parameter, 0);
            // none tells \b (on) apart from \b0 (off). \b1 is also on.
            const bool none = token.parameter.empty();
            // pard resets only the paragraph settings; the character style carries on.
            if (word == "pard") properties = Paragraph();
            else if (word == "qc") properties.centred = true;
            else if (word == "keepn") properties.keep = true;
            else if (word == "li") properties.leftIndent = param;
            else if (word == "fi") properties.firstIndent = param;
            else if (word == "sb") properties.before = param;
            else if (word == "sa") properties.after = param;
            else if (word == "b") style.bold = none || param != 0;
            else if (word == "i") style.italic = none || param != 0;
            else if (word == "cf") style.colour = param;
            else if (word == "f") style.font = param;
            else if (word == "fs") style.size = param != 0 ? param : 24;
            else if (word == "plain") style = Style();
            else if (word == "tab") addText("\t", true);
            else if (word == "bullet") addText(Bullet, true);
            else if (word == "line") addText("\n", true);
            else if (word == "~") addText("\xC2\xA0", false);
            else if (word == "par") {
                // A par with no text still adds a paragraph, with empty runs. Html drops it, but
                // it also ends an open list.
                if (!hasOpen) {
                    current = properties;
                    current.runs.clear();
                }
                document.paragraphs.push_back(current);
                hasOpen = false;
            }
            return;
        }
        // Characters outside every group (depth 0) are dropped.
        if (depth >= 1) addText(Utf8(static_cast<unsigned char>(token.character)), false);
    });
    return document;
}

// from lets a list item skip its bullet and tab. Inside a heading, bold and colour are left out
// because the heading's own CSS sets them.
std::string RunsHtml(const std::vector<Run>& runs, size_t from, bool inHeading,
                     const std::vector<std::string>& colours) {
    std::string html;
    for (size_t r = from; r < runs.size(); ++r) {
        const Run& run = runs[r];
        std::string text = Tabless(EscapeHtml(run.text));
        if (text.empty()) continue;
        std::string open;
        std::string close;
        // close is built back to front, so tags nest properly. Example: a bold italic fixed-pitch
        // run becomes <code><strong><em>…</em></strong></code>. Any colour span wraps all of them.
        if (run.style.font == 2) {
            open += "<code>";
            close = "</code>" + close;
        }
        if (run.style.bold && !inHeading) {
            open += "<strong>";
            close = "</strong>" + close;
        }
        if (run.style.italic) {
            open += "<em>";
            close = "</em>" + close;
        }
        const int colour = run.style.colour;
        if (!inHeading && colour > 0 && colour < static_cast<int>(colours.size())) {
            open = "<span style=\"color: " + colours[colour] + "\">" + open;
            close += "</span>";
        }
        html += open + text + close;
    }
    return html;
}

// Each non-empty paragraph becomes one of h1, h2 or h3, li, or p. inList tracks whether a ul is
// open between paragraphs.
std::string Html(const Document& document) {
    std::vector<std::string> body;
    bool inList = false;
    for (const Paragraph& p : document.paragraphs) {
        std::string joined;
        for (const Run& run : p.runs) joined += run.text;
        const std::string text = Trimmed(Tabless(joined));
        const int size = p.runs.empty() ? 24 : p.runs.front().style.size;
        const bool isBullet = !p.runs.empty() && p.runs.front().text == Bullet;
        // The list closes before any paragraph that is not a bullet, even an empty one.
        if (!isBullet && inList) {
            body.push_back("</ul>");
            inList = false;
        }
        if (text.empty()) continue;
        // A centred paragraph of at least 36 half-points (18pt) is the page title.
        if (p.centred && size >= 36) {
            body.push_back("<h1>" + RunsHtml(p.runs, 0, true, document.colours) + "</h1>");
        } else if (p.keep) {
            const int level = size >= 28 ? 2 : 3;
            std::string anchor;
            size_t digits = 0;
            while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
            // Only an h2 whose trimmed text starts with digits, a dot and whitespace gets an
            // anchor. Example: "3. Scoring" gets id "section-3".
            if (level == 2 && digits > 0 && digits + 1 < text.size() && text[digits] == '.' &&
                std::isspace(static_cast<unsigned char>(text[digits + 1]))) {
                anchor = " id=\"section-" + text.substr(0, digits) + "\"";
            }
            const std::string h = std::to_string(level);
            body.push_back("<h" + h + anchor + ">" + RunsHtml(p.runs, 0, true, document.colours) + "</h" + h + ">");
        } else if (isBullet) {
            if (!inList) {
                body.push_back("<ul>");
                inList = true;
            }
            // The bullet's run is skipped, and so is one tab run directly after it.
            size_t from = 1;
            if (from < p.runs.size() && p.runs[from].text == "\t") ++from;
            body.push_back("<li>" + RunsHtml(p.runs, from, false, document.colours) + "</li>");
        } else {
            std::vector<std::string> styles;
            if (p.centred) styles.push_back("text-align: center");
            if (p.leftIndent != 0) styles.push_back("margin-left: " + Twips(p.leftIndent));
            if (p.before != 0) styles.push_back("margin-top: " + Twips(p.before));
            if (p.after != 0) styles.push_back("margin-bottom: " + Twips(p.after));
            std::string style;
            for (size_t s = 0; s < styles.size(); ++s) style += (s > 0 ? "; " : "") + styles[s];
            if (!style.empty()) style = " style=\"" + style + "\"";
            // A line of the contents ("3.<tab>Title"): it links to its numbered heading.
            size_t digits = 0;
            while (digits < joined.size() && std::isdigit(static_cast<unsigned char>(joined[digits]))) ++digits;
            // This tests the untrimmed joined text, so the tab after the dot must be a literal
            // tab. The line must also be indented and contain no line break. Example:
            // "3.\tScoring" becomes a link to #section-3 reading "3. Scoring". Its run styles are
            // dropped.
            const bool contents = p.leftIndent != 0 && digits > 0 && digits + 1 < joined.size() &&
                                  joined[digits] == '.' && joined[digits + 1] == '\t' &&
                                  joined.find('\n', digits) == std::string::npos;
            if (contents) {
                const std::string number = joined.substr(0, digits);
                body.push_back("<p class=\"contents\"" + style + "><a href=\"#section-" + number + "\">" +
                               number + ". " + EscapeHtml(joined.substr(digits + 2)) + "</a></p>");
            } else {
                body.push_back("<p" + style + ">" + RunsHtml(p.runs, 0, false, document.colours) + "</p>");
            }
        }
    }
    // A list still open at the document's end is closed here.
    if (inList) body.push_back("</ul>");
    std::string joinedBody;
    for (size_t b = 0; b < body.size(); ++b) joinedBody += (b > 0 ? "\n" : "") + body[b];
    // The document's title is escaped into title. Headings, contents lines and code take their
    // look from the CSS below.
    return R"(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>)" + EscapeHtml(document.title) + R"(</title>
<link rel="icon" href="favicon.ico">
<style>
body { margin: 0 auto; max-width: 46em; padding: 1em 1.5em 3em; background: #fff; color: #111;
  font: 17px/1.45 "Times New Roman", "Liberation Serif", serif; }
h1, h2, h3 { font-family: Arial, "Liberation Sans", sans-serif; color: rgb(0, 0, 128); }
h1 { text-align: center; font-size: 2em; margin: 0.3em 0 0.1em; }
h2 { font-size: 1.4em; margin: 1.4em 0 0.4em; }
h3 { font-size: 1.1em; color: #111; margin: 1em 0 0.3em; }
p, li { margin: 0.35em 0; }
p.contents { margin: 0.1em 0 0.1em 2em; font-family: Arial, "Liberation Sans", sans-serif; }
code { font: 0.9em "Courier New", "Liberation Mono", monospace; }
ul { padding-left: 1.6em; }
</style>
</head>
<body>
<main>
)" + joinedBody + R"(
</main>
</body>
</html>
)";
}

}  // namespace

// The exit code is 2 for wrong arguments and 1 for a file that cannot be read or written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: help_html HELP_FILE OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    // The file is read whole in binary mode, so its bytes reach ReadRichText unchanged.
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A normal read to the end sets eof. A stream that failed without reaching eof, as with a file
    // that will not open, counts as unreadable.
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "help_html: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string html = Html(Read(rtf));
    return WriteOutput("help_html", argv[2], html) ? 0 : 1;
}
