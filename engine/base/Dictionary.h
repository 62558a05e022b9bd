#pragma once
#include <string>
#include <unordered_map>
#include <vector>
#include "engine/base/Ref.h"

namespace engine {
class String;

// A map of retained objects by text key or by integer key (one kind per dictionary,
// fixed by the first insertion). Keys keep the order in which they were first set, so
// a dictionary written to a file lists its keys in that order; an index beside that order
// makes a look-up cost the same in a dictionary of a hundred thousand keys as in one of ten.
class Dictionary : public Ref {
public:
    enum class KeyType { None, Text, Int };

    static Dictionary* create();
    // Reads an XML property list whose root is a dictionary; nullptr (and a log line
    // naming the file and the reason) when the file is missing or malformed.
    static Dictionary* createWithContentsOfFile(const std::string& path);
    ~Dictionary() override;

    // Writes the dictionary as an XML property list; false (and a log line) on failure.
    // The write replaces the file atomically: a crash never leaves a torn file.
    bool writeToFile(const std::string& path) const;

    size_t count() const { return entries_.size(); }
    KeyType keyType() const { return keyType_; }

    Ref* objectForKey(const std::string& key) const;
    Ref* objectForKey(long key) const;
    // The value as text: a boxed String as is, numbers and booleans formatted; an empty
    // String (never nullptr) when the key is missing or holds a container.
    const String* valueForKey(const std::string& key) const;
    const String* valueForKey(long key) const;

    void setObject(Ref* obj, const std::string& key);   // retains obj; replaces in place
    void setObject(Ref* obj, long key);
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(long key);
    void removeAllObjects();

    std::vector<std::string> allKeys() const;   // text keys in order
    std::vector<long> allIntKeys() const;       // integer keys in order
    Dictionary* clone() const;                  // deep copy of containers and boxed values

private:
    Dictionary() = default;
    struct Entry {
        std::string textKey;
        long intKey = 0;
        Ref* value = nullptr;
    };
    long find(const std::string& key) const;
    long find(long key) const;
    void store(Ref* obj, KeyType kind, Entry fresh);
    void eraseAt(long i);
    void indexAt(size_t i);

    KeyType keyType_ = KeyType::None;
    std::vector<Entry> entries_;                       // in insertion order
    std::unordered_map<std::string, size_t> textIndex_;   // key -> position in entries_
    std::unordered_map<long, size_t> intIndex_;
};

}  // namespace engine
