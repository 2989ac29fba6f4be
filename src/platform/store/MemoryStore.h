// MemoryStore: a preference store held in memory only. The base of the file store and the
// store of tests; flush() keeps nothing and always succeeds.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/store/PrefStore.h"

namespace velandra {

// One stored value; a key holds exactly one type, and reading it as another gives the default.
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

class MemoryStore : public PrefStore {
public:
    MemoryStore() = default;
    explicit MemoryStore(PrefMap values) : values_(std::move(values)) {}

    bool hasKey(const std::string& key) const override;
    int getInt(const std::string& key, int def = 0) const override;
    float getFloat(const std::string& key, float def = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& def = "") const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    bool flush() override { return true; }

    const PrefMap& values() const { return values_; }

protected:
    PrefMap values_;
};

}  // namespace velandra
