#pragma once
// Second half of the two-phase create(): hands out the object autoreleased when its init
// succeeded, otherwise deletes it and returns nullptr.
namespace engine {

template <typename T>
T* finishCreate(T* obj, bool initialised) {
    if (initialised) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

}  // namespace engine
