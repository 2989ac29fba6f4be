// ListSlide: the page slide of the card list and the viewer - out to one side, the page
// changes while it is away, in from the other side - 0.2 s each way with an out-cubic ease.
#pragma once

#include <functional>

namespace velandra {

class Object;
class TweenManager;

struct ListSlide {
    static constexpr float SLIDE_TIME = 0.2f;

    // The side a change by pls leaves to: +1 for a forward change or none, -1 backward.
    static int sideOf(int pls) { return pls < 0 ? -1 : 1; }

    // Moves obj along x from rest to rest + side * dist, calls turned, jumps it to
    // rest - side * dist and moves it back to rest, then calls done. The tweens are bound to
    // obj: with it gone, nothing more runs.
    static void run(TweenManager& tweens, Object& obj, float rest, int side, float dist,
                    std::function<void()> turned, std::function<void()> done);
};

}  // namespace velandra
