// PrefStore: the key/value preference store (int, float and string values) behind the save.
// Writes land in memory at once; the backing file changes only at flush().
#pragma once

#include <string>

namespace velandra {

class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual int getInt(const std::string& key, int def = 0) const = 0;
    virtual float getFloat(const std::string& key, float def = 0.0f) const = 0;
    virtual std::string getString(const std::string& key, const std::string& def = "") const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;
    // Makes every write so far durable. False when the disk refused (the memory copy stays).
    virtual bool flush() = 0;
    // After a failed flush: what went wrong in full (paths included), and the short reason
    // for the player ("No space left on device"). Empty when nothing is known.
    virtual std::string flushError() const { return ""; }
    virtual std::string flushReason() const { return ""; }
};

}  // namespace velandra
