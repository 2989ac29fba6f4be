// SlotList: registered items in the order they were added. Removal leaves a hole, so a pass
// that walks the list by index may add and remove items as it goes; compact() closes the holes
// once no pass is running. Each item keeps its own slot index (the Index member, -1 when out).
#pragma once

#include <cstddef>
#include <vector>

namespace velandra {

template <class T, int T::*Index>
class SlotList {
public:
    void add(T& t) {
        t.*Index = int(items_.size());
        items_.push_back(&t);
        ++live_;
    }
    // False when t was not in the list.
    bool remove(T& t) {
        if (t.*Index < 0) return false;
        items_[size_t(t.*Index)] = nullptr;
        t.*Index = -1;
        --live_;
        holes_ = true;
        return true;
    }
    void compact() {
        if (!holes_) return;
        size_t out = 0;
        for (T* t : items_) {
            if (!t) continue;
            t->*Index = int(out);
            items_[out++] = t;
        }
        items_.resize(out);
        holes_ = false;
    }
    // Slots including holes (nullptr); iterate by index up to a size taken beforehand.
    size_t slots() const { return items_.size(); }
    T* operator[](size_t i) const { return items_[i]; }
    size_t live() const { return live_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T*> items_;
    size_t live_ = 0;
    bool holes_ = false;
};

}  // namespace velandra
