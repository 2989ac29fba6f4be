// ListResDir: the resource folders (TEMPLATES holds the object templates). AD_KIT_RESOURCES
// names the resource bundle of an advertising kit that the game does not use; nothing loads it.
#pragma once

#include "toolkit/NamedText.h"

namespace velandra {

#define VELANDRA_LIST_RES_DIR(X)          \
    X(AD_KIT_RESOURCES, "AdKitResources") \
    X(AUDIO, "Audio")                     \
    X(AUDIO_BGM, "Audio/BGM")             \
    X(AUDIO_SE, "Audio/SE")               \
    X(IMG, "img")                         \
    X(TEMPLATES, "Prefabs")

struct ListResDir {
    // Every folder, in table order.
    VELANDRA_NAMED_TABLE(entries, VELANDRA_LIST_RES_DIR)
};

}  // namespace velandra
