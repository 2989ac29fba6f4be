// AnimControllerLibrary: the controller definitions of one content folder, loaded once by name
// (<root>/anim/<name>.json) and shared by every animator that plays them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimController.h"
#include "platform/core/JsonDoc.h"

namespace velandra {

class AnimControllerLibrary {
public:
    explicit AnimControllerLibrary(std::string contentRoot);

    // The definition, or nullptr with err set (a bad or missing file, or a name that is not a
    // plain relative name). A failed name is tried again on the next request.
    std::shared_ptr<const AnimController> get(std::string_view name, ContentError& err);
    std::string pathOf(std::string_view name) const;
    const std::string& root() const { return root_; }

private:
    std::string root_;
    std::map<std::string, std::shared_ptr<const AnimController>, std::less<>> loaded_;
};

}  // namespace velandra
