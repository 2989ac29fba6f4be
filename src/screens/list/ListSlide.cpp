// ListSlide: two bound moves and the change between them.
#include "screens/list/ListSlide.h"

#include "platform/core/Object.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenManager.h"

namespace velandra {

// With rest 10, side 1 and dist 700 the object leaves to 710, jumps to -690 and returns to 10. The
// tween manager is captured by reference for the second move, so it must outlive the first.
void ListSlide::run(TweenManager& tweens, Object& obj, float rest, int side, float dist,
                    std::function<void()> turned, std::function<void()> done) {
    const float away = float(side) * dist;
    tweenLocalMoveAxis(tweens, obj, Axis::X, rest + away, SLIDE_TIME)
        .setEase(Ease::OutCubic)
        .onComplete([&tweens, id = obj.id(), rest, away, turned = std::move(turned),
                     done = std::move(done)] {
            Object* o = id.get();
            if (!o) return;
            if (turned) turned();
            // Only x is replaced; y and z stay as they are at the moment of the jump.
            Vec3 p = o->localPosition();
            p.x = rest - away;
            o->setLocalPosition(p);
            tweenLocalMoveAxis(tweens, *o, Axis::X, rest, SLIDE_TIME)
                .setEase(Ease::OutCubic)
                .onComplete(done);
        });
}

}  // namespace velandra
