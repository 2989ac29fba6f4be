// NamedText: one row of a name table - the constant's name and its text - so that the content
// baker and the content checks can walk a table without knowing its constants.
#pragma once

#include <span>

namespace velandra {

struct NamedText {
    const char* id;
    const char* value;
};

// Expanders for the X(id, text) row lists of the name tables.
#define VELANDRA_NAMED_CONST(id, text) static constexpr const char* id = text;
#define VELANDRA_NAMED_ROW(id, text) NamedText{#id, text},

// Inside a table's class: one constant per row of LIST, and accessor() listing the rows.
#define VELANDRA_NAMED_TABLE(accessor, LIST)                            \
    LIST(VELANDRA_NAMED_CONST)                                          \
    static std::span<const NamedText> accessor() {                      \
        static constexpr NamedText rows[] = {LIST(VELANDRA_NAMED_ROW)}; \
        return rows;                                                    \
    }

}  // namespace velandra
