#pragma once
// A particle emitter configured from a definition property list (keys: maxParticles,
// duration, emissionRate, particleLifespan, speed, angle, gravityx/y, position variance,
// start/finish size, rotation and colour, each with a variance, textureFileName,
// blendAdditive). It emits while active, stops after its duration (-1: never) and, when
// asked, removes itself from its parent once the last particle has died.
// Randomness comes from its own generator so it never disturbs the game's lrand48.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Dictionary;
class Texture2D;

class ParticleSystem : public Node {
public:
    // Free: particles stay where they were born in the world; Relative: they follow the
    // emitter's parent; Grouped: they move with the emitter itself.
    enum class PositionType { Free, Relative, Grouped };

    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithDictionary(Dictionary* dict);
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(Dictionary* dict);
    ~ParticleSystem() override;
    const char* getClassName() const override { return "ParticleSystem"; }

    void setAutoRemoveOnFinish(bool autoRemove) { autoRemove_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void stopSystem();                 // no new particles; live ones finish their life
    void resetSystem();                // emits again from the start, old particles cleared
    bool isActive() const { return active_; }
    unsigned getParticleCount() const { return static_cast<unsigned>(particles_.size()); }
    unsigned getTotalParticles() const { return maxParticles_; }
    void setPositionType(PositionType t) { positionType_ = t; }
    PositionType getPositionType() const { return positionType_; }
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float r) { emissionRate_ = r; }
    void setSeed(uint32_t seed) { rng_ = seed ? seed : 1; }
    const std::string& getPlistFile() const { return plistFile_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;

protected:
    ParticleSystem() = default;

private:
    struct Particle {
        Vec2 pos, start, dir;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0, rotation = 0, deltaRotation = 0, life = 0;
    };
    void emit();
    float random11();                  // uniform in [-1, 1]
    Vec2 emitterOrigin() const;        // in the space particles live in

    std::vector<Particle> particles_;
    RefPtr<Texture2D> texture_;
    std::string plistFile_;
    uint32_t rng_ = 0x2545F491u;
    bool active_ = true, autoRemove_ = false, additive_ = false;
    PositionType positionType_ = PositionType::Free;
    unsigned maxParticles_ = 0;
    float duration_ = -1, elapsed_ = 0, emitCounter_ = 0, emissionRate_ = 0;
    float life_ = 1, lifeVar_ = 0, speed_ = 0, speedVar_ = 0, angle_ = 90, angleVar_ = 0;
    Vec2 gravity_, posVar_;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Color4F startColor_, startColorVar_, endColor_, endColorVar_;
};

}  // namespace engine
