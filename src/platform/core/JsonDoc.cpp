// JsonDoc: exception-free parsing through the SAX interface, and line lookup by re-scanning
// the kept text along a JSON pointer (the parsed values carry no positions).
#include "platform/core/JsonDoc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace velandra {

std::string ContentError::describe() const {
    if (line > 0) return file + ":" + std::to_string(line) + ": " + message;
    return file + ": " + message;
}

namespace {

// Builds the DOM like nlohmann's own parser, but reports a syntax error instead of throwing.
class Builder final : public nlohmann::json_sax<Json> {
public:
    explicit Builder(Json& root) : root_(root) {}

    bool null() override { return put(nullptr); }
    bool boolean(bool v) override { return put(v); }
    bool number_integer(number_integer_t v) override { return put(v); }
    bool number_unsigned(number_unsigned_t v) override { return put(v); }
    bool number_float(number_float_t v, const string_t&) override { return put(v); }
    bool string(string_t& v) override { return put(std::move(v)); }
    bool binary(binary_t& v) override { return put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return open(Json::object()); }
    // A nested object may overwrite key_ freely, since the outer slot is made when its container
    // opens: in {"a":{"b":1}}, "a" is used before "b" arrives.
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    // Returning false ends the parse; the position and text are kept for parse() to build its
    // ContentError.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        errorAt = position;
        error = ex.what();
        return false;
    }

    size_t errorAt = 0;
    std::string error;

private:
    template <class V>
    Json* place(V&& v) {
        if (stack_.empty()) {
            root_ = Json(std::forward<V>(v));
            return &root_;
        }
        Json& top = *stack_.back();
        if (top.is_object()) {
            // A repeated key gets the same slot again, so the last value wins: {"a":1,"a":2} gives
            // 2.
            Json& slot = top[key_];
            slot = Json(std::forward<V>(v));
            return &slot;
        }
        top.push_back(Json(std::forward<V>(v)));
        return &top.back();
    }
    template <class V>
    bool put(V&& v) {
        place(std::forward<V>(v));
        return true;
    }
    bool open(Json&& container) {
        stack_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    Json& root_;
    // Open containers, innermost last. The pointers stay valid because only the innermost
    // container grows, and by then its earlier children are closed and off the stack.
    std::vector<Json*> stack_;
    std::string key_;
};

// nlohmann's messages read "[json.exception.parse_error.101] parse error at line 3, column 5:
// syntax error while parsing ..."; we give our own file and line, so keep the tail.
std::string syntaxMessage(const std::string& what) {
    const size_t at = what.find("column ");
    if (at != std::string::npos) {
        const size_t colon = what.find(": ", at);
        if (colon != std::string::npos) return what.substr(colon + 2);
    }
    // A message without a column loses only its bracketed tag; with no tag either, it is returned
    // whole.
    const size_t close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

// A cursor over text already known to be valid JSON.
class Scanner {
public:
    explicit Scanner(const std::string& t) : t_(t) {}

    size_t pos = 0;

    void ws() {
        while (pos < t_.size() &&
               (t_[pos] == ' ' || t_[pos] == '\t' || t_[pos] == '\n' || t_[pos] == '\r'))
            ++pos;
    }
    // Reads a string token; escapes other than \uXXXX are decoded.
    std::string str() {
        std::string out;
        ++pos;  // opening quote
        while (pos < t_.size() && t_[pos] != '"') {
            // Taking the escaped character together with its backslash keeps \" from ending the
            // string.
            if (t_[pos] == '\\' && pos + 1 < t_.size()) {
                const char e = t_[++pos];
                switch (e) {
                    case 'n':
                        out += '\n';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case 'b':
                        out += '\b';
                        break;
                    case 'f':
                        out += '\f';
                        break;
                    case 'u':
                        // The four hex digits then follow as ordinary characters.
                        out += "\\u";
                        break;
                    default:
                        out += e;
                }
            } else {
                out += t_[pos];
            }
            ++pos;
        }
        ++pos;  // closing quote
        return out;
    }
    void skipValue() {
        ws();
        if (pos >= t_.size()) return;
        const char c = t_[pos];
        if (c == '"') {
            str();
        } else if (c == '{' || c == '[') {
            // Strings are skipped whole so that brackets inside them do not count. For
            // [1,{"a":"]"}] depth goes 1, 2, 1, 0 and pos stops just past the last bracket.
            int depth = 0;
            while (pos < t_.size()) {
                const char d = t_[pos];
                if (d == '"') {
                    str();
                    continue;
                }
                if (d == '{' || d == '[') ++depth;
                if (d == '}' || d == ']') --depth;
                ++pos;
                if (depth == 0) break;
            }
        } else {
            while (pos < t_.size() && !std::strchr(",]} \t\r\n", t_[pos]))
                ++pos;
        }
    }
    // Moves to the member key of the object at pos; false when absent.
    bool member(const std::string& key) {
        // On success pos is at the first character of the value. On failure it has moved to
        // wherever the search stopped, so the caller needs a position saved earlier.
        ws();
        if (pos >= t_.size() || t_[pos] != '{') return false;
        ++pos;
        for (;;) {
            ws();
            if (pos >= t_.size() || t_[pos] != '"') return false;
            const std::string k = str();
            ws();
            ++pos;  // ':'
            ws();
            if (k == key) return true;
            skipValue();
            ws();
            if (pos >= t_.size() || t_[pos] != ',') return false;
            ++pos;
        }
    }
    bool element(size_t index) {
        ws();
        if (pos >= t_.size() || t_[pos] != '[') return false;
        ++pos;
        for (size_t i = 0;; ++i) {
            ws();
            if (pos >= t_.size() || t_[pos] == ']') return false;
            if (i == index) return true;
            // In [10,[20,30],40], index 2 skips 10 and then the whole inner array, and lands on
            // 40.
            skipValue();
            ws();
            if (pos >= t_.size() || t_[pos] != ',') return false;
            ++pos;
        }
    }

private:
    const std::string& t_;
};

// The reference tokens of a pointer, unescaped (~1 is "/", ~0 is "~").
std::vector<std::string> tokens(const JsonPointer& ptr) {
    std::vector<std::string> out;
    // The root pointer is an empty string and yields no tokens; "/a~1b/0" yields "a/b" and "0".
    const std::string s = ptr.to_string();
    size_t i = 0;
    while (i < s.size()) {
        ++i;  // '/'
        std::string tok;
        while (i < s.size() && s[i] != '/') {
            if (s[i] == '~' && i + 1 < s.size()) {
                tok += s[i + 1] == '1' ? '/' : '~';
                i += 2;
            } else {
                tok += s[i++];
            }
        }
        out.push_back(std::move(tok));
    }
    return out;
}

}  // namespace

bool JsonDoc::load(const std::string& path, JsonDoc& out, ContentError& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err = {path, 0, "file not found"};
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), path, out, err);
}

bool JsonDoc::parse(std::string text, std::string fileName, JsonDoc& out, ContentError& err) {
    // Stored before parsing, because the error paths below read file_ and lineAtOffset reads
    // text_.
    out.file_ = std::move(fileName);
    out.text_ = std::move(text);
    out.root_ = Json();
    if (out.text_.find_first_not_of(" \t\r\n") == std::string::npos) {
        err = {out.file_, 0, "the file is empty"};
        return false;
    }
    Builder builder(out.root_);
    if (!Json::sax_parse(out.text_, &builder)) {
        err = {out.file_, out.lineAtOffset(builder.errorAt ? builder.errorAt - 1 : 0),
               syntaxMessage(builder.error)};
        // The builder writes straight into root_, so a failed parse can leave a partial tree to
        // drop.
        out.root_ = Json();
        return false;
    }
    return true;
}

int JsonDoc::lineAtOffset(size_t offset) const {
    offset = std::min(offset, text_.size());
    // Counts the newlines before the offset, so a newline belongs to the line it ends.
    return 1 + int(std::count(text_.begin(), text_.begin() + long(offset), '\n'));
}

int JsonDoc::lineOf(const JsonPointer& ptr) const {
    Scanner s(text_);
    s.ws();
    size_t reached = s.pos;
    const Json* node = &root_;
    for (const std::string& tok : tokens(ptr)) {
        bool found = false;
        if (node->is_object()) {
            auto it = node->find(tok);
            if (it != node->end() && s.member(tok)) {
                node = &*it;
                found = true;
            }
        } else if (node->is_array()) {
            char* end = nullptr;
            const unsigned long index = std::strtoul(tok.c_str(), &end, 10);
            // An empty token also leaves *end at 0, hence its own test; the *end check turns away
            // tokens such as "1x".
            if (!tok.empty() && *end == 0 && index < node->size() && s.element(index)) {
                node = &(*node)[index];
                found = true;
            }
        }
        if (!found) break;
        s.ws();
        reached = s.pos;
    }
    return lineAtOffset(reached);
}

}  // namespace velandra
