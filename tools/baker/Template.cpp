// Template expansion for the sprite recipes: parameters, arithmetic and generators.
#include "baker/Template.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace velandra::baker {
namespace {

// Expands template text in one left-to-right scan, replacing each {{...}} with escaped parameter
// text, a computed number or generated SVG shapes. A body that starts with @ goes to the
// generators; any other is tried as a parameter name first and as an expression second. The
// generators evaluate their own arguments with the same expression parser, and computed numbers
// leave through one formatter. Nothing is kept between calls, so the same text and parameters give
// the same output.
constexpr double kPi = 3.14159265358979323846;

// For use inside an element or an attribute.
std::string xmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Each input character is looked at once, so the & of an entity just written is not escaped
    // again.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Recursive-descent parser over one expression string.
class ExprParser {
public:
    ExprParser(const std::string& s, const Params& p) : s_(s), p_(p) {}

    bool parse(double& out) {
        double v = 0;
        if (!sum(v)) return false;
        skipSpace();
        // Text left over after a complete sum is an error, so "2 3" fails instead of giving 2. The
        // result is stored only after this check, which keeps out unchanged on failure.
        if (pos_ != s_.size()) return false;
        out = v;
        return true;
    }

private:
    void skipSpace() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_])))
            ++pos_;
    }
    bool eat(char c) {
        skipSpace();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool sum(double& v) {
        if (!product(v)) return false;
        for (;;) {
            double r = 0;
            if (eat('+')) {
                if (!product(r)) return false;
                v += r;
            } else if (eat('-')) {
                if (!product(r)) return false;
                v -= r;
            } else {
                return true;
            }
        }
    }
    bool product(double& v) {
        if (!unary(v)) return false;
        for (;;) {
            double r = 0;
            if (eat('*')) {
                if (!unary(r)) return false;
                v *= r;
            } else if (eat('/')) {
                // A zero divisor makes the whole expression fail, so no infinity reaches the
                // output through a division by zero.
                if (!unary(r) || r == 0) return false;
                v /= r;
            } else {
                return true;
            }
        }
    }
    bool unary(double& v) {
        if (eat('-')) {
            if (!unary(v)) return false;
            v = -v;
            return true;
        }
        return atom(v);
    }
    bool atom(double& v) {
        skipSpace();
        if (eat('(')) return sum(v) && eat(')');
        if (pos_ >= s_.size()) return false;
        const char c = s_[pos_];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            const char* start = s_.c_str() + pos_;
            char* end = nullptr;
            v = std::strtod(start, &end);
            // strtod decides where the number ends, so forms such as 1e3 are taken whole. A lone
            // dot consumes nothing and fails.
            pos_ += static_cast<size_t>(end - start);
            return end != start;
        }
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_') return false;
        size_t b = pos_;
        while (pos_ < s_.size() &&
               (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_'))
            ++pos_;
        const std::string name = s_.substr(b, pos_ - b);
        // A name followed by a parenthesis is a function call, so a parameter called min can still
        // be used as a plain name.
        if (eat('(')) return call(name, v);
        auto it = p_.find(name);
        if (it == p_.end()) return false;
        const char* start = it->second.c_str();
        char* end = nullptr;
        v = std::strtod(start, &end);
        // The whole value must be numeric: "12" works, while "12px", an empty value and a still
        // uncomputed "=a+b" fail. The parameter rounds in SvgRenderer::render rely on this to wait
        // for a value.
        return end != start && *end == '\0';
    }
    // Entered with the opening parenthesis already consumed. The arguments are full expressions,
    // so calls can nest; an unknown name or a wrong argument count fails.
    bool call(const std::string& name, double& v) {
        std::vector<double> args;
        if (!eat(')')) {
            for (;;) {
                double a = 0;
                if (!sum(a)) return false;
                args.push_back(a);
                if (eat(')')) break;
                if (!eat(',')) return false;
            }
        }
        if (name == "min" && args.size() == 2)
            v = std::min(args[0], args[1]);
        else if (name == "max" && args.size() == 2)
            v = std::max(args[0], args[1]);
        else if (name == "sin" && args.size() == 1)
            v = std::sin(args[0] * kPi / 180.0);
        else if (name == "cos" && args.size() == 1)
            v = std::cos(args[0] * kPi / 180.0);
        else
            return false;
        return true;
    }

    const std::string& s_;
    const Params& p_;
    size_t pos_ = 0;
};

// Small deterministic generator for the scatter generators (same output on every machine).
class Scatter {
public:
    // Unsigned arithmetic wraps the same way everywhere. The added constant gives seed 0 a nonzero
    // state, which matters because the shifts and xors in next() would keep a zero state at zero
    // for ever.
    explicit Scatter(uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {}
    double next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // The low 24 bits divided by 2^24 give a value from 0 up to but not including 1.
        return (s_ & 0xFFFFFF) / double(0x1000000);
    }

private:
    uint32_t s_;
};

// Empty fields are kept, so "a::b" gives three parts and the argument positions in generate do not
// shift.
std::vector<std::string> splitArgs(const std::string& s) {
    std::vector<std::string> out;
    size_t b = 0;
    for (;;) {
        size_t e = s.find(':', b);
        out.push_back(s.substr(b, e == std::string::npos ? std::string::npos : e - b));
        if (e == std::string::npos) return out;
        b = e + 1;
    }
}

// {{@stars:seed:count:x:y:w:h:rmax:colour}}: a field of small soft dots.
// {{@sparkles:seed:count:x:y:w:h:size:colour}}: four-pointed glints.
// {{@rays:seed:count:cx:cy:r0:r1:degrees:colour}}: thin wedges bursting from a centre.
bool generate(const std::string& body, const Params& params, std::string& out) {
    std::vector<std::string> a = splitArgs(body);
    if (a.size() != 9) return false;
    double n[7];
    // Part 0 is the generator's name, parts 1 to 7 are expressions and part 8 is the colour,
    // either a parameter's name or a literal.
    for (int i = 0; i < 7; ++i)
        if (!evalExpr(a[static_cast<size_t>(i) + 1], params, n[i])) return false;
    auto pit = params.find(a[8]);
    const std::string colour = xmlEscape(pit != params.end() ? pit->second : a[8]);
    Scatter rng(static_cast<uint32_t>(n[0]));
    const int count = static_cast<int>(n[1]);
    char buf[320];
    for (int i = 0; i < count; ++i) {
        // The order of the draws is part of the result: adding, removing or moving a next() call
        // changes the shapes made from the same seed.
        const double x = n[2] + rng.next() * n[4];
        const double y = n[3] + rng.next() * n[5];
        // The product of two draws favours small sizes: 0.5 and 0.5 give 0.35 + 0.65 * 0.25 =
        // 0.5125 of the maximum.
        const double size = n[6] * (0.35 + 0.65 * rng.next() * rng.next());
        const double alpha = 0.35 + 0.65 * rng.next();
        if (a[0] == "stars") {
            std::snprintf(buf, sizeof buf,
                          "<circle cx=\"%s\" cy=\"%s\" r=\"%s\" fill=\"%s\" opacity=\"%s\"/>",
                          formatNumber(x).c_str(), formatNumber(y).c_str(),
                          formatNumber(size).c_str(), colour.c_str(), formatNumber(alpha).c_str());
        } else if (a[0] == "sparkles") {
            const double s = size, t = size * 0.22;
            // Eight points run round the glint from the top, with tips at distance s alternating
            // with inner corners offset by t; size 10 puts those 2.2 from the centre on each axis.
            const double px[8] = {x, x + t, x + s, x + t, x, x - t, x - s, x - t};
            const double py[8] = {y - s, y - t, y, y + t, y + s, y + t, y, y - t};
            std::string d = "M";
            for (int k = 0; k < 8; ++k) {
                if (k) d += ' ';
                d += formatNumber(px[k]);
                d += ' ';
                d += formatNumber(py[k]);
            }
            std::snprintf(buf, sizeof buf, "<path d=\"%sz\" fill=\"%s\" opacity=\"%s\"/>",
                          d.c_str(), colour.c_str(), formatNumber(alpha).c_str());
        } else if (a[0] == "rays") {
            // Here the numbers are cx cy r0 r1 and the widest wedge in degrees.
            const double ang = rng.next() * 2 * kPi,
                         half = n[6] * (0.3 + 0.7 * rng.next()) * kPi / 360;
            const double r0 = n[4] * (0.8 + 0.4 * rng.next()), r1 = n[5];
            std::snprintf(buf, sizeof buf,
                          "<path d=\"M%s %sL%s %sL%s %sz\" fill=\"%s\" opacity=\"%s\"/>",
                          formatNumber(n[2] + r0 * std::cos(ang)).c_str(),
                          formatNumber(n[3] + r0 * std::sin(ang)).c_str(),
                          formatNumber(n[2] + r1 * std::cos(ang - half)).c_str(),
                          formatNumber(n[3] + r1 * std::sin(ang - half)).c_str(),
                          formatNumber(n[2] + r1 * std::cos(ang + half)).c_str(),
                          formatNumber(n[3] + r1 * std::sin(ang + half)).c_str(), colour.c_str(),
                          formatNumber(alpha).c_str());
        } else {
            return false;
        }
        out += buf;
    }
    return true;
}

}  // namespace

bool evalExpr(const std::string& expr, const Params& params, double& out) {
    ExprParser p(expr, params);
    return p.parse(out);
}

std::string formatNumber(double v) {
    // Without this a tiny negative number would print as -0.000 and end up as "-0".
    if (std::fabs(v) < 0.0005) v = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    // There are always three decimals here, so the stripping stops at the point at the latest:
    // 2.500 becomes 2.5, and 100.000 becomes "100." and then 100.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string expandTemplate(const std::string& text, const Params& params, std::string& error) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    size_t pos = 0;
    for (;;) {
        size_t b = text.find("{{", pos);
        if (b == std::string::npos) {
            out.append(text, pos, std::string::npos);
            return out;
        }
        size_t e = text.find("}}", b + 2);
        if (e == std::string::npos) {
            if (error.empty()) error = "unclosed {{";
            out.append(text, pos, std::string::npos);
            return out;
        }
        out.append(text, pos, b - pos);
        const std::string body = text.substr(b + 2, e - b - 2);
        pos = e + 2;
        if (!body.empty() && body[0] == '@') {
            // Generator output is markup and goes in unescaped; generate has already escaped the
            // colour.
            if (!generate(body.substr(1), params, out) && error.empty())
                error = "bad generator {{" + body + "}}";
            continue;
        }
        // The body is matched exactly, spaces included, so {{ w }} misses the name w but still
        // works as an expression if w is numeric. Inserted text is not scanned again, so braces
        // inside a value stay as they are.
        auto it = params.find(body);
        if (it != params.end()) {
            out += xmlEscape(it->second);
            continue;
        }
        double v = 0;
        if (evalExpr(body, params, v))
            out += formatNumber(v);
        else if (error.empty())
            error = "unknown placeholder {{" + body + "}}";
    }
}

}  // namespace velandra::baker
