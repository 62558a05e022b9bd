/*
 * Declares the absolute scaling action, whose protected fields ScaleBy also uses.
 */
#pragma once
// Scales a node to absolute x/y scales over time.
#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    ScaleTo() = default;
    // Absolute scales here, but ScaleBy stores its factors in them.
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
    // End minus start, valid only after startWithTarget; ScaleBy replaces both values there.
    float deltaX_ = 0, deltaY_ = 0;
};

}  // namespace engine
