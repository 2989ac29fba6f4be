// Data_card_material: the one set of card materials, digit textures and pack pictures that the
// card painters and the pack models draw from. Every list has its fixed length; entries come
// from the baked texture index, and any the index lacks keep a canonical name "<field>_<i>".
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Visuals.h"

namespace velandra {

class ContentRegistry;

class Data_card_material final : public ComponentOf<Data_card_material> {
public:
    static constexpr int RARE_NUM = 5;     // rarities normal ... triple S
    static constexpr int SECRET_NUM = 19;  // one secret card per pack
    static constexpr int DIGIT_NUM = 10;
    static constexpr int PACK_NUM = 19;
    static constexpr int COMMON_NUM = 2;  // [0] all cards, [1] favourites and above

    std::array<Material, RARE_NUM> mt_card_number_main;  // big card, large digits
    std::array<Material, RARE_NUM> mt_card_number_sub;   // big card, small digits
    std::array<Material, RARE_NUM> mt_list_number_main;  // mini card, large digits
    std::array<Material, RARE_NUM> mt_list_number_sub;   // mini card, small digits
    std::array<Material, RARE_NUM> mt_cardbg_rare;       // big card background by rarity
    std::array<Material, SECRET_NUM> mt_cardbg_secret;   // big card background by secret index
    std::array<std::string, DIGIT_NUM> tex_number_main;  // big card, large digits 0-9
    std::array<std::string, DIGIT_NUM> tex_number_sub;   // big card, small digits 0-9
    std::array<std::string, PACK_NUM> pack_tex_jp;
    std::array<std::string, PACK_NUM> pack_tex_en;
    std::array<std::string, COMMON_NUM> pack_tex_common;

    // Every entry canonical: a material is white with the texture "<field>_<i>", a texture is
    // named "<field>_<i>".
    Data_card_material();

    // Fills the entries from a texture index (as the baker writes textures.json); entries it
    // lacks keep what they hold. False, with one log line per file, when the file is missing
    // or not an index; a field or item of the wrong shape is skipped and logged the same way.
    bool loadIndex(const std::string& file);
    // textures.json in the baked folder.
    static std::string defaultIndex();

    // The pack picture of a pack code: packs 0-18 by language, 19 (all cards) the first common
    // picture, 20 and above the second. Codes below 0 come only from a damaged save; they show
    // the first pack.
    const std::string& packTex(int no, bool jp) const;

    // Entry i of a list, i clamped into the list (numbers reaching the painters may come from
    // a damaged save).
    template <class T, size_t N>
    static const T& pick(const std::array<T, N>& list, int i) {
        return list[size_t(std::clamp(i, 0, int(N) - 1))];
    }
};

// Registers "Data_card_material": {"type": "Data_card_material", "index": path}; the index
// defaults to textures.json in the baked folder, a relative path is taken from that folder.
void registerDataCardMaterial(ContentRegistry& registry);

}  // namespace velandra
