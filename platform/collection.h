// The platform's keyed collection: ordered, counted from 1, optional keys without regard to case.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/variant.h"

class Collection : public std::enable_shared_from_this<Collection> {
    // C texts (a literal, a char pointer) but not the literal 0, which is a position.
    template <class S> static constexpr bool isCText =
        std::is_same_v<std::decay_t<S>, const char*> || std::is_same_v<std::decay_t<S>, char*>;

public:
    Collection() = default;
    // Unkeyed items in the order given: a row of values made in one go.
    explicit Collection(std::vector<Variant> items) : items_(std::move(items)) {}
    static CollectionPtr create() { return std::make_shared<Collection>(); }
    static CollectionPtr create(std::vector<Variant> items) {
        return std::make_shared<Collection>(std::move(items));
    }

    long Count() const { return static_cast<long>(items_.size()); }

    // Appends (or inserts before/after the 1-based position given; 0 = not given). A key is
    // compared without regard to case and not trimmed; an empty key means no key. A duplicate
    // key raises error 457 and adds nothing; a position out of range raises error 5.
    void Add(Variant item, const std::string& key = "", long before = 0, long after = 0);

    // By position (1..Count, else error 5) or by key (unknown key: error 5).
    Variant& Item(long index);
    const Variant& Item(long index) const;
    Variant& Item(std::string_view key);
    const Variant& Item(std::string_view key) const;
    // By position when the variant is numeric, by key when it is a text.
    Variant& Item(const Variant& indexOrKey);
    const Variant& Item(const Variant& indexOrKey) const;
    // Texts go by key (without these, a std::string or a literal would match both the
    // string_view and the Variant overloads).
    Variant& Item(const std::string& key) { return Item(std::string_view(key)); }
    const Variant& Item(const std::string& key) const { return Item(std::string_view(key)); }
    template <class S, std::enable_if_t<isCText<S>, int> = 0> Variant& Item(S key) {
        return Item(std::string_view(key));
    }
    template <class S, std::enable_if_t<isCText<S>, int> = 0> const Variant& Item(S key) const {
        return Item(std::string_view(key));
    }

    bool Exists(std::string_view key) const;
    long IndexOf(std::string_view key) const;  // 0 when absent
    std::string KeyAt(long index) const;       // "" when the item has no key

    void Remove(long index);            // error 5 when out of range
    void Remove(std::string_view key);  // error 5 when absent
    void Remove(const Variant& indexOrKey);
    void Remove(const std::string& key) { Remove(std::string_view(key)); }
    template <class S, std::enable_if_t<isCText<S>, int> = 0> void Remove(S key) {
        Remove(std::string_view(key));
    }
    void Clear();

    // Iteration over items in order.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Shorthands for the common item kinds.
    CollectionPtr collectionAt(long index) const { return Item(index).toCollection(); }
    std::string textAt(long index) const { return Item(index).toString(); }

private:
    std::vector<Variant> items_;
    std::vector<std::string> keys_;  // as given, "" = none; empty while no item has a key
    std::unordered_map<std::string, size_t> index_;  // folded key -> position (0-based)
};

// The folded form under which keys compare (Spanish upper case).
std::string collectionKeyFold(std::string_view key);
