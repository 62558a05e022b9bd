#pragma once
// Reads what the next run needs while a front screen waits, one piece a frame: the
// pictures of its segments, hero, HUD and first scenery (decoded on the picture decoder's
// thread), its sounds and the opening track's length; last, its level's segments are built
// (SegmentStash). The run's first frame then builds its scene from what is already in
// memory instead of reading files, and takes its segments ready-made.
//
//   RunPreparation::startFor(ZephyxDataMgr::instance()->getPlayerLevel());   // home screen
//   // ... a piece each frame until done, whichever front screen is up
#include <functional>
#include <memory>
#include <vector>

class RunPreparation {
public:
    explicit RunPreparation(int level);
    bool step();   // one piece; false once everything is read
    bool isDone() const { return next_ >= pieces_.size(); }

    // Prepares the next run of that level in the background of the screens that follow,
    // a piece a frame from the scheduler; asking again for the same level does nothing.
    static void startFor(int level);
    // Only that level's segments, their pictures then the segments themselves, a segment a
    // frame (the level-finish screen, whose run has everything else); replaces a
    // preparation still going.
    static void startForSegments(int level);
    // Drops the preparation going on: tests played one after another in one process would
    // otherwise find the last test's still stepping.
    static void cancelForTests();

private:
    static void schedule(std::unique_ptr<RunPreparation> preparation, int level);
    void addSegments(int level);
    void addSegmentBuilds(int level);
    RunPreparation() = default;
    std::vector<std::function<void()>> pieces_;
    size_t next_ = 0;
};
