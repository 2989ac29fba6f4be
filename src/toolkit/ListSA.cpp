// ListSA: the sprite-name table itself.
#include "toolkit/ListSA.h"

namespace velandra {

namespace {
// Expands the sprite list a second time, now keeping only the text of each row, so that the array
// index equals the constant made from the same row in ListSA.h. Both accessors read this one
// constant array.
constexpr const char* kNames[] = {
#define VELANDRA_LIST_SA_NAME(id, name) name,
    VELANDRA_LIST_SA(VELANDRA_LIST_SA_NAME)
#undef VELANDRA_LIST_SA_NAME
};
// Ties the array to the enum: both must have 404 entries, or the bounds check in getn would not
// fit the array.
static_assert(std::size(kNames) == ListSA::COUNT);
}  // namespace

// The pointer refers to a string literal, so it stays valid for the whole run and must not be
// freed. It is never null, even for a bad number.
const char* ListSA::getn(int no) {
    // Both bounds are tested before the array is read: 403 gives "tit_zirovuzeve", while -1 and
    // 404 (COUNT) give the empty text.
    return no >= 0 && no < COUNT ? kNames[no] : "";
}

// Lets a caller walk the whole table without knowing COUNT. The position within the span is the
// sprite number, so a caller that sorts or filters must keep the number beside the name.
std::span<const char* const> ListSA::names() {
    // The array converts to a span that takes its length from the array type and copies nothing.
    // The array has static storage, so the span stays valid after the return.
    return kNames;
}

}  // namespace velandra
