// NamedText: one row of a name table - the constant's name and its text - so that the content
// baker and the content checks can walk a table without knowing its constants.
#pragma once

namespace velandra {

struct NamedText {
    const char* id;
    const char* value;
};

// Expanders for the X(id, text) row lists of the name tables.
#define VELANDRA_NAMED_CONST(id, text) static constexpr const char* id = text;
#define VELANDRA_NAMED_ROW(id, text) NamedText{#id, text},

}  // namespace velandra
