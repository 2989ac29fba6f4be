// Template: expands the {{...}} placeholders of an SVG recipe from a parameter table.
// A placeholder is a parameter name, an arithmetic expression over numeric parameters, or a
// generator call such as {{@stars:seed:count:x:y:w:h:rmax:colour}}.
#pragma once

#include <map>
#include <string>

namespace velandra::baker {

using Params = std::map<std::string, std::string>;

// Evaluates + - * / and parentheses over numbers and numeric parameters, plus the functions
// min, max, sin, cos (degrees). Returns false (and leaves out unchanged) when it cannot.
bool evalExpr(const std::string& expr, const Params& params, double& out);

// Formats a number the way the templates expect: at most 3 decimals, no trailing zeros.
std::string formatNumber(double v);

// XML-escapes text for use inside an element or an attribute.
std::string xmlEscape(const std::string& text);

// Expands every placeholder. Unknown names and bad expressions are reported in error (the
// first one) and expand to nothing, so a broken recipe is loud but the bake still finishes.
std::string expandTemplate(const std::string& text, const Params& params, std::string& error);

}  // namespace velandra::baker
