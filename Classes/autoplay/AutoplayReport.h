#pragma once
// The bot's results as text: one line per run as it ends, a summary table at the close,
// and the same runs as CSV for the balance chart (tools/balance).
#include <string>
#include <vector>
#include "autoplay/AutoplayResult.h"

class AutoplayReport {
public:
    static std::string runLine(const AutoplayResult& r);
    static std::string summary(const std::vector<AutoplayResult>& runs);
    static std::string csv(const std::vector<AutoplayResult>& runs);
    static constexpr const char* kCsvHeader = "run,seed,height,coins,level,cause,frames,revives";
};
