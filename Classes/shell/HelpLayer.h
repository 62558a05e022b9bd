#pragma once
// The "How to play" screen, loaded from "ccb/ui-help.ccbi": how to steer (tilt, touch,
// keys, gamepad), what every item and obstacle does, each with its own picture, and how
// powers show, in a list that scrolls (finger, wheel, arrows). "fakeHelpList" gives the
// list its size and place; the return button ("onClosePressed") and back both close it.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "layout/NodeAdaptatorListener.h"

class HelpLayer : public engine::Layer,
                  public engine::TableViewDataSource,
                  public engine::TableViewDelegate,
                  public engine::SelectorResolver,
                  public engine::MemberAssigner,
                  public NodeAdaptatorListener {
public:
    static constexpr float kRowWidth = 380;
    static constexpr float kRowHeight = 100;
    static constexpr int kRowTag = 1000;

    static HelpLayer* create();
    bool init() override;
    const char* getClassName() const override { return "HelpLayer"; }

    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void onClosePressed(engine::Ref* sender);   // back to the screen that opened it
    void keyBackClicked() override { onClosePressed(nullptr); }
    engine::TableView* getList() const { return list_; }

protected:
    HelpLayer() = default;

private:
    engine::RefPtr<engine::Node> fakeHelpList_;
    engine::TableView* list_ = nullptr;   // a child of the placeholder's parent
};
