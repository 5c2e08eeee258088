// The text a variant holds: up to 23 bytes in place and longer ones on the heap, so that a
// variant takes 32 bytes and most database texts need no allocation of their own.
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

class SmallText {
public:
    static constexpr size_t InPlace = 23;

    SmallText() noexcept { raw_[kTag] = 0; }
    explicit SmallText(std::string_view s) { make(s); }
    SmallText(const SmallText& o) { make(o.view()); }
    SmallText(SmallText&& o) noexcept {
        std::memcpy(raw_, o.raw_, sizeof raw_);
        o.raw_[kTag] = 0;
    }
    SmallText& operator=(const SmallText& o) {
        if (this != &o) assign(o.view());
        return *this;
    }
    SmallText& operator=(SmallText&& o) noexcept {
        if (this != &o) {
            release();
            std::memcpy(raw_, o.raw_, sizeof raw_);
            o.raw_[kTag] = 0;
        }
        return *this;
    }
    ~SmallText() { release(); }

    std::string_view view() const noexcept {
        if (!onHeap()) return {raw_, static_cast<size_t>(raw_[kTag])};
        return {heapData(), heapSize()};
    }
    size_t size() const noexcept { return onHeap() ? heapSize() : raw_[kTag]; }
    std::string str() const { return std::string(view()); }

    // Replaces the text, keeping the heap block when the new one fits it.
    void assign(std::string_view s) {
        if (onHeap() && s.size() > InPlace && s.size() <= heapCapacity()) {
            std::memmove(heapData(), s.data(), s.size());
            setHeapSize(s.size());
            return;
        }
        SmallText t(s);
        *this = std::move(t);
    }

    bool operator==(const SmallText& o) const noexcept { return view() == o.view(); }

private:
    static constexpr size_t kTag = 23;
    static constexpr char kHeap = static_cast<char>(0xFF);

    // On the heap: the block's address, the size and the capacity, then the tag.
    bool onHeap() const noexcept { return raw_[kTag] == kHeap; }
    char* heapData() const noexcept {
        char* p;
        std::memcpy(&p, raw_, sizeof p);
        return p;
    }
    size_t heapSize() const noexcept {
        uint64_t n;
        std::memcpy(&n, raw_ + 8, sizeof n);
        return static_cast<size_t>(n);
    }
    size_t heapCapacity() const noexcept {
        uint32_t c;
        std::memcpy(&c, raw_ + 16, sizeof c);
        return c;
    }
    void setHeapSize(size_t n) noexcept {
        uint64_t v = n;
        std::memcpy(raw_ + 8, &v, sizeof v);
    }

    void make(std::string_view s) {
        if (s.size() <= InPlace) {
            if (!s.empty()) std::memcpy(raw_, s.data(), s.size());
            raw_[kTag] = static_cast<char>(s.size());
            return;
        }
        if (s.size() > UINT32_MAX) throw std::length_error("text too long");
        char* p = new char[s.size()];
        std::memcpy(p, s.data(), s.size());
        const uint32_t c = static_cast<uint32_t>(s.size());
        std::memcpy(raw_, &p, sizeof p);
        setHeapSize(s.size());
        std::memcpy(raw_ + 16, &c, sizeof c);
        raw_[kTag] = kHeap;
    }
    void release() noexcept {
        if (onHeap()) delete[] heapData();
        raw_[kTag] = 0;
    }

    alignas(8) char raw_[24];
};
