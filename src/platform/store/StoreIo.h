// StoreIo: the file operations of the file store, each behind a fault seam, so that tests can
// make any single step fail (a full disk, a refused open, an I/O error) or stop the process
// there, without needing a broken disk or a second user.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/store/MemoryStore.h"

namespace velandra {

// The steps the store takes on its files, in the order a load and a flush take them.
enum class StoreOp {
    Lock,          // create and lock the folder's lock file
    Examine,       // lstat of a save file
    Open,          // open a save file to read it
    Read,          // read its bytes
    CreateTemp,    // create the temporary file of a flush
    Write,         // write the temporary file
    Sync,          // fsync and close it
    KeepPrevious,  // rename the current file to the previous generation
    Replace,       // rename the temporary file to the current file
    SyncFolder,    // fsync the folder
};

// Called before every step with the path it concerns; a non-zero result is an errno value
// and makes that step fail with it. Empty (the default) lets every step run.
using StoreFaultHook = std::function<int(StoreOp op, const std::string& path)>;
void setStoreFaultHook(StoreFaultHook hook);

namespace storeio {

// "<what> (<strerror(errno)>)".
std::string failure(std::string what);
// The reason of the last failed call alone: strerror(errno).
std::string reason();

enum class FileState {
    Missing,     // no such file
    Sound,       // read and parsed
    Damaged,     // its content is not a sound save (bad header, checksum, cut short, wrong type)
    Unreadable,  // it could not be read for a reason that says nothing of its content
};

struct ReadResult {
    FileState state = FileState::Missing;
    std::string problem;  // for Damaged and Unreadable: what was wrong, to follow the path
    std::string reason;   // for Unreadable: strerror alone
};

ReadResult readPrefs(const std::string& path, PrefMap& out);

// Creates the folder and any missing parent, each 0700; false with errno on failure.
bool makeFolders(const std::string& folder);
bool exists(const std::string& path);
// Renames a damaged file to "<path>.bad-YYYYmmdd-HHMMSS" (with a counter if taken); empty on
// failure.
std::string setAside(const std::string& path);

// Opens (creating it 0600) and locks the lock file; the descriptor, or -1 with errno
// (EWOULDBLOCK: another process holds it).
int lockFile(const std::string& path);

// Writes data to a new file at path (created exclusively, 0600), synced and closed. On failure
// the file is removed and `why` says which step failed, errno holding the reason.
bool writeNewFile(const std::string& path, const std::string& data, std::string& why);
// rename(2) behind the seam.
bool renameStep(StoreOp op, const std::string& from, const std::string& to);
void syncFolder(const std::string& folder);

}  // namespace storeio

}  // namespace velandra
