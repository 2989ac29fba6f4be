// Loading and checking of the picture recipe tables.
#include "baker/Recipes.h"

#include "baker/JsonFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace velandra::baker {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Integers are tested before other numbers because is_number() is true for them too: 3 goes
// through std::to_string, while 0.5 goes to formatNumber. Booleans become "1" or "0"; null, arrays
// and objects give an empty string.
std::string scalarText(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) return formatNumber(v.get<double>());
    if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
    return {};
}

// Overwrites keys already in `into`, so the order of calls sets the priority and the last merge
// wins. Nested objects and arrays are left out, as are the keys in skip.
void mergeParams(const json& obj, Params& into, const std::set<std::string>& skip) {
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (!skip.count(it.key()) && !it.value().is_structured())
            into[it.key()] = scalarText(it.value());
}

}  // namespace

// Builds each recipe's parameters in layers, from weakest to strongest: family defaults, styles,
// the item's own keys, then the checked size. A failure can come after some families have been
// added, so out is complete only when this returns true.
bool loadArtRecipes(const std::string& artDir, ArtRecipes& out, std::string& error) {
    const fs::path dir(artDir);
    json names, styles;
    if (!readJsonFile(dir / "names.json", names, error)) return false;
    if (!readJsonFile(dir / "styles.json", styles, error)) return false;
    if (!names.contains("sprites") || !names["sprites"].is_array()) {
        error = (dir / "names.json").string() + ": needs an array \"sprites\"";
        return false;
    }
    out.spriteNames.clear();
    for (const json& n : names["sprites"])
        out.spriteNames.push_back(scalarText(n));

    std::vector<fs::path> families;
    for (const auto& e : fs::directory_iterator(dir / "families"))
        if (e.path().extension() == ".json") families.push_back(e.path());
    std::sort(families.begin(), families.end());  // stable order whatever the file system says

    // These keys steer the loader and are kept out of the merged parameters; w and h are put back
    // later from the checked integers.
    const std::set<std::string> itemKeys = {"name", "w", "h", "style", "template", "langs"};
    // Declared outside the family loop, so a name repeated in another family file is caught too.
    std::set<std::string> seen;
    out.pictures.clear();
    for (const fs::path& f : families) {
        json fam;
        if (!readJsonFile(f, fam, error)) return false;
        const std::string where = f.filename().string();
        const std::string famTemplate = fam.value("template", "");
        // Any value other than "texture", or no value, makes an atlas family.
        const Output output =
            fam.value("output", "atlas") == "texture" ? Output::Texture : Output::Atlas;
        Params defaults;
        if (fam.contains("defaults")) mergeParams(fam["defaults"], defaults, {});
        if (!fam.contains("items") || !fam["items"].is_array()) {
            error = where + ": needs an array \"items\"";
            return false;
        }
        for (const json& item : fam["items"]) {
            PictureRecipe r;
            r.name = item.value("name", "");
            r.w = item.value("w", 0);
            r.h = item.value("h", 0);
            r.output = output;
            r.family = where;
            // An item's template replaces the family's; with neither, tpl is empty and the check
            // below rejects the item.
            const std::string tpl = item.value("template", famTemplate);
            if (r.name.empty() || r.w <= 0 || r.h <= 0 || r.w > 2040 || r.h > 2040 || tpl.empty()) {
                error =
                    where + ": item \"" + r.name + "\" needs a name, a size 1-2040 and a template";
                return false;
            }
            // The prefix gives atlas sprites and textures separate name spaces: "a:wood" and
            // "t:wood" can both exist, a second "a:wood" cannot.
            const std::string key = (output == Output::Atlas ? "a:" : "t:") + r.name;
            if (!seen.insert(key).second) {
                error = where + ": \"" + r.name + "\" is defined twice";
                return false;
            }
            r.templatePath = (dir / "templates" / tpl).string();
            r.params = defaults;
            std::vector<std::string> styleRefs;
            if (item.contains("style")) {
                if (item["style"].is_array())
                    for (const json& s : item["style"])
                        styleRefs.push_back(scalarText(s));
                else
                    styleRefs.push_back(scalarText(item["style"]));
            }
            // Styles apply in the order listed, so a later one overrides an earlier one.
            // "button.gold" is split at the first dot into group "button" and entry "gold";
            // without a dot the entry is the empty key.
            for (const std::string& ref : styleRefs) {
                const size_t dot = ref.find('.');
                const std::string group = ref.substr(0, dot);
                const std::string entry = dot == std::string::npos ? "" : ref.substr(dot + 1);
                if (!styles.contains(group) || !styles[group].contains(entry)) {
                    error = where + ": \"" + r.name + "\" uses the unknown style \"" + ref + "\"";
                    return false;
                }
                mergeParams(styles[group][entry], r.params, {});
            }
            // Comes after the styles so the item's own values win: a colour of 1 in the defaults,
            // 2 in a style and 3 here ends as 3.
            mergeParams(item, r.params, itemKeys);
            // Set last, so a "w" or "h" from the defaults or a style cannot disagree with the size
            // in the recipe.
            r.params["w"] = std::to_string(r.w);
            r.params["h"] = std::to_string(r.h);
            // "langs": {"ja": {"label": ...}}: the same picture with its text in that language.
            std::vector<PictureRecipe> variants;
            if (item.contains("langs")) {
                const json& langs = item["langs"];
                if (!langs.is_object() || output != Output::Atlas) {
                    error = where + ": \"" + r.name + "\": \"langs\" must map languages to values, in an atlas family";
                    return false;
                }
                for (auto it = langs.begin(); it != langs.end(); ++it) {
                    const std::string& lang = it.key();
                    if (lang.empty() || !it.value().is_object() ||
                        lang.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
                        error = where + ": \"" + r.name + "\": language \"" + lang +
                                "\" needs a lower-case code and an object of values";
                        return false;
                    }
                    // Copied once r is fully merged, so a variant inherits the template, size and
                    // parameters and changes only what its language object gives. For "play" and
                    // "ja" the name is "play@ja" and the base "play".
                    PictureRecipe v = r;
                    v.name = r.name + "@" + lang;
                    v.lang = lang;
                    v.base = r.name;
                    mergeParams(it.value(), v.params, itemKeys);
                    variants.push_back(std::move(v));
                }
            }
            // r is moved from here, so the variants have to be copied from it beforehand. Each
            // base comes directly before its variants.
            out.pictures.push_back(std::move(r));
            for (PictureRecipe& v : variants)
                out.pictures.push_back(std::move(v));
        }
    }
    return true;
}

bool atlasPictures(const ArtRecipes& art, std::vector<const PictureRecipe*>& out,
                   std::string& error) {
    std::map<std::string, const PictureRecipe*> byName;
    std::vector<const PictureRecipe*> variants;
    for (const PictureRecipe& r : art.pictures) {
        if (r.output != Output::Atlas) continue;
        if (r.lang.empty())
            byName[r.name] = &r;
        else
            variants.push_back(&r);
    }
    std::set<std::string> listed;
    out.clear();
    for (const std::string& n : art.spriteNames) {
        if (!listed.insert(n).second) {
            error = "names.json: \"" + n + "\" is listed twice";
            return false;
        }
        auto it = byName.find(n);
        if (it == byName.end()) {
            error = "names.json: \"" + n + "\" has no recipe in families/";
            return false;
        }
        out.push_back(it->second);
    }
    // The loop above proved that each listed name has a recipe; this one finds base recipes that
    // are not listed. Variants are not in byName, so names such as "play@ja" need no entry in
    // names.json.
    for (const auto& [n, r] : byName) {
        if (!listed.count(n)) {
            error = r->family + ": \"" + n + "\" is not a sprite of names.json";
            return false;
        }
    }
    // Their bases are listed (a variant comes with its recipe), so they follow the table.
    out.insert(out.end(), variants.begin(), variants.end());
    return true;
}

}  // namespace velandra::baker
