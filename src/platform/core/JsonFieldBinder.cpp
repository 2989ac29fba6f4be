// JsonFieldBinder: typed field reads and object path resolution for behaviours.
#include "platform/core/JsonFieldBinder.h"

#include "platform/core/Scene.h"

namespace velandra {

// Copies declared values out of one JSON object, with every field() overload recording its name in
// claimed_. Plain values pass through scalar(), while object fields use objectField() to find the
// node and objectAt() to turn a path into a pointer. finish() must come after the last field()
// call, because it fails on the first member whose name was not claimed.
JsonFieldBinder::JsonFieldBinder(ContentNode fields,
                                 const std::vector<std::unique_ptr<Object>>* roots,
                                 std::set<std::string> ignored)
    : fields_(std::move(fields)), roots_(roots), claimed_(std::move(ignored)) {
    if (!fields_.missing() && !fields_.isObject()) fields_.fail("fields must be an object");
}

template <class T>
void JsonFieldBinder::scalar(const char* name, T& value) {
    claimed_.insert(name);
    // When there is no object to read, value keeps what the behaviour put there.
    if (fields_.isObject()) fields_.read(name, value);
}

void JsonFieldBinder::field(const char* name, bool& value) {
    scalar(name, value);
}
void JsonFieldBinder::field(const char* name, int& value) {
    scalar(name, value);
}
void JsonFieldBinder::field(const char* name, float& value) {
    scalar(name, value);
}
void JsonFieldBinder::field(const char* name, std::string& value) {
    scalar(name, value);
}

bool JsonFieldBinder::objectAt(const ContentNode& node, Object*& out) {
    if (node.json().is_null()) {
        out = nullptr;
        return true;
    }
    if (!node.json().is_string()) return node.fail("an object field takes a path or null");
    const std::string path = node.json().get<std::string>();
    // out is assigned before the check, so a path that finds nothing leaves null in it.
    out = findPathIn(*roots_, path);
    if (!out) return node.fail("no object at path \"" + path + "\"");
    return true;
}

bool JsonFieldBinder::objectField(const char* name, ContentNode& node) {
    claimed_.insert(name);
    node = fields_[name];
    // Without roots an absent object field passes quietly; with roots a missing member is an
    // error, and null is the way to leave it unbound.
    if (!roots_) {
        if (!node.missing()) node.fail(std::string("field \"") + name + "\" needs a scene to bind");
        return false;
    }
    if (node.missing())
        return fields_.fail(std::string("layout field \"") + name + "\" is not bound");
    return true;
}

void JsonFieldBinder::field(const char* name, Object*& value) {
    ContentNode node = fields_;
    if (objectField(name, node)) objectAt(node, value);
}

void JsonFieldBinder::field(const char* name, std::vector<Object*>& value) {
    ContentNode node = fields_;
    if (!objectField(name, node)) return;
    if (!node.isArray()) {
        node.fail("a list field takes an array of paths");
        return;
    }
    // Paths resolve into a local list, so value keeps its old contents if one entry fails.
    std::vector<Object*> list(node.size());
    for (size_t i = 0; i < list.size(); ++i)
        if (!objectAt(node[i], list[i])) return;
    value = std::move(list);
}

bool JsonFieldBinder::finish() {
    if (fields_.isObject()) {
        for (const auto& [key, v] : fields_.json().items()) {
            if (!claimed_.count(key)) {
                fields_[key.c_str()].fail("unknown field \"" + key + "\"");
                break;
            }
        }
    }
    return fields_.ok();
}

}  // namespace velandra
