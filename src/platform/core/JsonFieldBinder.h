// JsonFieldBinder: fills a behaviour's declared fields from a JSON object of a content file.
// With scene roots it resolves object paths (a scene controller); without, object fields are
// an error (a behaviour inside a template takes numbers, flags and texts only). Members the
// behaviour did not declare are reported by finish().
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ContentNode.h"
#include "platform/core/FieldBinder.h"

namespace velandra {

class JsonFieldBinder final : public FieldBinder {
public:
    // fields: the JSON object holding the values (a missing node means no values).
    // ignored: members of that object that are not fields (e.g. "type" of a component).
    JsonFieldBinder(ContentNode fields, const std::vector<std::unique_ptr<Object>>* roots,
                    std::set<std::string> ignored = {});

    void field(const char* name, bool& value) override;
    void field(const char* name, int& value) override;
    void field(const char* name, float& value) override;
    void field(const char* name, std::string& value) override;
    void field(const char* name, Object*& value) override;
    void field(const char* name, std::vector<Object*>& value) override;

    // Fails on members no field claimed. Returns whether all went well.
    bool finish();

private:
    template <class T>
    void scalar(const char* name, T& value);
    bool objectAt(const ContentNode& node, Object*& out);
    // Claims an object field and finds its node; false when it cannot be bound here.
    bool objectField(const char* name, ContentNode& node);

    ContentNode fields_;
    const std::vector<std::unique_ptr<Object>>* roots_;
    std::set<std::string> claimed_;
};

}  // namespace velandra
