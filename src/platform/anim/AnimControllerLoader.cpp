// AnimControllerLoader: the controller file format, checked strictly so a typo in content is
// one clear message at start-up rather than a button that silently never reacts.
#include "platform/anim/AnimControllerLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/ContentNode.h"

namespace velandra {

namespace {

// Turns a parsed JSON document into an AnimController, stopping at the first problem and reporting
// it through the caller's ContentError. The public functions load the document, wrap it in a root
// node and pass that to Reader, which fills the controller in place. Parameters must be read
// before states, because a speed can name a parameter, and states before the entry and the
// transitions, which turn state names into indices. A failed check returns false up the whole call
// chain and the partly filled controller is dropped, so finish() runs only after a complete read.
constexpr const char* kTypeNames[] = {"trigger", "bool", "int", "float"};

// Quotes around a name taken from the content keep an empty or space-padded one visible in the
// message.
std::string inQuotes(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out.append(s);
    out += '"';
    return out;
}

// "%g" keeps six significant digits and drops trailing zeros, so 2.0 prints as 2 and 0.25 as 0.25;
// that form fits easily in the buffer.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// A finite number, or false after failing the node.
bool number(const ContentNode& n, const char* what, float& out) {
    const Json& j = n.json();
    // fail() records the message and its result is handed straight back as this function's
    // failure, a pattern used throughout the reader.
    if (!j.is_number()) return n.fail(std::string(what) + " must be a number");
    const double d = j.get<double>();
    if (!std::isfinite(d)) return n.fail(std::string(what) + " is out of range");
    out = float(d);
    return true;
}

// An empty path stands for the object itself and passes. Otherwise no part between slashes may be
// empty: "panel/label" is accepted, while "/label", "panel/" and "panel//label" are not.
bool validPath(const std::string& p) {
    if (p.empty()) return true;
    if (p.front() == '/' || p.back() == '/') return false;
    return p.find("//") == std::string::npos;
}

// Fills a controller it does not own, which has to outlive it. The indices it stores are positions
// in the params, states and bindings lists of that controller, so entries may be appended while
// reading but not reordered or removed.
class Reader {
public:
    explicit Reader(AnimController& c) : c_(c) {}

    bool read(const ContentNode& root) {
        if (!root.requireObject()) return false;
        // A key outside the list is an error, which is how a misspelt optional key gets noticed
        // instead of silently leaving its default.
        if (!root.onlyKeys({"parameters", "entry", "states", "transitions"})) return false;
        if (!parameters(root["parameters"])) return false;
        if (!states(root["states"])) return false;
        std::string entry;
        // With no entry, or an empty one, c_.entry keeps the value it was constructed with. The
        // lookup needs the states in place, hence its position after states().
        if (!root.read("entry", entry)) return false;
        if (!entry.empty()) {
            c_.entry = c_.stateIndex(entry);
            if (c_.entry < 0) return root["entry"].fail("unknown state " + inQuotes(entry));
        }
        return transitions(root["transitions"]);
    }

private:
    // Appends the definitions in file order, checking each name against those already accepted;
    // the second of two equal names is the one reported.
    bool parameters(const ContentNode& list) {
        if (list.missing()) return true;
        if (!list.isArray()) return list.fail("\"parameters\" must be a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const ContentNode n = list[i];
            if (!n.requireObject() || !n.onlyKeys({"name", "type", "default"})) return false;
            AnimParamDef p;
            int type = 0;
            if (!n.require("name", p.name)) return false;
            // type starts at 0, the index of "trigger", so the presence check keeps an absent type
            // from being taken for one.
            if (!n.has("type")) return n.fail("missing \"type\"");
            // The result is the position in the name list and is cast to AnimParamType below, so
            // kTypeNames has to stay in the order of that enum.
            if (!n.readEnum("type", {kTypeNames[0], kTypeNames[1], kTypeNames[2], kTypeNames[3]},
                            type))
                return false;
            if (p.name.empty()) return n["name"].fail("a parameter needs a name");
            if (c_.paramIndex(p.name) >= 0)
                return n["name"].fail("parameter " + inQuotes(p.name) + " is defined twice");
            p.type = AnimParamType(type);
            if (!initial(n, p)) return false;
            c_.params.push_back(std::move(p));
        }
        return true;
    }

    // Stores the default in the member of p.initial that fits the type, so p.type must be set
    // before the call. A bool goes into the integer member as 0 or 1.
    static bool initial(const ContentNode& n, AnimParamDef& p) {
        if (!n.has("default")) return true;
        switch (p.type) {
            case AnimParamType::Trigger:
                return n["default"].fail("a trigger has no default");
            case AnimParamType::Bool: {
                bool b = false;
                if (!n.read("default", b)) return false;
                p.initial.i = b ? 1 : 0;
                return true;
            }
            case AnimParamType::Int:
                return n.read("default", p.initial.i);
            case AnimParamType::Float:
                return number(n["default"], "the default", p.initial.f);
        }
        return true;
    }

    // At least one state is required, so a controller that loads has something to play.
    bool states(const ContentNode& list) {
        if (!list.isArray() || list.size() == 0)
            return list.fail("\"states\" must be a list of at least one state");
        for (size_t i = 0; i < list.size(); ++i) {
            const ContentNode n = list[i];
            if (!n.requireObject()) return false;
            if (!n.onlyKeys({"name", "tag", "length", "loop", "speed", "tracks", "events"}))
                return false;
            AnimStateDef s;
            if (!n.require("name", s.name) || !n.read("tag", s.tag) ||
                !n.read("length", s.length) || !n.read("loop", s.loop))
                return false;
            if (s.name.empty()) return n["name"].fail("a state needs a name");
            if (c_.stateIndex(s.name) >= 0)
                return n["name"].fail("state " + inQuotes(s.name) + " is defined twice");
            // A length of 0 is allowed; such a state can hold keys and events at time 0 only.
            if (!std::isfinite(s.length) || s.length < 0)
                return n["length"].fail("the length must be 0 or more seconds");
            if (!speed(n, s)) return false;
            // The state is stored first and its tracks and events are then filled in through the
            // reference. That reference stays valid because neither reader adds to c_.states; code
            // that did could move the vector's elements and leave st dangling.
            c_.states.push_back(std::move(s));
            AnimStateDef& st = c_.states.back();
            if (!tracks(n["tracks"], st) || !events(n["events"], st)) return false;
        }
        return true;
    }

    // A text is taken as the name of a float parameter and kept as its index, leaving s.speed at
    // its default. A number is kept directly, and 0 is accepted.
    bool speed(const ContentNode& n, AnimStateDef& s) {
        const ContentNode sp = n["speed"];
        if (sp.missing()) return true;
        if (sp.json().is_string()) {
            const std::string name = sp.json().get<std::string>();
            s.speedParam = c_.paramIndex(name);
            // The test for a negative index has to come first, since it stops an unknown name from
            // indexing the parameter list.
            if (s.speedParam < 0 || c_.params[size_t(s.speedParam)].type != AnimParamType::Float)
                return sp.fail("speed parameter " + inQuotes(name) + " is not a float parameter");
            return true;
        }
        if (!number(sp, "the speed", s.speed)) return false;
        if (s.speed < 0) return sp.fail("the speed must not be negative");
        return true;
    }

    // Each finished track is stored before the next is read, because track() compares the new one
    // with those already in the state.
    bool tracks(const ContentNode& list, AnimStateDef& s) {
        if (list.missing()) return true;
        if (!list.isArray()) return list.fail("\"tracks\" must be a list");
        for (size_t i = 0; i < list.size(); ++i) {
            AnimTrack t;
            if (!track(list[i], s, t)) return false;
            s.tracks.push_back(std::move(t));
        }
        return true;
    }

    bool track(const ContentNode& n, const AnimStateDef& s, AnimTrack& t) {
        if (!n.requireObject()) return false;
        if (!n.onlyKeys({"target", "property", "interp", "relative", "keys"})) return false;
        AnimBinding b;
        int prop = 0;
        if (!n.read("target", b.target)) return false;
        if (!validPath(b.target)) return n["target"].fail("bad target path " + inQuotes(b.target));
        if (!n.has("property")) return n.fail("missing \"property\"");
        if (!n.readEnum("property",
                        {"position", "scale", "rotation", "alpha", "colour", "sprite", "active",
                         "muted"},
                        prop))
            return false;
        b.property = AnimProperty(prop);
        // These properties have no value half-way between two keys, so they step by default while
        // the others default to linear. Asking for "linear" or "relative" on them is an error, not
        // something ignored.
        const bool stepped =
            b.property == AnimProperty::Sprite || b.property == AnimProperty::Active ||
            b.property == AnimProperty::Muted;
        // The number is an index into the "step", "linear" list below and becomes the AnimInterp
        // value, so list and enum must agree.
        int interp = stepped ? 0 : 1;
        if (!n.readEnum("interp", {"step", "linear"}, interp) || !n.read("relative", t.relative))
            return false;
        if (stepped && interp != 0) return n["interp"].fail("this property can only step");
        if (stepped && t.relative) return n["relative"].fail("this property cannot be relative");
        t.interp = AnimInterp(interp);

        // Bindings belong to the whole controller: if two states both move the position of
        // "label", their tracks share one index. A new entry is added only for a target and
        // property pair not met before.
        int bi = c_.bindingIndex(b.target, b.property);
        if (bi < 0) {
            bi = int(c_.bindings.size());
            c_.bindings.push_back(b);
        }
        // Because a pair has just one binding, comparing indices is enough to find a second track
        // for the same property. Tracks of different states may share a binding; within one state
        // they would overwrite each other.
        for (const AnimTrack& other : s.tracks)
            if (other.binding == bi)
                return n["property"].fail("two tracks of state " + inQuotes(s.name) +
                                          " animate the same property of " + inQuotes(b.target));
        t.binding = bi;
        return keys(n["keys"], s, b.property, t);
    }

    // Reads the keys in time order and sets the track's mask, the set of components it writes. The
    // state's length must already be known, as key times are checked against it.
    bool keys(const ContentNode& list, const AnimStateDef& s, AnimProperty p, AnimTrack& t) {
        if (!list.isArray() || list.size() == 0)
            return list.fail("\"keys\" must be a list of [seconds, value] pairs");
        for (size_t i = 0; i < list.size(); ++i) {
            const ContentNode pair = list[i];
            if (!pair.isArray() || pair.size() != 2)
                return pair.fail("a key must be a [seconds, value] pair");
            AnimKey k;
            if (!number(pair[0], "a key time", k.time)) return false;
            // Both ends are included: with a length of 0.1, keys at 0 and 0.1 pass and one at 0.15
            // fails.
            if (k.time < 0 || k.time > s.length)
                return pair[0].fail("key time " + num(k.time) + " is outside the state's 0-" +
                                    num(s.length) + " s");
            // Equal times are allowed and give a jump: with keys at 0, 0.5 and 0.5 the value
            // changes at once at 0.5. sampleTrack's binary search depends on this order.
            if (!t.keys.empty() && k.time < t.keys.back().time)
                return pair[0].fail("key times must not go backwards");
            uint8_t mask = 0;
            if (!keyValue(pair[1], p, t, k, mask)) return false;
            // The track has one mask for all its keys, so [1, 2] followed by [1, 2, 3] fails,
            // 0b011 against 0b111. The first key has nothing to match and sets the mask.
            if (!t.keys.empty() && mask != t.mask)
                return pair[1].fail("every key of a track needs the same kind of value");
            t.mask = mask;
            t.keys.push_back(k);
        }
        return true;
    }

    // Reads a list of 2-4 numbers into k.v starting at component 0.
    static bool numbers(const ContentNode& v, size_t minCount, size_t maxCount, AnimKey& k,
                        const char* shape) {
        // The size is checked before anything is written; callers pass a maxCount of 4 at most,
        // which keeps the loop within the four floats of a key.
        if (!v.isArray() || v.size() < minCount || v.size() > maxCount)
            return v.fail(std::string("expected ") + shape);
        for (size_t i = 0; i < v.size(); ++i)
            if (!number(v[i], "a component", k.v[i])) return false;
        return true;
    }

    // Converts one value to the four-float form and says which components it filled: bit 0 of mask
    // stands for k.v[0], bit 1 for k.v[1] and so on. writeProperty uses the same bits.
    static bool keyValue(const ContentNode& v, AnimProperty p, AnimTrack& t, AnimKey& k,
                         uint8_t& mask) {
        const Json& j = v.json();
        switch (p) {
            case AnimProperty::Position:
                if (!numbers(v, 2, 3, k, "[x, y] or [x, y, z]")) return false;
                mask = v.size() == 2 ? 0b011 : 0b111;
                return true;
            case AnimProperty::Scale:
                if (j.is_number()) {
                    if (!number(v, "a scale", k.v[0])) return false;
                    // One number scales all three axes, so 0.94 is stored as 0.94, 0.94, 0.94 with
                    // a full mask. Such keys can share a track with [x, y, z] keys, but not with
                    // [x, y] ones.
                    k.v[1] = k.v[2] = k.v[0];
                    mask = 0b111;
                    return true;
                }
                if (!numbers(v, 2, 3, k, "a number or [x, y] or [x, y, z]")) return false;
                mask = v.size() == 2 ? 0b011 : 0b111;
                return true;
            case AnimProperty::Rotation:
                if (j.is_number()) {
                    // A single angle turns about z, the third component, and leaves x and y out of
                    // the mask so that the object's own values survive. It cannot be mixed with
                    // [x, y, z] keys.
                    mask = 0b100;
                    return number(v, "an angle", k.v[2]);
                }
                mask = 0b111;
                return numbers(v, 3, 3, k, "degrees about z or [x, y, z]");
            case AnimProperty::Alpha:
                mask = 0b1;
                return number(v, "an alpha", k.v[0]);
            case AnimProperty::Colour:
                if (!numbers(v, 3, 4, k, "[r, g, b] or [r, g, b, a]")) return false;
                // Without a fourth number the alpha bit stays clear, and the tint's existing alpha
                // is left as it is.
                mask = v.size() == 3 ? 0b0111 : 0b1111;
                return true;
            case AnimProperty::Sprite: {
                if (!j.is_string()) return v.fail("expected a sprite name");
                const std::string name = j.get<std::string>();
                // The key holds an index into the track's own name list: the sprites "a", "b", "a"
                // give 0, 1, 0 and two names. The index is taken before push_back, which can
                // invalidate the iterator; for a new name, the distance to the end is already its
                // future position.
                auto it = std::find(t.names.begin(), t.names.end(), name);
                k.v[0] = float(it - t.names.begin());
                if (it == t.names.end()) t.names.push_back(name);
                mask = 0b1;
                return true;
            }
            case AnimProperty::Active:
            case AnimProperty::Muted:
                if (!j.is_boolean()) return v.fail("expected true or false");
                k.v[0] = j.get<bool>() ? 1.0f : 0.0f;
                mask = 0b1;
                return true;
        }
        return true;
    }

    bool events(const ContentNode& list, AnimStateDef& s) {
        if (list.missing()) return true;
        if (!list.isArray()) return list.fail("\"events\" must be a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const ContentNode n = list[i];
            if (!n.requireObject() || !n.onlyKeys({"time", "function", "int", "float", "string"}))
                return false;
            AnimEventDef e;
            if (!n.require("time", e.time) || !n.require("function", e.function) ||
                !n.read("int", e.arg.intValue) || !n.read("float", e.arg.floatValue) ||
                !n.read("string", e.arg.stringValue))
                return false;
            if (e.function.empty()) return n["function"].fail("an event needs a function name");
            // This time was read without number(), so the finiteness test is made here. An event
            // may fall exactly on the start or the end of the state.
            if (!std::isfinite(e.time) || e.time < 0 || e.time > s.length)
                return n["time"].fail("event time " + num(e.time) + " is outside the state's 0-" +
                                      num(s.length) + " s");
            s.events.push_back(std::move(e));
        }
        // Unlike keys, events may be listed in any order. The stable sort keeps those with equal
        // times in file order.
        std::stable_sort(
            s.events.begin(), s.events.end(),
            [](const AnimEventDef& a, const AnimEventDef& b) { return a.time < b.time; });
        return true;
    }

    // Keeps the transitions in file order, which is their priority, so the list must not be sorted
    // or regrouped.
    bool transitions(const ContentNode& list) {
        if (list.missing()) return true;
        if (!list.isArray()) return list.fail("\"transitions\" must be a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const ContentNode n = list[i];
            if (!n.requireObject() ||
                !n.onlyKeys({"from", "to", "when", "exit_time", "allow_self"}))
                return false;
            AnimTransition t;
            std::string from, to;
            if (!n.require("from", from) || !n.require("to", to)) return false;
            // "*" skips the lookup and leaves t.from at its default, which the allow_self check
            // below compares with kAnyState. The target has no such wildcard.
            if (from != "*") {
                t.from = c_.stateIndex(from);
                if (t.from < 0) return n["from"].fail("unknown state " + inQuotes(from));
            }
            t.to = c_.stateIndex(to);
            if (t.to < 0) return n["to"].fail("unknown state " + inQuotes(to));
            if (n.has("exit_time")) {
                t.hasExitTime = true;
                if (!number(n["exit_time"], "the exit time", t.exitTime)) return false;
                // There is no upper limit here; an exit time above 1 is accepted.
                if (t.exitTime < 0)
                    return n["exit_time"].fail("the exit time must not be negative");
            }
            if (!n.read("allow_self", t.allowSelf)) return false;
            if (t.allowSelf && t.from != AnimTransition::kAnyState)
                return n["allow_self"].fail("only a transition from \"*\" can allow itself");
            const ContentNode when = n["when"];
            if (!when.missing() && !when.isArray())
                return when.fail("\"when\" must be a list of conditions");
            for (size_t c = 0; c < when.size(); ++c) {
                AnimCondition cond;
                if (!condition(when[c], cond)) return false;
                t.conditions.push_back(cond);
            }
            // With neither, nothing would hold the transition back and its source state would be
            // left at once. An exit time alone is enough, and so is a single condition.
            if (!t.hasExitTime && t.conditions.empty())
                return n.fail("a transition needs an exit time or a condition");
            c_.transitions.push_back(std::move(t));
        }
        return true;
    }

    // Strips spaces and tabs only. Blank text returns early, since there is no last character to
    // measure to; for "  hit " the bounds are 2 and 4, giving three characters.
    static std::string trim(std::string_view s) {
        const size_t b = s.find_first_not_of(" \t");
        if (b == std::string_view::npos) return {};
        const size_t e = s.find_last_not_of(" \t");
        return std::string(s.substr(b, e - b + 1));
    }

    // Parses one condition into a parameter index, an operator and, for comparisons, a number.
    // Text with a leading "!" or without an operator character is read as a name; the rest is
    // split around the operator.
    bool condition(const ContentNode& n, AnimCondition& out) const {
        if (!n.json().is_string()) return n.fail("a condition must be a text");
        const std::string text = trim(n.json().get<std::string>());
        if (text.empty()) return n.fail("empty condition");
        const std::string what = "condition " + inQuotes(text) + ": ";
        const bool negated = text.front() == '!';
        const size_t opAt = text.find_first_of("=!<>", negated ? 1 : 0);
        // A leading "!" settles the form even if an operator follows: "!rank > 2" is looked up
        // whole as the name "rank > 2" instead of being read as a negated comparison.
        if (opAt == std::string::npos || negated) {
            const std::string name = trim(negated ? std::string_view(text).substr(1) : text);
            out.param = c_.paramIndex(name);
            if (out.param < 0) return n.fail(what + "unknown parameter " + inQuotes(name));
            const AnimParamType type = c_.params[size_t(out.param)].type;
            if (negated && type != AnimParamType::Bool)
                return n.fail(what + "\"!\" applies to bool parameters only");
            if (type == AnimParamType::Int || type == AnimParamType::Float)
                return n.fail(what + "a number parameter needs a comparison");
            out.op = type == AnimParamType::Trigger ? AnimCondOp::IsSet
                     : negated                      ? AnimCondOp::IsFalse
                                                    : AnimCondOp::IsTrue;
            return true;
        }
        // In "rank >= 2" the operator starts at index 5 and the "=" after it moves opEnd to 7,
        // leaving "rank", ">=" and "2" once trimmed. A single "=" is also cut out here, then
        // refused because the table lacks it.
        const std::string name = trim(std::string_view(text).substr(0, opAt));
        size_t opEnd = opAt + 1;
        if (opEnd < text.size() && text[opEnd] == '=') ++opEnd;
        const std::string op = text.substr(opAt, opEnd - opAt);
        const std::string rhs = trim(std::string_view(text).substr(opEnd));
        out.param = c_.paramIndex(name);
        if (out.param < 0) return n.fail(what + "unknown parameter " + inQuotes(name));
        static const char* const kOps[] = {"==", "!=", ">", "<", ">=", "<="};
        const auto opIt =
            std::find_if(std::begin(kOps), std::end(kOps), [&](const char* o) { return op == o; });
        if (opIt == std::end(kOps)) return n.fail(what + "unknown comparison " + inQuotes(op));
        // The table must follow the order of AnimCondOp from Eq onwards: ">=" is entry 4 and
        // becomes Eq + 4.
        out.op = AnimCondOp(int(AnimCondOp::Eq) + int(opIt - std::begin(kOps)));
        const AnimParamType type = c_.params[size_t(out.param)].type;
        if (type != AnimParamType::Int && type != AnimParamType::Float)
            return n.fail(what + "only int and float parameters compare with numbers");
        // Exact equality seldom holds for a float that has been through arithmetic, so only the
        // four inequalities are accepted.
        if (type == AnimParamType::Float && (out.op == AnimCondOp::Eq || out.op == AnimCondOp::Ne))
            return n.fail(what + "a float parameter compares with > < >= <= only");
        char* end = nullptr;
        const double v = rhs.empty() ? 0 : std::strtod(rhs.c_str(), &end);
        // The empty test has to come first, as end is still null in that case. strtod stops at the
        // first character it cannot use, so "2x" leaves "x" and fails, and the finite test catches
        // "inf" and "nan", which strtod accepts.
        if (rhs.empty() || *end != '\0' || !std::isfinite(v))
            return n.fail(what + "expected a number after " + inQuotes(op));
        // Refuses 2.5 and anything beyond 2147483647 in size; a double holds whole numbers in that
        // range exactly.
        if (type == AnimParamType::Int && (v != std::floor(v) || std::fabs(v) > 2147483647.0))
            return n.fail(what + "an int parameter compares with whole numbers");
        out.value = v;
        return true;
    }

    AnimController& c_;
};

}  // namespace

std::shared_ptr<const AnimController> loadAnimController(const JsonDoc& doc, std::string name,
                                                         ContentError& err) {
    auto c = std::make_shared<AnimController>();
    c->name = std::move(name);
    // Clears any earlier error, since the empty test after a failed read relies on err holding
    // only what this read reported.
    err = ContentError{};
    ContentNode root(doc, err);
    if (!Reader(*c).read(root)) {
        // Fallback for a failure that left no message, so that a null result comes with an error.
        if (err.empty()) root.fail("invalid animator controller");
        return nullptr;
    }
    // The last change to the controller: it is returned as a pointer to const.
    c->finish();
    return c;
}

std::shared_ptr<const AnimController> loadAnimControllerFile(const std::string& path,
                                                             std::string name, ContentError& err) {
    // The document is destroyed on return, so nothing in the finished controller may point into
    // it.
    JsonDoc doc;
    if (!JsonDoc::load(path, doc, err)) return nullptr;
    return loadAnimController(doc, std::move(name), err);
}

}  // namespace velandra
