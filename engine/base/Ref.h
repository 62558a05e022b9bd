#pragma once
// Reference-counted base of every engine and game object.
// A new object starts with one reference owned by its creator; autorelease() hands that
// reference to the current frame's pool, which drops it when the frame ends.
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();          // deletes the object when the count reaches zero
    Ref* autorelease();      // the pool releases it once at the end of the frame
    unsigned int getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    unsigned int refCount_ = 1;
};

// Two-phase creation helper: `return engine::createAutoreleased(new T(), &T::init);`
// deletes the half-made object and returns nullptr when init() fails.
// The init's parameter types and the arguments are deduced apart, so `const Color4B&`
// parameters accept plain values.
template <typename T, typename U, typename... Params, typename... Args>
T* createAutoreleased(T* obj, bool (U::*init)(Params...), Args&&... args) {
    if (obj && (obj->*init)(std::forward<Args>(args)...)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

}  // namespace engine
