#pragma once
// The writable folder in a page lives in memory; this keeps it in the browser's IndexedDB.
// load() mounts it there and reads it back (the game launches only after that); after each
// change the save path makes durable, the folder is written back. A storage the browser
// refuses (private mode, full disk) leaves the game playable and tells the page.
namespace engine {

class WebStorage {
public:
    static void load();          // mounts the writable folder and starts reading it back
    static bool isLoaded();      // read back, or failed to (the game may start either way)
    static void persist();       // writes the folder back; coalesces writes already in flight
};

}  // namespace engine
