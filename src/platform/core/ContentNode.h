// ContentNode: one JSON value of a content file as the loaders see it - typed reads with
// defaults, and the first problem recorded with its file and line (later ones are ignored so
// the user gets one clear message).
#pragma once

#include <initializer_list>
#include <string>

#include "platform/core/JsonDoc.h"
#include "platform/core/Math.h"

namespace velandra {

class ContentNode {
public:
    ContentNode(const JsonDoc& doc, ContentError& err);  // the document's root
    ContentNode(const JsonDoc& doc, ContentError& err, const Json* value, JsonPointer where);

    const Json& json() const;  // a null value when the node is missing
    bool missing() const { return value_ == nullptr; }
    const JsonPointer& where() const { return where_; }
    const JsonDoc& doc() const { return *doc_; }
    bool ok() const { return err_->empty(); }

    bool isObject() const;
    bool isArray() const;
    bool has(const char* key) const;
    ContentNode operator[](const char* key) const;  // missing node when absent
    ContentNode operator[](size_t index) const;
    ContentNode operator[](int index) const {
        return (*this)[index < 0 ? ~size_t(0) : size_t(index)];
    }
    size_t size() const;  // elements of an array, members of an object, else 0

    // Records the problem at this node (first one wins) and returns false.
    bool fail(const std::string& message) const;
    // Fails on a member not in the list: catches misspelt keys.
    bool onlyKeys(std::initializer_list<const char*> keys) const;
    // Fails unless the node is an object (or missing when optional).
    bool requireObject(bool optional = false) const;

    // Readers of member key: an absent key leaves out alone and succeeds; a value of the wrong
    // type fails. Numbers are accepted for floats and whole numbers for ints.
    bool read(const char* key, bool& out) const;
    bool read(const char* key, int& out) const;
    bool read(const char* key, float& out) const;
    bool read(const char* key, std::string& out) const;
    bool read(const char* key, Vec2& out) const;   // [x, y]
    bool read(const char* key, Vec3& out) const;   // [x, y, z]
    bool read(const char* key, Color& out) const;  // [r, g, b] or [r, g, b, a] (0-1), "#rrggbb[aa]"
    // A string member that must be one of names; out receives its index.
    bool readEnum(const char* key, std::initializer_list<const char*> names, int& out) const;
    // Like read, but an absent key fails.
    template <class T>
    bool require(const char* key, T& out) const {
        if (!has(key)) return fail(std::string("missing \"") + key + "\"");
        return read(key, out);
    }

private:
    template <class T>
    bool readAs(const char* key, T& out, bool (Json::*is)() const noexcept, const char* what) const;
    bool readFloats(const char* key, float* out, size_t minCount, size_t maxCount) const;

    const JsonDoc* doc_;
    ContentError* err_;
    const Json* value_;
    JsonPointer where_;
};

}  // namespace velandra
