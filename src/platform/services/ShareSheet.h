// ShareSheet: the platform's way to share a text, a link and a picture. The desktop has no share
// sheet: it copies the text and the link to the clipboard. A headless run prints each share as
// one JSON line. Until a backend registers one (rule tests) nothing is shared.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace velandra {

struct ShareItem {
    std::string text;
    std::string link;
    std::string imagePath;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // The folder a share's screenshot is written to; empty where nothing can be shared.
    virtual std::string imageFolder() const = 0;
    // Hands the item on; false when that failed (the clipboard refused it).
    virtual bool share(const ShareItem& item) = 0;
};

// The current share sheet; never null. Passing nullptr restores the one that shares nothing.
ShareSheet& shareSheet();
void setShareSheet(ShareSheet* sheet);

// The text as the clipboard gets it: the message, then the link.
std::string clipboardText(const ShareItem& item);

// The desktop: the text and the link go to the clipboard through copy (true when it took them).
class ClipboardShareSheet final : public ShareSheet {
public:
    using CopyFn = std::function<bool(const std::string& text)>;
    ClipboardShareSheet(std::string folder, CopyFn copy);
    std::string imageFolder() const override { return folder_; }
    bool share(const ShareItem& item) override;

private:
    std::string folder_;
    CopyFn copy_;
};

// A headless run: {"share": {"text": ..., "link": ..., "image": ...}} as one line on out.
class JsonLineShareSheet final : public ShareSheet {
public:
    JsonLineShareSheet(std::string folder, std::ostream& out);
    std::string imageFolder() const override { return folder_; }
    bool share(const ShareItem& item) override;

private:
    std::string folder_;
    std::ostream& out_;
};

}  // namespace velandra
