// Data_card_material: canonical entries, the texture index reader and the content loader.
//
// textures.json:
//   { "fields": [ { "name": "mt_card_number_main", "kind": "materials",
//                   "items": [ { "name": "...", "texture": "textures/x.png" or null,
//                                "colour": [r, g, b, a] }, ... ] },
//                 { "name": "tex_number_main", "kind": "textures",
//                   "items": [ "textures/number_main_0.png", ... ] }, ... ] }
// A field without a name is the field at its position in the list below.
#include "toolkit/Data_card_material.h"

#include "platform/core/ContentRegistry.h"
#include "platform/core/JsonDoc.h"
#include "platform/render/BakedDir.h"

namespace velandra {

namespace {

// One list of the set: materials or texture names, never both.
struct FieldRef {
    const char* name;
    Material* materials;
    std::string* textures;
    size_t length;
};

template <size_t N>
FieldRef ref(const char* name, std::array<Material, N>& list) {
    return {name, list.data(), nullptr, N};
}
template <size_t N>
FieldRef ref(const char* name, std::array<std::string, N>& list) {
    return {name, nullptr, list.data(), N};
}

// In declared order, which is also the order of the index's fields.
std::array<FieldRef, 11> fieldsOf(Data_card_material& m) {
    return {ref("mt_card_number_main", m.mt_card_number_main),
            ref("mt_card_number_sub", m.mt_card_number_sub),
            ref("mt_list_number_main", m.mt_list_number_main),
            ref("mt_list_number_sub", m.mt_list_number_sub),
            ref("mt_cardbg_rare", m.mt_cardbg_rare),
            ref("mt_cardbg_secret", m.mt_cardbg_secret),
            ref("tex_number_main", m.tex_number_main),
            ref("tex_number_sub", m.tex_number_sub),
            ref("pack_tex_jp", m.pack_tex_jp),
            ref("pack_tex_en", m.pack_tex_en),
            ref("pack_tex_common", m.pack_tex_common)};
}

// A texture entry: a name, or null for none.
bool readTexture(const Json& v, std::string& out) {
    if (v.is_null()) {
        out.clear();
        return true;
    }
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

// [r, g, b] or [r, g, b, a], each 0-1.
bool readColour(const Json& v, Color& out) {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        c[i] = std::clamp(v[i].get<float>(), 0.0f, 1.0f);
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

bool readMaterial(const Json& v, Material& out) {
    if (!v.is_object()) return false;
    Material m;
    if (v.contains("texture") && !readTexture(v["texture"], m.texture)) return false;
    const char* colourKey = v.contains("colour") ? "colour" : "color";
    if (v.contains(colourKey) && !readColour(v[colourKey], m.color)) return false;
    out = m;
    return true;
}

// Fills one field from its items, skipping bad ones; the first bad item's problem, or "".
std::string readField(const FieldRef& f, const Json& items) {
    if (!items.is_array()) return "\"items\" must be an array";
    std::string problem;
    const size_t n = std::min(items.size(), f.length);
    for (size_t i = 0; i < n; ++i) {
        const bool ok = f.materials ? readMaterial(items[i], f.materials[i])
                                    : readTexture(items[i], f.textures[i]);
        if (!ok && problem.empty())
            problem = "item " + std::to_string(i) + " is not a " +
                      (f.materials ? "material" : "texture name");
    }
    return problem;
}

}  // namespace

Data_card_material::Data_card_material() {
    for (const FieldRef& f : fieldsOf(*this))
        for (size_t i = 0; i < f.length; ++i) {
            std::string name = std::string(f.name) + "_" + std::to_string(i);
            if (f.materials)
                f.materials[i] = Material{std::move(name), Color::white()};
            else
                f.textures[i] = std::move(name);
        }
}

bool Data_card_material::loadIndex(const std::string& file) {
    JsonDoc doc;
    ContentError err;
    if (!JsonDoc::load(file, doc, err)) {
        warnBakedOnce(file, "card materials " + err.describe() +
                                "; the cards use their canonical material names");
        return false;
    }
    const Json& root = doc.root();
    if (!root.is_object() || !root.contains("fields") || !root["fields"].is_array()) {
        warnBakedOnce(file, "card materials " + file + ": needs a \"fields\" array");
        return false;
    }
    const std::array<FieldRef, 11> fields = fieldsOf(*this);
    const Json& list = root["fields"];
    std::string problem;
    for (size_t k = 0; k < list.size(); ++k) {
        const Json& node = list[k];
        std::string name;
        if (node.is_object() && node.contains("name") && node["name"].is_string())
            name = node["name"].get<std::string>();
        else if (k < fields.size())
            name = fields[k].name;
        const FieldRef* f = nullptr;
        for (const FieldRef& candidate : fields)
            if (name == candidate.name) f = &candidate;
        std::string why;
        if (!node.is_object() || !f) {
            why = "not a field of the card materials";
        } else if (node.contains("kind") &&
                   node["kind"] != (f->materials ? "materials" : "textures")) {
            why = "wrong \"kind\"";
        } else {
            why = readField(*f, node.contains("items") ? node["items"] : Json());
        }
        if (!why.empty() && problem.empty()) {
            const int line = doc.lineOf(JsonPointer("/fields") / k);
            problem = file + ":" + std::to_string(line) + ": field \"" + name + "\": " + why;
        }
    }
    if (!problem.empty()) warnBakedOnce(file, "card materials " + problem);
    return true;
}

std::string Data_card_material::defaultIndex() {
    return bakedPath("textures.json");
}

const std::string& Data_card_material::packTex(int no, bool jp) const {
    if (no >= PACK_NUM) return pack_tex_common[no == PACK_NUM ? 0 : 1];
    return pick(jp ? pack_tex_jp : pack_tex_en, no);
}

void registerDataCardMaterial(ContentRegistry& registry) {
    registry.registerComponent("Data_card_material", [](Object& o, const ContentNode& n) {
        if (!n.onlyKeys({"type", "index"})) return false;
        std::string index;
        if (!n.read("index", index)) return false;
        auto* m = o.add<Data_card_material>();
        // A missing index is no content error: the set keeps its canonical names.
        m->loadIndex(index.empty() ? Data_card_material::defaultIndex() : bakedPath(index));
        return true;
    });
}

}  // namespace velandra
