// WebPaths: where the page's files lie in the browser's file system - the data file's tree
// (content, baked pictures and sounds, the font) and the folder kept in IndexedDB.
#pragma once

namespace velandra::web {

inline constexpr const char* kDataRoot = "/velandra";
// The IndexedDB mount; the save and the settings go in its velandra folder.
inline constexpr const char* kSaveMount = "/persist";
inline constexpr const char* kSaveFolder = "/persist/velandra";

}  // namespace velandra::web
