// FileStore: the preference store as a file in the player's data folder. Writes land in memory;
// flush() replaces the file crash-safely (temporary file, sync, rename) and keeps the previous
// generation. A file whose content is damaged is moved aside, never erased, and the player is
// told; a file that cannot be read at all (permissions, too many open files, I/O) is left
// exactly as it is and the store refuses to write over it. One writer per folder: a writing
// store holds the folder's lock file for its whole life.
#pragma once

#include <functional>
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
    // Each damaged file: "<path> <what is wrong>".
    std::vector<std::string> damaged;
    // Each damaged file that was moved aside: "<what was wrong>: <original> -> <new path>".
    std::vector<std::string> setAside;
    // States a save interrupted by a crash leaves, which the loader handles without loss.
    std::vector<std::string> recovered;
    // Why a save file could not be read, when the reason says nothing of its content; the
    // store then holds nothing and refuses to flush, so the file is never written over.
    std::string unreadable;
    // One message for the player, empty when nothing went wrong.
    std::string message;
    // True when a damaged file could not be moved aside: the store then refuses to flush, so
    // the damaged file is never overwritten.
    bool readOnly = false;
};

class FileStore final : public MemoryStore {
public:
    static constexpr const char* CURRENT_NAME = "prefs.dat";
    static constexpr const char* PREVIOUS_NAME = "prefs.prev.dat";
    // Temporary files are "prefs.tmp.<pid>.<n>"; plain "prefs.tmp" was written by older builds.
    static constexpr const char* TEMP_NAME = "prefs.tmp";
    static constexpr const char* LOCK_NAME = "prefs.lock";

    enum class Access {
        Write,    // the folder's one writer: takes the lock, may set damaged files aside
        Inspect,  // looks only: no lock, and no file is created, moved or removed
    };
    enum class Lock {
        None,    // an inspecting store
        Held,    // this store is the folder's writer
        InUse,   // another process holds the lock
        Failed,  // the lock file could not be made (a read-only medium, a refused folder)
    };

    // Opens (and loads) the store in `folder`; an empty folder means defaultFolder(). A
    // writing store creates the folder (0700) and its lock file (0600) at once. A message,
    // when there is one, also goes to stderr unless `quiet`.
    explicit FileStore(std::string folder = "", bool quiet = false, Access access = Access::Write);
    ~FileStore() override;
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    // $XDG_DATA_HOME/velandra, else ~/.local/share/velandra.
    static std::string defaultFolder();

    const LoadReport& loadReport() const { return report_; }
    const std::string& folder() const { return folder_; }
    Lock lock() const { return lock_; }
    // Why the lock is not held (empty when it is, or for an inspecting store).
    const std::string& lockError() const { return lockError_; }
    // Why this store must not be played on: another copy holds the folder, or the save could
    // not be read. Empty when it may.
    std::string refusal() const;
    // Why the last flush failed (empty after a good one), in full and as a short reason.
    const std::string& lastError() const { return lastError_; }
    std::string flushError() const override { return lastError_; }
    std::string flushReason() const override { return lastReason_; }
    // True when path names one of this store's own files (by device and inode, or by its
    // place in the folder), which nothing else may write.
    bool ownsPath(const std::string& path) const;

    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    bool flush() override;
    // Called after every flush with its result: a backend whose files need one more step to be
    // durable (a browser's store) takes it here.
    void setFlushed(std::function<void(bool ok)> flushed) { flushed_ = std::move(flushed); }

private:
    void takeLock();
    void load();
    void clearTemporaries(bool remove);
    void composeMessage(const std::vector<std::string>& problems);
    bool writeOut();
    bool fail(std::string error, std::string reason);
    std::string path(const char* name) const;

    std::string folder_;
    Access access_;
    Lock lock_ = Lock::None;
    int lockFd_ = -1;
    std::string lockError_;
    std::string lockReason_;
    std::string unreadableReason_;
    LoadReport report_;
    std::string lastError_;
    std::string lastReason_;
    unsigned tempCount_ = 0;
    bool dirty_ = false;
    std::function<void(bool ok)> flushed_;
};

}  // namespace velandra
