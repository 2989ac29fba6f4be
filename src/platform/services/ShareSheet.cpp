// ShareSheet: the current sheet, the clipboard and the JSON line.
#include "platform/services/ShareSheet.h"

#include <ostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Context.h"

namespace velandra {

namespace {

class NoShareSheet final : public ShareSheet {
public:
    std::string imageFolder() const override { return {}; }
    bool share(const ShareItem&) override { return false; }
};

NoShareSheet g_none;

}  // namespace

ShareSheet& shareSheet() {
    ShareSheet* found = context().share;
    return found ? *found : g_none;
}

void setShareSheet(ShareSheet* sheet) {
    context().share = sheet;
}

std::string clipboardText(const ShareItem& item) {
    return item.text + item.link;
}

ClipboardShareSheet::ClipboardShareSheet(std::string folder, CopyFn copy)
    : folder_(std::move(folder)), copy_(std::move(copy)) {}

bool ClipboardShareSheet::share(const ShareItem& item) {
    return copy_ && copy_(clipboardText(item));
}

JsonLineShareSheet::JsonLineShareSheet(std::string folder, std::ostream& out)
    : folder_(std::move(folder)), out_(out) {}

bool JsonLineShareSheet::share(const ShareItem& item) {
    const nlohmann::json line = {
        {"share", {{"text", item.text}, {"link", item.link}, {"image", item.imagePath}}}};
    // Texts come from the game's own tables, but a broken UTF-8 byte must not stop the run.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
    return true;
}

}  // namespace velandra
