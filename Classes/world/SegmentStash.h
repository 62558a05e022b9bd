#pragma once
// The segments of the next level a run will load, built ahead a segment a frame while a
// screen waits (home before a run, the level-finish screen before "continue"), so the
// frame that starts the run or the level takes them instead of reading five scene files.
// Holds one level's five at most; a segment built for another level, or under another
// resource root or art set, is never handed out.
//
//   SegmentStash::build(level, 0);                             // one frame
//   ForeGroupLayer* s = SegmentStash::take(level, 0);          // the run's frame; may be null
class ForeGroupLayer;

class SegmentStash {
public:
    // Reads segment index of level into the stash, unless it is there already; a stash
    // of another level is dropped first. Returns the stashed segment (still the stash's),
    // null when its file cannot be read.
    static ForeGroupLayer* build(int level, int index);
    // The stashed segment, now the caller's (autoreleased), or null: load it yourself.
    static ForeGroupLayer* take(int level, int index);
    static int count();   // segments held now
    static void clear();

private:
    static bool matches(int level);
};
