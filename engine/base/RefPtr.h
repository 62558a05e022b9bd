#pragma once
#include <utility>
#include "engine/base/Ref.h"

namespace engine {

// Owns one reference to a Ref for as long as it holds it: the safe way to keep a field
// alive beyond the current frame without pairing retain/release by hand.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~RefPtr() { reset(); }
    // Takes over the one reference an object made with new starts with.
    static RefPtr adopt(T* p) {
        RefPtr r(p);
        if (p) p->release();
        return r;
    }

    RefPtr& operator=(T* p) { reset(p); return *this; }
    RefPtr& operator=(const RefPtr& o) { reset(o.p_); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept { std::swap(p_, o.p_); o.reset(); return *this; }

    void reset(T* p = nullptr) {
        if (p) p->retain();     // retain first: p may be the object we already hold
        if (p_) p_->release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }

private:
    T* p_ = nullptr;
};

}  // namespace engine
