// PrivateFile: files and folders the game writes beside the save. They hold the install id and
// the player's play, so they are the player's alone - 0600 files, 0700 folders - whatever the
// umask says.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace velandra {

// Makes dir and any missing parent; the folders made are 0700, those already there are left as
// they are. False when dir is not a folder afterwards.
bool makePrivateDirs(const std::filesystem::path& dir);

// open(2) for writing with O_CREAT|O_CLOEXEC and the flags given; the file is 0600 even when it
// was there before. The descriptor, or -1 with errno set.
int openPrivate(const std::string& path, int flags);

// Writes the bytes beside the target under a name of their own, syncs them and renames them
// over the target (making its folder if need be), so a crash leaves the old file or the new one.
bool writePrivateFileAtomic(const std::filesystem::path& target, const void* bytes, size_t size);

}  // namespace velandra
