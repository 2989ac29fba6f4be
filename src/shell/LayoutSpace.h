// LayoutSpace: where an object of a layout canvas lies in layout coordinates (origin at the
// top-left of the 640 x 960 reference, y down) - for button hit tests and scripted taps.
#pragma once

#include "toolkit/CRect.h"

namespace velandra {

class Object;

// The object's layout rectangle (its size, scaled like its transform) relative to the nearest
// canvas at or above it; an object outside any canvas is taken as placed on the reference.
CRect layoutRectOf(const Object& o);
// The centre of that rectangle.
CPoint layoutCentreOf(const Object& o);

}  // namespace velandra
