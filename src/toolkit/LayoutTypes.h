// LayoutTypes: the point and rectangle of layout coordinates that the touch reader and scroll
// areas take. Plain stand-ins with the fields of the toolkit's point and rectangle types, so
// that switching to those is a change of these two lines.
#pragma once

#include "platform/core/Math.h"

namespace velandra {

using LayoutPoint = Vec2;

struct LayoutRect {
    float x = 0, y = 0, w = 0, h = 0;
};

}  // namespace velandra
