// Collection: ordered items counted from 1, optional keys folded to Spanish upper case.
#include "platform/collection.h"

#include "platform/error.h"
#include "platform/text.h"

// Adding, finding and removing all fold through here, so a key stored under one form is looked up
// under the same form. "linea" and "LINEA" are one key; spaces still count.
std::string collectionKeyFold(std::string_view key) { return text::ucase(key); }

// All checks come before the first change, so a bad position or a duplicate key leaves the
// collection as it was.
void Collection::Add(Variant item, const std::string& key, long before, long after) {
    const long count = Count();
    if (before != 0 && after != 0) vbRaise(vberr::InvalidCall);
    if (before != 0 && (before < 1 || before > count)) vbRaise(vberr::InvalidCall);
    if (after != 0 && (after < 1 || after > count)) vbRaise(vberr::InvalidCall);
    // Turns the 1-based request into a 0-based slot: before 2 gives 1, after 2 gives 2, and
    // neither gives the end.
    size_t pos = before != 0  ? static_cast<size_t>(before - 1)
                 : after != 0 ? static_cast<size_t>(after)
                              : items_.size();

    std::string folded;
    if (!key.empty()) {
        folded = collectionKeyFold(key);
        if (index_.count(folded)) vbRaise(vberr::DuplicateKey);
    }
    // Keys are kept only once some item has one: rows of values never pay for them.
    if (!key.empty() && keys_.empty()) keys_.resize(items_.size());
    // Once keys_ is in use, an item without a key also needs its empty slot there, or keys_ and
    // items_ would no longer line up.
    const bool keyed = !key.empty() || !keys_.empty();
    if (pos == items_.size()) {
        // Appending moves no other item, so the index only gains the new key.
        items_.push_back(std::move(item));
        if (keyed) keys_.push_back(key);
    } else {
        items_.insert(items_.begin() + static_cast<long>(pos), std::move(item));
        if (keyed) keys_.insert(keys_.begin() + static_cast<long>(pos), key);
        // Items from the slot onwards moved up by one. The new key joins the index after this
        // loop, otherwise it would be shifted too.
        for (auto& entry : index_)
            if (entry.second >= pos) ++entry.second;
    }
    if (!key.empty()) index_.emplace(std::move(folded), pos);
}

// The reference points into the vector, so adding or removing items can invalidate it.
Variant& Collection::Item(long index) {
    if (index < 1 || index > Count()) vbRaise(vberr::InvalidCall);
    return items_[static_cast<size_t>(index - 1)];
}

const Variant& Collection::Item(long index) const {
    if (index < 1 || index > Count()) vbRaise(vberr::InvalidCall);
    return items_[static_cast<size_t>(index - 1)];
}

Variant& Collection::Item(std::string_view key) {
    long i = IndexOf(key);
    if (i == 0) vbRaise(vberr::InvalidCall);
    return items_[static_cast<size_t>(i - 1)];
}

const Variant& Collection::Item(std::string_view key) const {
    long i = IndexOf(key);
    if (i == 0) vbRaise(vberr::InvalidCall);
    return items_[static_cast<size_t>(i - 1)];
}

// A text variant is taken as a key even if it looks like a number: "2" is the key 2, not the
// second item.
Variant& Collection::Item(const Variant& indexOrKey) {
    if (const SmallText* key = indexOrKey.get<SmallText>()) return Item(key->view());
    return Item(static_cast<long>(indexOrKey.toLong()));
}

const Variant& Collection::Item(const Variant& indexOrKey) const {
    if (const SmallText* key = indexOrKey.get<SmallText>()) return Item(key->view());
    return Item(static_cast<long>(indexOrKey.toLong()));
}

bool Collection::Exists(std::string_view key) const { return IndexOf(key) != 0; }

long Collection::IndexOf(std::string_view key) const {
    // An empty key means no key, so it is never found, even when items without keys exist.
    if (key.empty() || index_.empty()) return 0;
    auto it = index_.find(collectionKeyFold(key));
    return it == index_.end() ? 0 : static_cast<long>(it->second + 1);
}

std::string Collection::KeyAt(long index) const {
    if (index < 1 || index > Count()) vbRaise(vberr::InvalidCall);
    return keys_.empty() ? std::string() : keys_[static_cast<size_t>(index - 1)];
}

void Collection::Remove(long index) {
    if (index < 1 || index > Count()) vbRaise(vberr::InvalidCall);
    size_t pos = static_cast<size_t>(index - 1);
    if (!keys_.empty()) {
        // The index entry is found through the stored key, so it must go before that key is
        // erased.
        if (!keys_[pos].empty()) index_.erase(collectionKeyFold(keys_[pos]));
        keys_.erase(keys_.begin() + static_cast<long>(pos));
    }
    items_.erase(items_.begin() + static_cast<long>(pos));
    // The item is already gone, so pos equals the new size only when the last one was removed, and
    // then nothing shifts.
    if (pos != items_.size())
        for (auto& entry : index_)
            if (entry.second > pos) --entry.second;
}

void Collection::Remove(std::string_view key) {
    long i = IndexOf(key);
    if (i == 0) vbRaise(vberr::InvalidCall);
    Remove(i);
}

void Collection::Remove(const Variant& indexOrKey) {
    if (const SmallText* key = indexOrKey.get<SmallText>()) return Remove(key->view());
    Remove(static_cast<long>(indexOrKey.toLong()));
}

void Collection::Clear() {
    items_.clear();
    keys_.clear();
    index_.clear();
}
