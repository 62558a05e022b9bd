#pragma once
// The engine's small key-value store (booleans, integers, strings), kept in memory and
// written as "UserDefault.plist" in the writable directory by flush(), by atomic replace.
// It is loaded on first use; a corrupt file is kept aside (a copy as ".bad", numbered when
// taken) and the store starts empty.
#include <string>

namespace engine {
class Dictionary;

class UserDefault {
public:
    static UserDefault* getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);

    bool flush();                     // false and a log line when the file cannot be written
    std::string getFilePath() const;  // writable directory + "UserDefault.plist"

    // Drops the in-memory values so the next access reads the file again (tests, or after
    // the writable directory changed).
    void reset();

private:
    UserDefault() = default;
    Dictionary* values();
    Dictionary* values_ = nullptr;
};

}  // namespace engine
