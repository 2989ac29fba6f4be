// FileStore: the folder's lock, load with recovery, crash-safe flush with one previous
// generation.
#include "platform/store/FileStore.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/store/PrefFile.h"
#include "platform/store/StoreIo.h"

namespace velandra {

namespace {

using storeio::FileState;

// The dot after the prefix is required, so a file whose name merely begins with the same letters
// is not taken for a temporary. Names made by writeOut, with a process id and a counter after the
// dots, do match.
bool isTempName(const std::string& name) {
    const std::string temp = FileStore::TEMP_NAME;
    return name == temp || name.rfind(temp + ".", 0) == 0;
}

// The names in folder that belong to the store: its two generations, the lock and temporaries.
std::vector<std::string> ownNames(const std::string& folder) {
    // The three fixed names are listed whether or not they exist; only temporaries are looked up
    // on disk. If the folder cannot be opened, the fixed names are still returned.
    std::vector<std::string> names = {FileStore::CURRENT_NAME, FileStore::PREVIOUS_NAME,
                                      FileStore::LOCK_NAME};
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (isTempName(e->d_name)) names.emplace_back(e->d_name);
        ::closedir(d);
    }
    return names;
}

}  // namespace

// An absolute XDG_DATA_HOME of "/data" gives "/data/velandra". Otherwise the home comes from HOME,
// then the password database, then the working folder, and each of these gets the longer suffix:
// "/home/u" gives "/home/u/.local/share/velandra".
std::string FileStore::defaultFolder() {
    std::string folder;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored.
    if (xdg && xdg[0] == '/') {
        folder = xdg;
        folder += "/velandra";
        return folder;
    }
    const char* home = std::getenv("HOME");
    if (home && home[0]) {
        folder = home;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        folder = pw->pw_dir;
    } else {
        folder.push_back('.');  // no home at all: the working folder
    }
    folder += "/.local/share/velandra";
    return folder;
}

FileStore::FileStore(std::string folder, bool quiet, Access access)
    : folder_(folder.empty() ? defaultFolder() : std::move(folder)), access_(access) {
    // path() adds its own slash, so trailing ones are dropped. The size test keeps a plain "/"
    // from becoming empty.
    while (folder_.size() > 1 && folder_.back() == '/')
        folder_.pop_back();
    // The lock must be settled before load(), which moves or removes files only when it is held.
    // Failing to get it does not stop the load: the values can still be read, and writeOut refuses
    // later.
    if (access_ == Access::Write) takeLock();
    load();
    if (!quiet && !report_.message.empty())
        std::fprintf(stderr, "velandra: %s\n", report_.message.c_str());
}

FileStore::~FileStore() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

std::string FileStore::path(const char* name) const {
    return folder_ + "/" + name;
}

// Ends in one of three states: Held, InUse or Failed. Nothing is thrown; the short reason and the
// full sentence are stored for writeOut to hand on when a flush is tried.
void FileStore::takeLock() {
    const std::string lockPath = path(LOCK_NAME);
    if (!storeio::makeFolders(folder_)) {
        lock_ = Lock::Failed;
        lockReason_ = storeio::reason();
        lockError_ = storeio::failure("saving is not possible: the folder " + folder_ +
                                      " cannot be created");
        return;
    }
    lockFd_ = storeio::lockFile(lockPath);
    if (lockFd_ >= 0) {
        lock_ = Lock::Held;
        return;
    }
    // Relies on errno as lockFile left it, so no call that could change it may be put between the
    // two.
    if (errno == EWOULDBLOCK) {
        lock_ = Lock::InUse;
        lockReason_ = "the save is in use by another running copy of the game";
        lockError_ = "The save in " + folder_ +
                     " is in use by another running copy of the game (it holds " + lockPath +
                     "). Close that copy first; two copies on one save would overwrite each "
                     "other's progress.";
        return;
    }
    lock_ = Lock::Failed;
    lockReason_ = storeio::reason();
    lockError_ =
        storeio::failure("saving is not possible: the lock file " + lockPath + " cannot be made");
}

// An empty result means there is no refusal. A lock that could not be made, or a damaged file that
// could not be moved, is not reported here; those cases block only the flush.
std::string FileStore::refusal() const {
    if (lock_ == Lock::InUse) return lockError_;
    if (!report_.unreadable.empty()) return report_.message;
    return "";
}

void FileStore::clearTemporaries(bool remove) {
    DIR* d = ::opendir(folder_.c_str());
    if (!d) return;
    // Names are gathered first and removed after the folder is closed, so the listing is not
    // changed while it is being walked.
    std::vector<std::string> temps;
    while (const dirent* e = ::readdir(d))
        if (isTempName(e->d_name)) temps.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& name : temps) {
        // Only the lock holder writes temporaries, so while we hold it every one is a flush
        // that never finished. Without the lock one may be a flush under way: it is left.
        if (remove && ::unlink(path(name.c_str()).c_str()) == 0)
            report_.recovered.push_back(name +
                                        " was left by a save that did not finish; it was "
                                        "removed and the last finished save is used");
        else
            report_.recovered.push_back(name +
                                        " is a save that has not finished (cut short, or "
                                        "under way); it is not read");
    }
}

// Tries the current file, then the previous one. A sound current file ends the search, a damaged
// or missing one leads on to the previous, and an unreadable one stops everything. When neither
// file exists the store is simply fresh, with no message.
void FileStore::load() {
    report_ = LoadReport{};
    report_.folder = folder_;
    report_.currentPath = path(CURRENT_NAME);
    report_.previousPath = path(PREVIOUS_NAME);
    // Files are moved or removed only by the folder's writer.
    const bool writer = lock_ == Lock::Held;
    clearTemporaries(writer);

    std::vector<std::string> problems;
    // Moving a damaged current file away protects the backup: the next flush would otherwise
    // rename it over the previous generation. If the move fails, readOnly makes writeOut refuse
    // for the same reason. Without the lock the damage is only noted.
    auto damaged = [&](const std::string& p, const std::string& problem) {
        report_.damaged.push_back(p + " " + problem);
        if (!writer) {
            problems.push_back(p + " " + problem);
            return;
        }
        const std::string moved = storeio::setAside(p);
        if (moved.empty()) {
            report_.readOnly = true;
            problems.push_back(p + " " + problem +
                               storeio::failure(" and could not be moved aside"));
        } else {
            report_.setAside.push_back(problem + ": " + p + " -> " + moved);
            problems.push_back(p + " " + problem + "; it was moved to " + moved);
        }
    };
    // Unlike a damaged file, one that cannot be read may still hold good progress. It is therefore
    // left where it is, no values are kept, and a non-empty report_.unreadable blocks every later
    // flush.
    auto unreadable = [&](const std::string& p, const storeio::ReadResult& r) {
        report_.unreadable = p + " " + r.problem;
        unreadableReason_ = r.reason;
        values_.clear();
        report_.source = LoadReport::Source::Fresh;
    };

    PrefMap cur;
    const storeio::ReadResult rc = storeio::readPrefs(report_.currentPath, cur);
    if (rc.state == FileState::Sound) {
        values_ = std::move(cur);
        report_.source = LoadReport::Source::Current;
        return;
    }
    // The previous generation is not tried here, since the current file exists and may hold newer
    // progress than the backup.
    if (rc.state == FileState::Unreadable) {
        unreadable(report_.currentPath, rc);
        composeMessage(problems);
        return;
    }
    if (rc.state == FileState::Damaged) damaged(report_.currentPath, rc.problem);

    PrefMap prev;
    const storeio::ReadResult rp = storeio::readPrefs(report_.previousPath, prev);
    if (rp.state == FileState::Sound) {
        values_ = std::move(prev);
        report_.source = LoadReport::Source::Previous;
        if (rc.state == FileState::Missing)
            report_.recovered.push_back(
                "the current file is missing, as when a save is cut between its two renames; "
                "the previous generation holds the last finished save");
    } else if (rp.state == FileState::Unreadable) {
        unreadable(report_.previousPath, rp);
    } else if (rp.state == FileState::Damaged) {
        damaged(report_.previousPath, rp.problem);
    }
    composeMessage(problems);
}

// Problems arrive with the current file first, so two of them read "The save file A; and the
// backup B." At most one of the three endings that follow is added, and an unreadable file takes
// precedence over the other two.
void FileStore::composeMessage(const std::vector<std::string>& problems) {
    std::string msg;
    if (!problems.empty()) {
        msg = "The save file ";
        for (size_t i = 0; i < problems.size(); ++i)
            msg += (i ? "; and the backup " : "") + problems[i];
        msg += '.';
        if (lock_ != Lock::Held)
            msg += " It was left in place; the game sets it aside at its next start.";
    }
    if (!report_.unreadable.empty()) {
        if (!msg.empty()) msg += ' ';
        msg += "The save in " + folder_ + " cannot be read: " + report_.unreadable +
               ". Nothing was changed, and no new game is started over it; make the file "
               "readable (or free what the system ran out of) and start again.";
    } else if (report_.source == LoadReport::Source::Previous && !problems.empty()) {
        msg += " The previous save was loaded instead; the most recent progress may be missing.";
    } else if (!problems.empty()) {
        msg += " No sound save was left, so a new game starts.";
    }
    if (report_.readOnly)
        msg += " Saving is disabled until the file is moved away, so that it is not overwritten.";
    report_.message = msg;
}

// Always returns false, so a caller can record both texts and leave in one statement.
bool FileStore::fail(std::string error, std::string reason) {
    lastError_ = std::move(error);
    lastReason_ = std::move(reason);
    return false;
}

// Like the other changing calls, this alters only the values in memory and marks them as unsaved;
// nothing reaches the disk before flush(). The mark is set even when the value is the same as
// before.
void FileStore::setInt(const std::string& key, int value) {
    MemoryStore::setInt(key, value);
    dirty_ = true;
}

void FileStore::setFloat(const std::string& key, float value) {
    MemoryStore::setFloat(key, value);
    dirty_ = true;
}

void FileStore::setString(const std::string& key, const std::string& value) {
    MemoryStore::setString(key, value);
    dirty_ = true;
}

void FileStore::deleteKey(const std::string& key) {
    MemoryStore::deleteKey(key);
    dirty_ = true;
}

void FileStore::deleteAll() {
    MemoryStore::deleteAll();
    dirty_ = true;
}

// The callback hears the result of every attempt, including those refused before anything was
// written.
bool FileStore::flush() {
    const bool ok = writeOut();
    if (flushed_) flushed_(ok);
    return ok;
}

bool FileStore::writeOut() {
    // Checked ahead of the lock because a store opened to inspect never tries to take one, and so
    // has no lock error to report.
    if (access_ == Access::Inspect)
        return fail("the save in " + folder_ + " was opened for reading only",
                    "opened for reading only");
    if (lock_ != Lock::Held) return fail(lockError_, lockReason_);
    if (!report_.unreadable.empty())
        return fail("saving is disabled: " + report_.unreadable, unreadableReason_);
    if (report_.readOnly)
        return fail("saving is disabled: a damaged save could not be moved aside in " + folder_,
                    "a damaged save could not be moved aside");
    const std::string cur = path(CURRENT_NAME);
    // Unchanged values are skipped only if the current file is there. After a load from the
    // previous generation it may be missing, and a flush then writes it again even though nothing
    // was set.
    if (!dirty_ && storeio::exists(cur)) {
        lastError_.clear();
        lastReason_.clear();
        return true;
    }
    if (!storeio::makeFolders(folder_))
        return fail(storeio::failure("cannot create the folder " + folder_), storeio::reason());
    // Unique to this writer and this flush, so no two writers ever share a temporary file.
    const std::string tmp =
        path(TEMP_NAME) + "." + std::to_string(::getpid()) + "." + std::to_string(++tempCount_);
    std::string why;
    // The full contents go to the temporary file before any rename, so a failure here leaves both
    // generations as they were.
    if (!storeio::writeNewFile(tmp, PrefFile::serialize(values_), why))
        return fail(storeio::failure(why + " " + tmp), storeio::reason());
    auto undo = [&](const std::string& what) {
        // Both texts are taken before the unlink, which could overwrite the errno they describe.
        const std::string error = storeio::failure(what), reason = storeio::reason();
        ::unlink(tmp.c_str());
        return fail(error, reason);
    };
    // The current file becomes the previous generation; at every instant one complete file
    // (current, or previous while the two renames run) holds the last finished flush.
    if (storeio::exists(cur) &&
        !storeio::renameStep(StoreOp::KeepPrevious, cur, path(PREVIOUS_NAME)))
        return undo("cannot keep the previous save in " + folder_);
    // If this fails after the first rename, the current file is gone but the previous one holds
    // the last finished save, which load() can pick up. The next flush finds no current file,
    // skips the first rename and so keeps that backup.
    if (!storeio::renameStep(StoreOp::Replace, tmp, cur)) return undo("cannot replace " + cur);
    // The renames change the folder and not the files, so the folder is synced as well to make the
    // new names last through a crash.
    storeio::syncFolder(folder_);
    // Cleared only after both renames; each failure above returns with the mark still set, so the
    // next flush tries again.
    dirty_ = false;
    lastError_.clear();
    lastReason_.clear();
    return true;
}

// Tells whether writing to target would hit one of the store's files. The first test compares
// names within the folder and so also covers files that do not exist yet; the second compares file
// identity and catches links from elsewhere.
bool FileStore::ownsPath(const std::string& target) const {
    namespace fs = std::filesystem;
    std::error_code e1, e2;
    const fs::path t = fs::weakly_canonical(target, e1);
    const fs::path f = fs::weakly_canonical(folder_, e2);
    const std::vector<std::string> names = ownNames(folder_);
    if (!e1 && !e2 && t.parent_path() == f) {
        const std::string name = t.filename().string();
        if (isTempName(name)) return true;
        for (const std::string& own : names)
            if (name == own) return true;
    }
    struct stat ts {};
    // A target that does not exist cannot be another name for an existing store file.
    if (::stat(target.c_str(), &ts) != 0) return false;
    for (const std::string& own : names) {
        struct stat os {};
        // Inode numbers are unique only within one filesystem, so the device must match too. stat
        // follows symbolic links, so a link to a save counts as the save itself.
        if (::stat(path(own.c_str()).c_str(), &os) == 0 && os.st_dev == ts.st_dev &&
            os.st_ino == ts.st_ino)
            return true;
    }
    return false;
}

}  // namespace velandra
