// The one JSON writer of the C++ side: every record it hands the page, and the data
// the page's build takes from the headers, are written through it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// A JSON string literal of a UTF-8 text.
inline std::string JsonString(const char* text) {
    std::string out = "\"";
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Writes one JSON value front to back; the commas and colons go where they belong.
//   JsonWriter json;
//   json.Open('{').Field("played", 12).Key("bars").Open('[').Value(1).Close(']').Close('}');
class JsonWriter {
public:
    // '{' or '['; Close takes the matching '}' or ']'.
    JsonWriter& Open(char bracket) {
        Separate();
        text_ += bracket;
        afterValue_ = false;
        return *this;
    }
    JsonWriter& Close(char bracket) {
        text_ += bracket;
        afterValue_ = true;
        return *this;
    }
    JsonWriter& Key(const char* name) {
        Separate();
        text_ += JsonString(name) + ':';
        afterValue_ = false;
        return *this;
    }
    JsonWriter& Value(int64_t number) { return Raw(std::to_string(number)); }
    JsonWriter& Value(int32_t number) { return Raw(std::to_string(number)); }
    JsonWriter& Value(bool truth) { return Raw(truth ? "true" : "false"); }
    JsonWriter& Value(const char* text) { return Raw(JsonString(text)); }
    JsonWriter& Value(const std::string& text) { return Value(text.c_str()); }
    JsonWriter& Null() { return Raw("null"); }
    template <typename T>
    JsonWriter& Field(const char* name, const T& value) {
        return Key(name).Value(value);
    }
    const std::string& Text() const { return text_; }

private:
    JsonWriter& Raw(const std::string& value) {
        Separate();
        text_ += value;
        afterValue_ = true;
        return *this;
    }
    void Separate() {
        if (afterValue_) text_ += ',';
    }

    std::string text_;
    bool afterValue_ = false;
};
