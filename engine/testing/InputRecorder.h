#pragma once
// Collects frame-stamped input and writes it as a replay text (InputPlayer plays it back).
#include <string>
#include <vector>
#include "engine/testing/RecordedInput.h"

namespace engine {

class InputRecorder {
public:
    void record(const RecordedInput& input) { inputs_.push_back(input); }
    const std::vector<RecordedInput>& getInputs() const { return inputs_; }
    std::string toText() const;
    bool save(const std::string& path) const;     // false + log line
    void clear() { inputs_.clear(); }

private:
    std::vector<RecordedInput> inputs_;
};

}  // namespace engine
