#pragma once
// What the revive prompt tells the run's layer: a save star was spent (revive) or the
// countdown ran out; and whether the run is already ending, so no star is spent then.
// GameLayer implements it; the prompt holds it without owning it.
namespace engine {
class Ref;
}

class DeathNodeListener {
public:
    virtual void onSave(engine::Ref* sender) = 0;          // sender: the prompt
    virtual void onSaveTimeout(engine::Ref* sender) = 0;
    virtual bool isRunEnding() const = 0;

protected:
    ~DeathNodeListener() = default;
};
