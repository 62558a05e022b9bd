#pragma once
// Plays a replay text written by InputRecorder back into Input, frame by frame.
#include <string>
#include <vector>
#include "engine/testing/RecordedInput.h"

namespace engine {

class InputPlayer {
public:
    // Bad lines are logged with their number and skipped.
    bool loadText(const std::string& text);
    bool loadFile(const std::string& path);
    // Injects every input stamped for this frame into Input; false once all are played.
    bool playFrame(unsigned long frame);
    const std::vector<RecordedInput>& getInputs() const { return inputs_; }

private:
    std::vector<RecordedInput> inputs_;
    size_t next_ = 0;
};

}  // namespace engine
