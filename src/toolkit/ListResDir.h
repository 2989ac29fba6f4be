// ListResDir: the resource folders (TEMPLATES holds the object templates).
#pragma once

#include <span>

#include "toolkit/NamedText.h"

namespace velandra {

#define VELANDRA_LIST_RES_DIR(X) \
    X(AUDIO, "Audio")            \
    X(AUDIO_BGM, "Audio/BGM")    \
    X(AUDIO_SE, "Audio/SE")      \
    X(IMG, "img")                \
    X(TEMPLATES, "Prefabs")

struct ListResDir {
    VELANDRA_LIST_RES_DIR(VELANDRA_NAMED_CONST)

    static constexpr NamedText kEntries[] = {VELANDRA_LIST_RES_DIR(VELANDRA_NAMED_ROW)};

    // Every folder, in table order.
    static std::span<const NamedText> entries() { return kEntries; }
};

}  // namespace velandra
