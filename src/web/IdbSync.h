// IdbSync: the browser's file system lives in memory; its save folder is mirrored to IndexedDB.
// load() fills the folder from IndexedDB before the game opens its store; save() writes the
// folder back after each flush. Writes are asynchronous: one runs at a time, and a request made
// while one runs is folded into one more run after it, so the last flush always reaches disk.
#pragma once

namespace velandra::web {

// Mounts the save folder and reads it from IndexedDB; calls done(ok) when that has finished.
void loadSaveFolder(void (*done)(bool ok));
// Starts (or queues) writing the save folder to IndexedDB.
void saveSaveFolder();
// After IndexedDB could not be read, nothing is written back: the folder in memory is a fresh
// game, and writing it would replace the player's save there.
void setSaveWritable(bool writable);

}  // namespace velandra::web
