/*
 * A key-value store over one dictionary, which values() loads from the file on first use and every
 * getter and setter goes through. Setters change memory only; flush() writes the whole dictionary
 * out. Getters look at the type actually stored and convert where they can, so a value saved as
 * one type can be read as another, and the caller's default covers the rest.
 */
#include "engine/platform/UserDefault.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Number.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"

namespace engine {

UserDefault* UserDefault::getInstance() {
    static UserDefault* instance = new UserDefault();   // never destroyed: usable at exit
    return instance;
}

std::string UserDefault::getFilePath() const {
    return FileUtils::getInstance()->getWritablePath() + "UserDefault.plist";
}

Dictionary* UserDefault::values() {
    if (values_) return values_;
    const std::string path = getFilePath();
    FileUtils* files = FileUtils::getInstance();
    if (files->isFileExist(path)) {
        values_ = Dictionary::createWithContentsOfFile(path);
        if (!values_) {
            // A copy is kept for inspection before the next flush replaces the file; the file
            // keeps its own name meanwhile, so no moment of a cut finds it gone.
            const std::string aside = files->keepAside(path, ".bad");
            logError("UserDefault: '%s' is unreadable; %s%s, starting empty", path.c_str(),
                     aside.empty() ? "no copy could be kept" : "a copy is kept as ", aside.c_str());
        }
    }
    if (!values_) values_ = Dictionary::create();
    // This reference keeps the dictionary alive between calls; reset() gives it back.
    values_->retain();
    return values_;
}

void UserDefault::reset() {
    // Changes not flushed are lost here. The null pointer is what makes the next values() call
    // load again.
    if (values_) values_->release();
    values_ = nullptr;
}

bool UserDefault::hasKey(const std::string& key) { return values()->objectForKey(key) != nullptr; }

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    Ref* v = values()->objectForKey(key);
    if (auto* b = dynamic_cast<Bool*>(v)) return b->getValue();
    // Other stored types still answer: an integer is true unless it is 0, and a string decides by
    // its own boolValue().
    if (auto* i = dynamic_cast<Integer*>(v)) return i->getValue() != 0;
    if (auto* s = dynamic_cast<String*>(v)) return s->boolValue();
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    Bool* b = new Bool(value);
    values()->setObject(b, key);
    // Gives up the reference that came with new, leaving the object to the dictionary; the other
    // setters do the same.
    b->release();
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    Ref* v = values()->objectForKey(key);
    int n = 0;
    if (auto* i = dynamic_cast<Integer*>(v)) {
        // The stored integer can be wider than int; one that does not fit reads as the default
        // instead of being cut short.
        if (i->intValue(&n)) return n;
        logError("UserDefault: \"%s\" = %lld does not fit an int, reading %d", key.c_str(),
                 static_cast<long long>(i->getValue()), defaultValue);
        return defaultValue;
    }
    if (auto* b = dynamic_cast<Bool*>(v)) return b->getValue() ? 1 : 0;
    if (auto* f = dynamic_cast<Float*>(v)) {
        // The fraction is dropped, so 2.9 reads as 2 and -2.9 as -2. A NaN fails both comparisons
        // and gives the default.
        const float x = f->getValue();
        // A cast of a float beyond the int range is undefined: such a value reads as the default.
        return x > -2147483648.0f && x < 2147483648.0f ? static_cast<int>(x) : defaultValue;
    }
    if (auto* s = dynamic_cast<String*>(v)) return s->intValue();
    return defaultValue;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    Integer* i = new Integer(value);
    values()->setObject(i, key);
    i->release();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    Ref* v = values()->objectForKey(key);
    // The default is only for an absent key; a stored value of another type is left to valueForKey
    // to turn into a string.
    if (!v) return defaultValue;
    const String* s = values()->valueForKey(key);
    return s->getString();
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    String* s = new String(value);
    values()->setObject(s, key);
    s->release();
}

bool UserDefault::flush() {
    // Going through values() loads the file first if nothing has been read yet, so an early flush
    // writes back the stored values and not an empty set.
    if (!values()->writeToFile(getFilePath())) {
        logError("UserDefault: flush failed");
        return false;
    }
    return true;
}

}  // namespace engine
