/*
 * Simulates and draws short-lived particles described by a property list. The init methods read
 * the settings once; afterwards update() emits new particles, ages and moves the living ones and
 * drops the dead, and draw() turns each survivor into a rotated quad. Positions are stored in a
 * space chosen by positionType_, so emitterOrigin() and draw() must agree on what each type means.
 * Stopping ends emission only, and the particles already alive run out their time.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Number.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"

namespace engine {

namespace {

// Accepts whichever number type the parser produced, as well as strings and booleans. A missing
// key gives a null object, which fails every cast and ends at the fallback.
float number(Dictionary* d, const char* key, float fallback) {
    Ref* o = d->objectForKey(key);
    if (auto* f = dynamic_cast<Float*>(o)) return f->getValue();
    if (auto* i = dynamic_cast<Integer*>(o)) return static_cast<float>(i->getValue());
    if (auto* x = dynamic_cast<Double*>(o)) return static_cast<float>(x->getValue());
    if (auto* s = dynamic_cast<String*>(o)) return s->floatValue();
    if (auto* b = dynamic_cast<Bool*>(o)) return b->getValue() ? 1.f : 0.f;
    return fallback;
}

bool flag(Dictionary* d, const char* key) {
    Ref* o = d->objectForKey(key);
    if (auto* b = dynamic_cast<Bool*>(o)) return b->getValue();
    return number(d, key, 0) != 0;
}

// Reads four keys made from the prefix, such as "startColorRed" and "startColorAlpha", each with
// its own fallback.
Color4F color(Dictionary* d, const std::string& prefix, float fallback) {
    Color4F c;
    c.r = number(d, (prefix + "Red").c_str(), fallback);
    c.g = number(d, (prefix + "Green").c_str(), fallback);
    c.b = number(d, (prefix + "Blue").c_str(), fallback);
    c.a = number(d, (prefix + "Alpha").c_str(), fallback);
    return c;
}

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

}  // namespace

ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* ps = new ParticleSystem();
    if (ps->initWithFile(plistFile)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithDictionary(Dictionary* dict) {
    auto* ps = new ParticleSystem();
    if (ps->initWithDictionary(dict)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plistFile);
    Dictionary* dict = full.empty() ? nullptr : Dictionary::createWithContentsOfFile(full);
    if (!dict) {
        logError("ParticleSystem: cannot read the definition '%s'", plistFile.c_str());
        return false;
    }
    // Stored before the dictionary is read, because the error message there names the file.
    plistFile_ = plistFile;
    return initWithDictionary(dict);
}

bool ParticleSystem::initWithDictionary(Dictionary* d) {
    if (!d || !Node::init()) return false;
    float maxP = number(d, "maxParticles", 0);
    // Written as a negated comparison so that NaN is rejected too.
    if (!(maxP >= 1)) {
        logError("ParticleSystem: '%s' needs maxParticles of 1 or more", plistFile_.c_str());
        return false;
    }
    maxParticles_ = static_cast<unsigned>(std::min(maxP, 100000.f));   // a sane cap against bad files
    // A negative duration, the default, means that emission does not end by itself.
    duration_ = number(d, "duration", -1);
    emissionRate_ = number(d, "emissionRate", 0);
    life_ = std::max(0.f, number(d, "particleLifespan", 1));
    lifeVar_ = number(d, "particleLifespanVariance", 0);
    speed_ = number(d, "speed", 0);
    speedVar_ = number(d, "speedVariance", 0);
    angle_ = number(d, "angle", 90);
    angleVar_ = number(d, "angleVariance", 0);
    gravity_ = Vec2(number(d, "gravityx", 0), number(d, "gravityy", 0));
    posVar_ = Vec2(number(d, "sourcePositionVariancex", 0), number(d, "sourcePositionVariancey", 0));
    startSize_ = number(d, "startParticleSize", 0);
    startSizeVar_ = number(d, "startParticleSizeVariance", 0);
    // A negative end size makes a particle keep its starting size; see emit().
    endSize_ = number(d, "finishParticleSize", -1);
    endSizeVar_ = number(d, "finishParticleSizeVariance", 0);
    startSpin_ = number(d, "rotationStart", 0);
    startSpinVar_ = number(d, "rotationStartVariance", 0);
    endSpin_ = number(d, "rotationEnd", 0);
    endSpinVar_ = number(d, "rotationEndVariance", 0);
    startColor_ = color(d, "startColor", 1);
    startColorVar_ = color(d, "startColorVariance", 0);
    endColor_ = color(d, "finishColor", 1);
    endColorVar_ = color(d, "finishColorVariance", 0);
    additive_ = flag(d, "blendAdditive");
    if (auto* tex = dynamic_cast<String*>(d->objectForKey("textureFileName"))) {
        std::string name = tex->getCString();
        if (!name.empty()) {
            texture_ = TextureCache::getInstance()->addImage(name);
            if (!texture_) log("ParticleSystem: texture '%s' missing, drawing squares", name.c_str());
        }
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Large systems start with room for 1024 and let the vector grow when needed.
    particles_.reserve(std::min(maxParticles_, 1024u));
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

// Unlike stopSystem(), this also discards the living particles, so the effect starts again from
// nothing.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// Returns a value from -1 to 1, used to scale the variances. The low 24 bits are mapped linearly:
// 0 gives -1 and 16777215 gives 1. rng_ must not be zero, since shifts and xors of zero stay zero.
float ParticleSystem::random11() {
    // xorshift32: cheap, and independent of the C library's generator.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ & 0xffffff) / 8388607.5f - 1.f;
}

// Gives the emitter's place in the space where particles are stored: world for Free, the parent's
// for Relative, the node's own for Grouped. Free particles therefore stay behind when the node
// moves, while Grouped ones move with it.
Vec2 ParticleSystem::emitterOrigin() const {
    switch (positionType_) {
        case PositionType::Free: return nodeToWorldTransform().apply(Vec2());
        case PositionType::Relative: return getPosition();
        case PositionType::Grouped: return Vec2();
    }
    return Vec2();
}

void ParticleSystem::emit() {
    Particle p;
    // The floor keeps the divisions by p.life below finite, even with a lifespan of zero or a
    // large variance.
    p.life = std::max(0.001f, life_ + lifeVar_ * random11());
    p.start = emitterOrigin();
    p.pos = p.start + Vec2(posVar_.x * random11(), posVar_.y * random11());
    float a = (angle_ + angleVar_ * random11()) * 3.14159265f / 180.f;
    float s = speed_ + speedVar_ * random11();
    p.dir = Vec2(std::cos(a) * s, std::sin(a) * s);
    Color4F c0{clamp01(startColor_.r + startColorVar_.r * random11()), clamp01(startColor_.g + startColorVar_.g * random11()),
               clamp01(startColor_.b + startColorVar_.b * random11()), clamp01(startColor_.a + startColorVar_.a * random11())};
    Color4F c1{clamp01(endColor_.r + endColorVar_.r * random11()), clamp01(endColor_.g + endColorVar_.g * random11()),
               clamp01(endColor_.b + endColorVar_.b * random11()), clamp01(endColor_.a + endColorVar_.a * random11())};
    p.color = c0;
    // Changes are stored per second: red going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = {(c1.r - c0.r) / p.life, (c1.g - c0.g) / p.life, (c1.b - c0.b) / p.life, (c1.a - c0.a) / p.life};
    p.size = std::max(0.f, startSize_ + startSizeVar_ * random11());
    float end = endSize_ < 0 ? p.size : std::max(0.f, endSize_ + endSizeVar_ * random11());
    p.deltaSize = (end - p.size) / p.life;
    p.rotation = startSpin_ + startSpinVar_ * random11();
    p.deltaRotation = (endSpin_ + endSpinVar_ * random11() - p.rotation) / p.life;
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (dt < 0) return;
    // Tested before ageing, so the update in which the last particle dies still asks for a redraw
    // that clears it. An idle, empty system asks for none.
    if (active_ || !particles_.empty()) Redraw::request();
    if (active_) {
        // With no rate given, the system refills itself as particles die: 100 particles living 2
        // seconds give 50 per second.
        float rate = emissionRate_ > 0 ? emissionRate_ : maxParticles_ / std::max(life_, 0.001f);
        float interval = 1.f / rate;
        emitCounter_ += dt;
        // Leftover time carries over. At 50 per second the interval is 0.02, so a step of 0.05
        // emits two particles and keeps 0.01.
        while (particles_.size() < maxParticles_ && emitCounter_ >= interval) {
            emit();
            emitCounter_ -= interval;
        }
        // A full system does not save up a burst for when slots free up.
        if (emitCounter_ > interval) emitCounter_ = interval;
        elapsed_ += dt;
        if (duration_ >= 0 && elapsed_ >= duration_) stopSystem();
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. The index stays put because the moved particle has not been aged yet.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity is updated before position, so gravity already counts in this step's movement.
        p.dir += gravity_ * dt;
        p.pos += p.dir * dt;
        p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
                   p.color.a + p.deltaColor.a * dt};
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        // Removal may release the last outside reference, so this one keeps the object alive until
        // the block ends.
        RefPtr<ParticleSystem> keep(this);
        unscheduleUpdate();
        removeFromParent(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    if (particles_.empty()) return;
    AffineTransform toWorld = nodeToWorld;
    // Free positions are already in world space and need no transform. For Relative, the node's
    // own transform is undone, leaving the parent's.
    if (positionType_ == PositionType::Free) toWorld = AffineTransform();
    else if (positionType_ == PositionType::Relative) toWorld = nodeToParentTransform().inverted().concat(nodeToWorld);
    BlendMode mode = additive_ ? BlendMode::Additive : BlendMode::Normal;
    Rect texRect;
    if (texture_) texRect = Rect(0, 0, texture_->getPixelsWide(), texture_->getPixelsHigh());
    for (const Particle& p : particles_) {
        float h = p.size / 2;
        float rad = -p.rotation * 3.14159265f / 180.f;   // clockwise degrees
        float c = std::cos(rad), s = std::sin(rad);
        // Turns a corner offset around the particle's centre, then maps it to the world.
        auto corner = [&](float x, float y) { return toWorld.apply(Vec2(p.pos.x + x * c - y * s, p.pos.y + x * s + y * c)); };
        Vec2 corners[4] = {corner(-h, -h), corner(h, -h), corner(h, h), corner(-h, h)};
        // Clamped again because a long time step can carry a channel past its end value. Alpha is
        // also scaled by the node's opacity: 0.5 at opacity 200 gives 100.
        Color4B tint(static_cast<uint8_t>(clamp01(p.color.r) * 255), static_cast<uint8_t>(clamp01(p.color.g) * 255),
                     static_cast<uint8_t>(clamp01(p.color.b) * 255),
                     static_cast<uint8_t>(clamp01(p.color.a) * opacity));
        if (texture_) renderer.drawTexturedQuad(texture_, texRect, corners, tint, mode);
        else renderer.drawSolidQuad(corners, tint, mode);
    }
}

}  // namespace engine
