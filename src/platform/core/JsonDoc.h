// JsonDoc: a content file parsed without exceptions, keeping its text so that any value can be
// traced back to its line for error messages. ContentError is the one message a bad file gives.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace velandra {

using Json = nlohmann::json;
using JsonPointer = nlohmann::json::json_pointer;

// "file:line: problem". line 0 when the problem concerns the file as a whole.
struct ContentError {
    std::string file;
    int line = 0;
    std::string message;

    bool empty() const { return message.empty(); }
    std::string describe() const;
};

class JsonDoc {
public:
    // Reads and parses a file; false with err filled when it is missing or not valid JSON.
    static bool load(const std::string& path, JsonDoc& out, ContentError& err);
    // Parses text that came from fileName.
    static bool parse(std::string text, std::string fileName, JsonDoc& out, ContentError& err);

    const Json& root() const { return root_; }
    const std::string& file() const { return file_; }
    // 1-based line where the value at ptr starts; 0 when ptr does not lead anywhere.
    int lineOf(const JsonPointer& ptr) const;
    // 1-based line of a byte offset in the text.
    int lineAtOffset(size_t offset) const;

private:
    std::string file_;
    std::string text_;
    Json root_;
};

}  // namespace velandra
