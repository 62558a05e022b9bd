/*
 * Parses recorded input lines into a list ordered by frame, then injects them into Input as frames
 * are played. Loading resets the position, which playFrame only moves forward, so playing again
 * needs another load.
 */
#include "engine/testing/InputPlayer.h"
#include <fstream>
#include <sstream>
#include "engine/base/Log.h"
#include "engine/platform/Input.h"

namespace engine {

// Returns false if a line was bad, yet the good lines stay loaded and can be played.
bool InputPlayer::loadText(const std::string& text) {
    inputs_.clear();
    next_ = 0;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool ok = true;
    unsigned long lastFrame = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        RecordedInput in;
        // Read as signed so that a negative frame is seen and refused.
        long long frame = -1;
        words >> frame >> in.kind;
        bool good = !words.fail() && frame >= 0 && RecordedInput::isKnownKind(in.kind);
        if (good && RecordedInput::hasPoint(in.kind)) good = static_cast<bool>(words >> in.point.x >> in.point.y);
        if (good && RecordedInput::hasValue(in.kind)) good = static_cast<bool>(words >> in.value);
        // The range is tested before the cast, so only values from 0 to 3 are converted; 1.5 is
        // refused for not being whole.
        if (good && in.kind == "navigate") good = in.value >= 0 && in.value <= 3 && in.value == static_cast<int>(in.value);
        // Replays are in frame order; a line that goes back in time is a corrupt file.
        if (good && static_cast<unsigned long>(frame) < lastFrame) good = false;
        if (!good) {
            log("InputPlayer: skipping bad line %d: %s", number, line.c_str());
            ok = false;
            continue;
        }
        // Only accepted lines move lastFrame: with frames 10, 8, 12 the 8 is dropped and the 12 is
        // kept.
        in.frame = lastFrame = static_cast<unsigned long>(frame);
        inputs_.push_back(in);
    }
    return ok;
}

bool InputPlayer::loadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // On failure the inputs loaded earlier and their position stay as they were.
    if (!f) {
        logError("InputPlayer: cannot open %s", path.c_str());
        return false;
    }
    std::stringstream text;
    text << f.rdbuf();
    return loadText(text.str());
}

bool InputPlayer::playFrame(unsigned long frame) {
    Input* input = Input::getInstance();
    // Using <= delivers inputs of skipped frames late instead of losing them: with stamps 3, 5, 5,
    // a call for frame 5 injects all three in order.
    while (next_ < inputs_.size() && inputs_[next_].frame <= frame) {
        const RecordedInput& in = inputs_[next_++];
        if (in.kind == "began") input->injectTouchBegan(in.point);
        else if (in.kind == "moved") input->injectTouchMoved(in.point);
        else if (in.kind == "ended") input->injectTouchEnded(in.point);
        else if (in.kind == "cancelled") input->injectTouchCancelled();
        else if (in.kind == "tilt") input->injectTilt(in.value);
        else if (in.kind == "back") input->injectBackKey();
        else if (in.kind == "background") input->injectBackground();
        else if (in.kind == "foreground") input->injectForeground();
        else if (in.kind == "navigate") input->injectNavigate(static_cast<int>(in.value));
        else if (in.kind == "activate") input->injectActivate();
        else if (in.kind == "menu") input->injectMenuKey();
        else if (in.kind == "scroll") input->injectScroll(in.point, in.value);
    }
    // Already false on the call that injects the last input.
    return next_ < inputs_.size();
}

}  // namespace engine
