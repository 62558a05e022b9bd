/*
 * Simulates a failing disk by placing a FileSystem that refuses changes into the global slot. One
 * shared instance holds the error, and get recognises it by its address.
 */
#include "engine/testing/FailingDisk.h"
#include <cerrno>
#include "engine/platform/FileSystem.h"

namespace engine {

namespace {

// Refuses every call that would change the disk; closing a descriptor still works.
class RefusingFileSystem : public FileSystem {
public:
    int error = 0;
    int createTemporary(std::string*) override { return refuse(); }
    ssize_t write(int, const char*, size_t) override { return refuse(); }
    int sync(int) override { return refuse(); }
    int rename(const std::string&, const std::string&) override { return refuse(); }
    int link(const std::string&, const std::string&) override { return refuse(); }
    int unlink(const std::string&) override { return refuse(); }
    int makeDirectory(const std::string&) override { return refuse(); }

private:
    int refuse() {
        // Callers see the usual system call convention: -1 with the cause in errno.
        errno = error;
        return -1;
    }
};

RefusingFileSystem& refusing() {
    static RefusingFileSystem* fs = new RefusingFileSystem();   // never destroyed: usable at exit
    return *fs;
}

}  // namespace

void FailingDisk::set(int error) {
    // The error is stored before the object is installed, so the first refused call already
    // reports it.
    refusing().error = error;
    FileSystem::set(error != 0 ? &refusing() : nullptr);
}

// Gives 0 as well when some other FileSystem occupies the slot.
int FailingDisk::get() { return FileSystem::get() == &refusing() ? refusing().error : 0; }

}  // namespace engine
