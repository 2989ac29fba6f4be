// FileStore: the preference store as a file in the player's data folder. Writes land in memory;
// flush() replaces the file crash-safely (temporary file, sync, rename) and keeps the previous
// generation. A file that cannot be read is moved aside, never erased, and the player is told.
#pragma once

#include <string>
#include <vector>

#include "platform/store/MemoryStore.h"

namespace velandra {

// What the store found when it opened its folder.
struct LoadReport {
    enum class Source {
        Fresh,     // nothing usable: an empty store
        Current,   // the last flushed file
        Previous,  // the generation before it
    };
    Source source = Source::Fresh;
    std::string folder;
    std::string currentPath;
    std::string previousPath;
    // Each unreadable file that was moved aside: "<what was wrong>: <original> -> <new path>".
    std::vector<std::string> setAside;
    // One message for the player, empty when nothing went wrong.
    std::string message;
    // True when a bad file could not be moved aside: the store then refuses to flush, so the
    // bad file is never overwritten.
    bool readOnly = false;
};

class FileStore final : public MemoryStore {
public:
    static constexpr const char* CURRENT_NAME = "prefs.dat";
    static constexpr const char* PREVIOUS_NAME = "prefs.prev.dat";
    static constexpr const char* TEMP_NAME = "prefs.tmp";

    // Opens (and loads) the store in `folder`; an empty folder means defaultFolder(). A message,
    // when there is one, also goes to stderr unless `quiet`.
    explicit FileStore(std::string folder = "", bool quiet = false);

    // $XDG_DATA_HOME/velandra, else ~/.local/share/velandra.
    static std::string defaultFolder();

    const LoadReport& loadReport() const { return report_; }
    const std::string& folder() const { return folder_; }
    // Why the last flush failed (empty after a good one).
    const std::string& lastError() const { return lastError_; }

    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    bool flush() override;

private:
    void load();
    std::string path(const char* name) const;

    std::string folder_;
    LoadReport report_;
    std::string lastError_;
    bool dirty_ = false;
};

}  // namespace velandra
