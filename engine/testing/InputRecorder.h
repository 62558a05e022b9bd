#pragma once
// Frame-stamped input for replays: one event a line, "FRAME KIND [X Y | VALUE]", with KIND
// one of began, moved, ended, cancelled, tilt, back, background, foreground.
#include <string>
#include <vector>
#include "engine/base/Geometry.h"

namespace engine {

struct RecordedInput {
    unsigned long frame = 0;
    std::string kind;
    Vec2 point;
    float value = 0;
};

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
