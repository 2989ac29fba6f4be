// MemoryStore: typed values by key in an ordered map.
#include "platform/store/MemoryStore.h"

namespace velandra {

namespace {

// T is deduced from the default, so the type of def decides which type is looked for. get_if gives
// null for another type, and the default is returned without converting: an int 3 read as a float
// gives def.
template <class T>
T typedGet(const PrefMap& m, const std::string& key, const T& def) {
    auto it = m.find(key);
    if (it == m.end()) return def;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : def;
}

}  // namespace

bool MemoryStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

int MemoryStore::getInt(const std::string& key, int def) const {
    return typedGet(values_, key, def);
}

float MemoryStore::getFloat(const std::string& key, float def) const {
    return typedGet(values_, key, def);
}

std::string MemoryStore::getString(const std::string& key, const std::string& def) const {
    return typedGet(values_, key, def);
}

void MemoryStore::setInt(const std::string& key, int value) {
    // Creates the key or replaces its value, type included: a key that held a string holds an int
    // afterwards.
    values_[key] = value;
}

void MemoryStore::setFloat(const std::string& key, float value) {
    values_[key] = value;
}

void MemoryStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void MemoryStore::deleteKey(const std::string& key) {
    // Erasing an absent key does nothing.
    values_.erase(key);
}

void MemoryStore::deleteAll() {
    values_.clear();
}

}  // namespace velandra
