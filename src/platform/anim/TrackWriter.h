// TrackWriter: reading, sampling and writing the properties animator tracks drive.
#pragma once

#include <cstdint>
#include <string>

#include "platform/anim/AnimController.h"

namespace velandra {

class Object;

// The property's current value on o (an absent OpacityGroup reads as alpha 1, an absent
// Picture or Text as white and no sprite).
void readProperty(const Object& o, AnimProperty p, float v[4], std::string& sprite);
// Writes the components in mask (bit 0 = x/r ... bit 3 = a); sprite for Sprite. Writes only
// what changes; an alpha other than 1 gives o an OpacityGroup when it has none.
void writeProperty(Object& o, AnimProperty p, const float v[4], uint8_t mask,
                   const std::string& sprite);
// The track's value at seconds into its state: held before the first and after the last key.
void sampleTrack(const AnimTrack& t, float seconds, float v[4]);
// A relative track's value on top of the value the property had when the state began.
void combineRelative(AnimProperty p, const float rest[4], float v[4]);

}  // namespace velandra
