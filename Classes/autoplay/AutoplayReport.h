#pragma once
// The bot's results as text: one line per run as it ends, a summary table at the close,
// and the same runs as CSV for the balance chart (tools/balance).
#include <map>
#include <string>
#include <vector>
#include "autoplay/AutoplayResult.h"

class AutoplayReport {
public:
    static std::string runLine(const AutoplayResult& r);
    static std::string summary(const std::vector<AutoplayResult>& runs);
    static std::string csv(const std::vector<AutoplayResult>& runs);
    // Level -> runs that ended there, as the share of the runs that got that far.
    static std::string endingShares(const std::map<int, int>& endedIn);
    // level_frames: the frame of the run at which each level after start_level was reached,
    // separated by spaces; level_height: the height reached above the start of the last level;
    // end_segment, end_y: the segment file and height in it where the run was lost.
    static constexpr const char* kCsvHeader =
        "run,seed,height,coins,level,cause,frames,revives,skill,start_level,level_height,relaunches,first_fall,"
        "end_segment,end_y,level_frames";
};
