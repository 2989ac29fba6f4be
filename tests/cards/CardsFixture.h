// Test fixture for the card rules: a fresh first-run save in a memory store and a seeded engine
// rng, both restored afterwards. ScriptedRng hands out chosen values first when a test needs one
// particular draw.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "cards/cardInfo.h"
#include "platform/core/Rng.h"
#include "platform/store/MemoryStore.h"
#include "state/gmDat.h"
#include "state/libSave.h"
#include "toolkit/libGame.h"

namespace velandra::testing {

using GCPACK = cardInfo::GCPACK;
using KINDINFO = cardInfo::KINDINFO;

class ScriptedRng final : public Rng {
public:
    explicit ScriptedRng(uint64_t seed) : fallback_(seed) {}
    // The next rangeInt calls return these values (offset from min), in order.
    void push(std::initializer_list<int> values) { queue_.insert(queue_.end(), values); }
    // Once the queue is empty, every call over a range of this size returns value.
    void answer(int span, int value) { answers_[span] = value; }
    bool drained() const { return queue_.empty(); }
    // Sizes of the ranges asked for so far, and whether one was asked for since a mark.
    const std::vector<int>& spans() const { return spans_; }
    size_t mark() const { return spans_.size(); }
    bool askedSince(size_t from, int span) const {
        return std::find(spans_.begin() + from, spans_.end(), span) != spans_.end();
    }

    int rangeInt(int min, int maxExclusive) override {
        const int span = maxExclusive - min;
        spans_.push_back(span);
        if (!queue_.empty()) {
            const int v = queue_.front();
            queue_.pop_front();
            return min + v;
        }
        const auto it = answers_.find(span);
        if (it != answers_.end()) return min + it->second;
        return fallback_.rangeInt(min, maxExclusive);
    }
    float rangeFloat(float min, float max) override { return fallback_.rangeFloat(min, max); }
    float value() override { return fallback_.value(); }

private:
    std::deque<int> queue_;
    std::map<int, int> answers_;
    std::vector<int> spans_;
    SeededRng fallback_;
};

class CardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        libSave::setStore(&store_);
        libSave::dataInit(gmDat::OTHERD_MAX, gmDat::TIME_DAT_MAX);
        gmDat::resetTransient();
        gmDat::dataInit();
        libGame::setRng(&rng_);
    }

    static int slot(int ono) { return gmDat::otherdGet(ono); }
    static void holdAll(GCPACK pack, int copies) {
        for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n)
            if (cardInfo::packChkNum(pack, n)) cardInfo::mycnumSet(n, copies);
    }

    MemoryStore store_;
    ScriptedRng rng_{20240611};
};

}  // namespace velandra::testing
