// BakedDir: the folder of the build's baked content (atlas indexes, textures, clips) - the
// build's own baked folder unless the game or a test points elsewhere - and its complaints.
#pragma once

#include <string>

namespace velandra {

const std::string& bakedDir();
// An empty dir restores the build's folder.
void setBakedDir(std::string dir);
// A path relative to the baked folder; an absolute path is returned as it is.
std::string bakedPath(const std::string& relative);
// Logs a problem with a baked file once per file and context: the game runs on with stand-ins,
// and one line says why the pictures are missing.
void warnBakedOnce(const std::string& file, const std::string& message);

}  // namespace velandra
