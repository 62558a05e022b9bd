#pragma once
// For headless scripts: makes every change on disk fail as a full, read-only or broken disk
// would (ENOSPC, EROFS, EIO) until set back to none. Reading is untouched. It sits in the
// FileSystem slot that tests use, so it is only for scripts, never for the game's own runs.
//
//   FailingDisk::set(ENOSPC);   // "data disk full"
//   FailingDisk::set(0);        // writes reach the disk again
namespace engine {

class FailingDisk {
public:
    static void set(int error);   // 0 restores the real file system
    static int get();             // the errno in force, 0 for none
};

}  // namespace engine
