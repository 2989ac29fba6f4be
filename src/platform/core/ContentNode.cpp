// ContentNode: typed member reads with one recorded error.
#include "platform/core/ContentNode.h"

#include <climits>
#include <cmath>

namespace velandra {

namespace {
// Gives loaders typed reads of a parsed JSON file. Indexing returns a child node that carries the
// document, the shared error and its own path even when the value is absent, so lookups chain
// without null checks. The readers leave their output alone for an absent key and report a wrong
// type through fail(), which keeps the first problem and returns false, letting loaders join reads
// with && and stop early.
const Json& nullJson() {
    static const Json n;
    return n;
}

const char* typeName(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a flag";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a text";
    if (j.is_array()) return "an array";
    return "an object";
}

// Accepts both cases: 'c' and 'C' give 12. out is untouched when the result is false.
bool hexDigit(char c, int& out) {
    if (c >= '0' && c <= '9')
        out = c - '0';
    else if (c >= 'a' && c <= 'f')
        out = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        out = c - 'A' + 10;
    else
        return false;
    return true;
}
}  // namespace

// Nodes hold plain pointers to the document and the error, so both must outlive every node derived
// from this one.
ContentNode::ContentNode(const JsonDoc& doc, ContentError& err)
    : doc_(&doc), err_(&err), value_(&doc.root()) {}

ContentNode::ContentNode(const JsonDoc& doc, ContentError& err, const Json* value,
                         JsonPointer where)
    : doc_(&doc), err_(&err), value_(value), where_(std::move(where)) {}

const Json& ContentNode::json() const {
    return value_ ? *value_ : nullJson();
}
bool ContentNode::isObject() const {
    return value_ && value_->is_object();
}
bool ContentNode::isArray() const {
    return value_ && value_->is_array();
}
// A key whose value is null counts as present, so the readers treat it as a wrong type rather than
// as absent.
bool ContentNode::has(const char* key) const {
    return isObject() && value_->contains(key);
}

ContentNode ContentNode::operator[](const char* key) const {
    const Json* v = nullptr;
    if (isObject()) {
        auto it = value_->find(key);
        if (it != value_->end()) v = &*it;
    }
    return {*doc_, *err_, v, where_ / key};
}

// An index past the end gives a missing node. The int overload turns a negative index into the
// largest size_t, which ends up here as well.
ContentNode ContentNode::operator[](size_t index) const {
    const Json* v = isArray() && index < value_->size() ? &(*value_)[index] : nullptr;
    return {*doc_, *err_, v, where_ / index};
}

// The JSON library reports size 1 for a plain number or text; 0 here keeps element loops from
// running on them.
size_t ContentNode::size() const {
    return value_ && (value_->is_array() || value_->is_object()) ? value_->size() : 0;
}

// const because it writes through err_, not to the node. The constant false lets callers report
// and leave in one return statement.
bool ContentNode::fail(const std::string& message) const {
    if (err_->empty()) *err_ = {doc_->file(), doc_->lineOf(where_), message};
    return false;
}

// Anything but an object passes, so pair this with requireObject, which reports that case.
bool ContentNode::onlyKeys(std::initializer_list<const char*> keys) const {
    if (!isObject()) return true;
    for (const auto& [key, v] : value_->items()) {
        bool known = false;
        for (const char* k : keys)
            known = known || key == k;
        if (!known) return (*this)[key.c_str()].fail("unknown key \"" + key + "\"");
    }
    return true;
}

bool ContentNode::requireObject(bool optional) const {
    if (missing() && optional) return true;
    if (isObject()) return true;
    return fail(std::string("expected an object, found ") + typeName(json()));
}

// The type test must come before get, which throws on a mismatch. Reading then never converts,
// say, a text to a number.
template <class T>
bool ContentNode::readAs(const char* key, T& out, bool (Json::*is)() const noexcept,
                         const char* what) const {
    ContentNode n = (*this)[key];
    if (n.missing()) return true;
    if (!(n.json().*is)()) return n.fail(std::string("\"") + key + "\" must be " + what);
    out = n.json().get<T>();
    return true;
}

bool ContentNode::read(const char* key, bool& out) const {
    return readAs(key, out, &Json::is_boolean, "true or false");
}

bool ContentNode::read(const char* key, int& out) const {
    ContentNode n = (*this)[key];
    if (n.missing()) return true;
    const Json& j = n.json();
    // Going through double accepts 3.0 as 3 and refuses 2.5. The range test precedes the cast
    // because converting 3000000000 to int would be undefined.
    double d = 0;
    if (j.is_number()) d = j.get<double>();
    if (!j.is_number() || d != std::floor(d) || d < INT_MIN || d > INT_MAX)
        return n.fail(std::string("\"") + key + "\" must be a whole number");
    out = int(d);
    return true;
}

bool ContentNode::read(const char* key, float& out) const {
    return readAs(key, out, &Json::is_number, "a number");
}

bool ContentNode::read(const char* key, std::string& out) const {
    return readAs(key, out, &Json::is_string, "a text");
}

// An absent key fails here, so callers test has() first. out may be partly written when a later
// element is bad, so they pass a local array and assign only on success.
bool ContentNode::readFloats(const char* key, float* out, size_t minCount, size_t maxCount) const {
    ContentNode n = (*this)[key];
    const Json& j = n.json();
    const auto bad = [&] {
        std::string counts = std::to_string(minCount);
        if (maxCount != minCount) counts += " or " + std::to_string(maxCount);
        return n.fail(std::string("\"") + key + "\" must be an array of " + counts + " numbers");
    };
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return bad();
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return bad();
        out[i] = j[i].get<float>();
    }
    return true;
}

bool ContentNode::read(const char* key, Vec2& out) const {
    if (!has(key)) return true;
    float v[2];
    if (!readFloats(key, v, 2, 2)) return false;
    out = {v[0], v[1]};
    return true;
}

bool ContentNode::read(const char* key, Vec3& out) const {
    if (!has(key)) return true;
    float v[3];
    if (!readFloats(key, v, 3, 3)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool ContentNode::read(const char* key, Color& out) const {
    if (!has(key)) return true;
    ContentNode n = (*this)[key];
    if (n.json().is_string()) {
        const std::string s = n.json().get<std::string>();
        // Alpha stays 1 when the text has only six digits.
        float ch[4] = {1, 1, 1, 1};
        bool good = s.size() == 7 || s.size() == 9;
        good = good && s[0] == '#';
        // Each step takes two digits after the '#'. "#ff8000" gives 255/255 = 1, 128/255 = about
        // 0.5, then 0. The odd length checked above ensures that s[i + 2] exists.
        for (size_t i = 0; good && i + 1 < s.size(); i += 2) {
            int hi = 0, lo = 0;
            good = hexDigit(s[i + 1], hi) && hexDigit(s[i + 2], lo);
            ch[i / 2] = float(hi * 16 + lo) / 255.0f;
        }
        if (!good)
            return n.fail(std::string("\"") + key + "\" must be \"#rrggbb\" or \"#rrggbbaa\"");
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    float v[4] = {1, 1, 1, 1};
    if (!readFloats(key, v, 3, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// The index follows the order of names, so a caller that casts it to an enum, as the camera loader
// does, must list them in the enum's order. There "perspective" gives 1.
bool ContentNode::readEnum(const char* key, std::initializer_list<const char*> names,
                           int& out) const {
    ContentNode n = (*this)[key];
    if (n.missing()) return true;
    std::string list;
    int i = 0;
    for (const char* name : names) {
        if (n.json().is_string() && n.json().get<std::string>() == name) {
            out = i;
            return true;
        }
        list += (i ? ", " : "") + std::string(name);
        ++i;
    }
    return n.fail(std::string("\"") + key + "\" must be one of: " + list);
}

}  // namespace velandra
