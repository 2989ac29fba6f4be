// picData: the card painters - the flat mini card tile and the big 3D card, composed from a
// card's number, rarity and state icons - plus template copies and the edge anchoring that
// every screen uses to fit a 960-unit-high layout to the actual display.
#pragma once

#include <optional>

#include "toolkit/CPoint.h"

namespace velandra {

class Object;
class ContentRegistry;
class Data_card_material;
class libSprite;

class picData {
public:
    // Paints a mini card tile (see content/prefabs/numcard.json) for card cnum with havenum
    // copies owned; list_pic: in the card list (copies badge) rather than a purchase result
    // (new and exchange icons). Numbers out of range are clamped: cards into 1-9999, copies
    // below 0 to 0.
    static void picMiniCard(const Data_card_material& materials, libSprite& sprites, Object* tile,
                            int cnum, int havenum, bool list_pic);
    // Paints a big card (see content/prefabs/bigcard.json) for card cnum. The picture depends
    // on the number alone; pack is accepted for the callers' sake and not used.
    static void picBigCard(const Data_card_material& materials, Object* card, int cnum, int pack);

    // A live copy of tmpl under parent at local (pos.x, pos.y), scaled to scale or (1, 1);
    // depth and its scale are the template's. nullptr without a template or a world.
    static Object* objCopy(const Object* tmpl, Object* parent, CPoint pos,
                           std::optional<CPoint> scale = std::nullopt);

    // Moves an object laid out on the 960-unit reference to the bottom edge, the top edge, or
    // the status line (26 units below the top) of the display; x and z stay.
    static void setObjPos_down(Object* obj);
    static void setObjPos_up(Object* obj);
    static void setObjPos_StatusU(Object* obj);
};

// Registers the content types of the card pictures: "picture_material", "Data_card_material"
// and the behaviour "Obj_num".
void registerCardPictureContent(ContentRegistry& registry);

}  // namespace velandra
