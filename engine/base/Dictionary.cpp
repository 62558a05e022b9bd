/*
 * Maps text or integer keys to retained objects while keeping insertion order. entries_ holds the
 * keys and values in order, and one of two index maps, chosen by keyType_, leads from a key to its
 * position. Every change must keep entries and index in step, which is why additions and removals
 * go through store, eraseAt and indexAt. Loading and saving use property lists, with failures
 * logged and reported to the caller.
 */
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"
#include "engine/base/ValueHelpers.h"
#include "engine/platform/FileUtils.h"

namespace engine {

Dictionary* Dictionary::create() {
    auto* d = new Dictionary();
    d->autorelease();
    return d;
}

Dictionary* Dictionary::createWithContentsOfFile(const std::string& path) {
    std::string data;
    // An unreadable file and a malformed one are logged differently, but both return nullptr.
    if (!FileUtils::getInstance()->getFileData(path, &data)) {
        logError("Dictionary: cannot read property list '%s'", path.c_str());
        return nullptr;
    }
    std::string error;
    Dictionary* dict = PropertyList::parseDictionary(data.data(), data.size(), &error);
    if (!dict) logError("Dictionary: '%s' is not a valid property list: %s", path.c_str(), error.c_str());
    return dict;
}

bool Dictionary::writeToFile(const std::string& path) const {
    std::string text, error;
    // The whole text is built first, so a value that cannot be serialized leaves the file
    // untouched.
    if (!PropertyList::serialize(this, &text, &error)) {
        logError("Dictionary: cannot write '%s': %s", path.c_str(), error.c_str());
        return false;
    }
    if (!FileUtils::getInstance()->writeFileAtomically(path, text)) {
        logError("Dictionary: cannot write '%s'", path.c_str());
        return false;
    }
    return true;
}

Dictionary::~Dictionary() { removeAllObjects(); }

// Gives a position in entries_, or -1 if the key is absent or the dictionary uses the other key
// kind.
long Dictionary::find(const std::string& key) const {
    if (keyType_ != KeyType::Text) return -1;
    auto it = textIndex_.find(key);
    return it == textIndex_.end() ? -1 : static_cast<long>(it->second);
}

long Dictionary::find(long key) const {
    if (keyType_ != KeyType::Int) return -1;
    auto it = intIndex_.find(key);
    return it == intIndex_.end() ? -1 : static_cast<long>(it->second);
}

// Needs keyType_ and the entry's key to be set already; an existing index value is overwritten.
void Dictionary::indexAt(size_t i) {
    if (keyType_ == KeyType::Text) textIndex_[entries_[i].textKey] = i;
    else intIndex_[entries_[i].intKey] = i;
}

// Removal keeps the order of the others: every later entry moves up one place.
void Dictionary::eraseAt(long i) {
    Ref* old = entries_[i].value;
    // Must come before the entry is erased, because the key is read from it.
    if (keyType_ == KeyType::Text) textIndex_.erase(entries_[i].textKey);
    else intIndex_.erase(entries_[i].intKey);
    entries_.erase(entries_.begin() + i);
    // Removing position 1 of 4 moves the entries at 2 and 3 to 1 and 2, so their index values are
    // rewritten. Removal therefore costs time in proportion to the entries behind it.
    for (size_t j = static_cast<size_t>(i); j < entries_.size(); ++j) indexAt(j);
    // Released last, once entries and index agree again, because a destructor may come back to
    // this dictionary.
    old->release();
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    long i = find(key);
    return i < 0 ? nullptr : entries_[i].value;
}

Ref* Dictionary::objectForKey(long key) const {
    long i = find(key);
    return i < 0 ? nullptr : entries_[i].value;
}

namespace {
// Hands back a stored String itself and converts other values to a new one. A missing key or a
// value without a text form gives an empty text, so callers cannot tell these from a stored empty
// string.
const String* textValue(const Ref* value) {
    std::string text;
    if (auto* s = dynamic_cast<const String*>(value)) return s;
    if (!value || !ValueHelpers::textOf(value, &text)) text.clear();
    return String::create(text);
}
}  // namespace

const String* Dictionary::valueForKey(const std::string& key) const { return textValue(objectForKey(key)); }
const String* Dictionary::valueForKey(long key) const { return textValue(objectForKey(key)); }

void Dictionary::setObject(Ref* obj, const std::string& key) {
    Entry e;
    e.textKey = key;
    store(obj, KeyType::Text, e);
}

void Dictionary::setObject(Ref* obj, long key) {
    Entry e;
    e.intKey = key;
    store(obj, KeyType::Int, e);
}

// Both key kinds go through here: the first insertion fixes the kind, a known key is
// replaced in place (keeping its position), a new one is appended.
void Dictionary::store(Ref* obj, KeyType kind, Entry fresh) {
    if (!obj) {
        ENGINE_ASSERT(false, "Dictionary::setObject with a null object");
        return;
    }
    // The kind stays fixed even after single removals have emptied the dictionary; only
    // removeAllObjects resets it.
    if (keyType_ != KeyType::None && keyType_ != kind) {
        ENGINE_ASSERT(false, kind == KeyType::Text
                                 ? "Dictionary::setObject: text key in a dictionary of integer keys"
                                 : "Dictionary::setObject: integer key in a dictionary of text keys");
        return;
    }
    // Set before indexAt, which picks the map by it.
    keyType_ = kind;
    // Retained before the old value is released, so storing the same object again under its key
    // cannot destroy it in between.
    obj->retain();
    long i = kind == KeyType::Text ? find(fresh.textKey) : find(fresh.intKey);
    if (i >= 0) {
        Ref* old = entries_[i].value;
        entries_[i].value = obj;
        old->release();
        return;
    }
    fresh.value = obj;
    entries_.push_back(std::move(fresh));
    // The key is read back from the entry, since fresh has been moved from.
    indexAt(entries_.size() - 1);
}

void Dictionary::removeObjectForKey(const std::string& key) {
    long i = find(key);
    if (i >= 0) eraseAt(i);
}

void Dictionary::removeObjectForKey(long key) {
    long i = find(key);
    if (i >= 0) eraseAt(i);
}

void Dictionary::removeAllObjects() {
    std::vector<Entry> old;
    // The entries are detached and the state reset before anything is released, so a destructor
    // that reaches this dictionary finds it empty and usable.
    old.swap(entries_);
    textIndex_.clear();
    intIndex_.clear();
    keyType_ = KeyType::None;
    for (Entry& e : old) e.value->release();
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    // Integer keys are not converted to text: such a dictionary gives an empty list. Otherwise the
    // keys come in insertion order.
    if (keyType_ != KeyType::Text) return keys;
    for (const Entry& e : entries_) keys.push_back(e.textKey);
    return keys;
}

std::vector<long> Dictionary::allIntKeys() const {
    std::vector<long> keys;
    if (keyType_ != KeyType::Int) return keys;
    for (const Entry& e : entries_) keys.push_back(e.intKey);
    return keys;
}

Dictionary* Dictionary::clone() const {
    Dictionary* copy = create();
    copy->keyType_ = keyType_;
    copy->entries_.reserve(entries_.size());
    for (const Entry& e : entries_) {
        Entry c = e;
        // Written into the entry directly, because going through store would add another retain.
        c.value = ValueHelpers::cloneValue(e.value);   // +1 owned by the copy
        copy->entries_.push_back(c);
    }
    // The copied entries keep their positions, so the index maps can be taken over unchanged.
    copy->textIndex_ = textIndex_;
    copy->intIndex_ = intIndex_;
    return copy;
}

}  // namespace engine
