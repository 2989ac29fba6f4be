// FontLocator: the file of a text face with Japanese glyphs - IPA Gothic first, then Noto Sans
// CJK, then any face fontconfig says covers Japanese; the package's file list as a last resort.
#pragma once

#include <string>

namespace velandra {

// An empty result means no face was found (texts then draw nothing).
std::string locateJapaneseFont();

}  // namespace velandra
