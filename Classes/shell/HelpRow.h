#pragma once
// One row of the "How to play" list, loaded from "ccb/ui-help-row.ccbi": a picture well
// ("rowPic", the picture goes in as its child tagged 1, fitted to the well), a title
// ("rowTitle") and a line or two of text ("rowText").
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/NodeLoaderListener.h"

struct HelpEntry;

class HelpRow : public engine::Layer, public engine::MemberAssigner, public engine::NodeLoaderListener {
public:
    static constexpr int kPictureTag = 1;
    static constexpr float kPictureBox = 64;   // design units the picture fits into

    static HelpRow* create();
    bool init() override;
    const char* getClassName() const override { return "HelpRow"; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Shows the entry; a picture that cannot be loaded leaves the well empty (logged).
    void setEntry(const HelpEntry& entry);
    const std::string& getPicture() const { return picture_; }

protected:
    HelpRow() = default;

private:
    engine::RefPtr<engine::Node> rowPic_;
    engine::RefPtr<engine::Node> rowTitle_;
    engine::RefPtr<engine::Node> rowText_;
    std::string picture_;
};
