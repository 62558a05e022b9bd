#include "world/ForeGroupLayerLoader.h"

#include "engine/base/Log.h"
#include "engine/sceneio/AnimationManager.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"
#include "world/GameObjectType.h"
#include "world/StandInItem.h"

// Each item class brings its loader in Classes/world/items/<Class>Loader.h. A class whose
// header is not in the build is placed by a stand-in of the same kind, so segment files
// stay loadable while the item classes are being written.
#if __has_include("world/items/CoinNodeLoader.h")
#include "world/items/CoinNodeLoader.h"
#define ZX_LOADER_CoinNode() CoinNodeLoader::loader()
#else
#define ZX_LOADER_CoinNode() StandInItemLoader::loader(kGameObjectCoin)
#endif
#if __has_include("world/items/GoldVoltraLoader.h")
#include "world/items/GoldVoltraLoader.h"
#define ZX_LOADER_GoldVoltra() GoldVoltraLoader::loader()
#else
#define ZX_LOADER_GoldVoltra() StandInItemLoader::loader(kGameObjectGoldVoltra)
#endif
#if __has_include("world/items/SilverVoltraLoader.h")
#include "world/items/SilverVoltraLoader.h"
#define ZX_LOADER_SilverVoltra() SilverVoltraLoader::loader()
#else
#define ZX_LOADER_SilverVoltra() StandInItemLoader::loader(kGameObjectSilverVoltra)
#endif
#if __has_include("world/items/MaleBossLoader.h")
#include "world/items/MaleBossLoader.h"
#define ZX_LOADER_MaleBoss() MaleBossLoader::loader()
#else
#define ZX_LOADER_MaleBoss() StandInItemLoader::loader(kGameObjectMaleBoss)
#endif
#if __has_include("world/items/FemaleBossLoader.h")
#include "world/items/FemaleBossLoader.h"
#define ZX_LOADER_FemaleBoss() FemaleBossLoader::loader()
#else
#define ZX_LOADER_FemaleBoss() StandInItemLoader::loader(kGameObjectFemaleBoss)
#endif
#if __has_include("world/items/HeartsCoinLoader.h")
#include "world/items/HeartsCoinLoader.h"
#define ZX_LOADER_HeartsCoin() HeartsCoinLoader::loader()
#else
#define ZX_LOADER_HeartsCoin() StandInItemLoader::loader(kGameObjectHeartsCoin)
#endif
#if __has_include("world/items/VoltraLogoNodeLoader.h")
#include "world/items/VoltraLogoNodeLoader.h"
#define ZX_LOADER_VoltraLogoNode() VoltraLogoNodeLoader::loader()
#else
#define ZX_LOADER_VoltraLogoNode() StandInItemLoader::loader(kGameObjectVoltraLogo)
#endif
#if __has_include("world/items/CaiShenNodeLoader.h")
#include "world/items/CaiShenNodeLoader.h"
#define ZX_LOADER_CaiShenNode() CaiShenNodeLoader::loader()
#else
#define ZX_LOADER_CaiShenNode() StandInItemLoader::loader(kGameObjectCaiShen)
#endif
#if __has_include("world/items/YueLaoNodeLoader.h")
#include "world/items/YueLaoNodeLoader.h"
#define ZX_LOADER_YueLaoNode() YueLaoNodeLoader::loader()
#else
#define ZX_LOADER_YueLaoNode() StandInItemLoader::loader(kGameObjectYueLao)
#endif
#if __has_include("world/items/FuXingNodeLoader.h")
#include "world/items/FuXingNodeLoader.h"
#define ZX_LOADER_FuXingNode() FuXingNodeLoader::loader()
#else
#define ZX_LOADER_FuXingNode() StandInItemLoader::loader(kGameObjectFuXing)
#endif
#if __has_include("world/items/ObstacleDeskLoader.h")
#include "world/items/ObstacleDeskLoader.h"
#define ZX_LOADER_ObstacleDesk() ObstacleDeskLoader::loader()
#else
#define ZX_LOADER_ObstacleDesk() StandInItemLoader::loader(kGameObjectDesk)
#endif
#if __has_include("world/items/ObstacleKeyboardLoader.h")
#include "world/items/ObstacleKeyboardLoader.h"
#define ZX_LOADER_ObstacleKeyboard() ObstacleKeyboardLoader::loader()
#else
#define ZX_LOADER_ObstacleKeyboard() StandInItemLoader::loader(kGameObjectKeyboard)
#endif
#if __has_include("world/items/ObstacleScreenLoader.h")
#include "world/items/ObstacleScreenLoader.h"
#define ZX_LOADER_ObstacleScreen() ObstacleScreenLoader::loader()
#else
#define ZX_LOADER_ObstacleScreen() StandInItemLoader::loader(kGameObjectScreen)
#endif
#if __has_include("world/items/ObstacleDocumentsLoader.h")
#include "world/items/ObstacleDocumentsLoader.h"
#define ZX_LOADER_ObstacleDocuments() ObstacleDocumentsLoader::loader()
#else
#define ZX_LOADER_ObstacleDocuments() StandInItemLoader::loader(kGameObjectDocuments)
#endif
#if __has_include("world/items/ObstacleSpringbedLoader.h")
#include "world/items/ObstacleSpringbedLoader.h"
#define ZX_LOADER_ObstacleSpringbed() ObstacleSpringbedLoader::loader()
#else
#define ZX_LOADER_ObstacleSpringbed() StandInItemLoader::loader(kGameObjectSpringbed)
#endif
#if __has_include("world/items/UmbrellaLoader.h")
#include "world/items/UmbrellaLoader.h"
#define ZX_LOADER_Umbrella() UmbrellaLoader::loader()
#else
#define ZX_LOADER_Umbrella() StandInItemLoader::loader(kGameObjectUmbrella)
#endif
#if __has_include("world/items/RedBombNodeLoader.h")
#include "world/items/RedBombNodeLoader.h"
#define ZX_LOADER_RedBombNode() RedBombNodeLoader::loader()
#else
#define ZX_LOADER_RedBombNode() StandInItemLoader::loader(kGameObjectRedBomb)
#endif
#if __has_include("world/items/GarbageFoodNodeLoader.h")
#include "world/items/GarbageFoodNodeLoader.h"
#define ZX_LOADER_GarbageFoodNode() GarbageFoodNodeLoader::loader()
#else
#define ZX_LOADER_GarbageFoodNode() StandInItemLoader::loader(kGameObjectGarbageFood)
#endif

using namespace engine;

namespace {

class StandInItemLoader : public NodeLoader {
public:
    static StandInItemLoader* loader(GameObjectType kind) {
        auto* l = new StandInItemLoader(kind);
        l->autorelease();
        return l;
    }
    Node* createNode(Node* parent, SceneReader* reader) override {
        (void)parent;
        (void)reader;
        return StandInItem::create(kind_);
    }

private:
    explicit StandInItemLoader(GameObjectType kind) : kind_(kind) {}
    GameObjectType kind_;
};

}  // namespace

ForeGroupLayerLoader* ForeGroupLayerLoader::loader() {
    auto* l = new ForeGroupLayerLoader();
    l->autorelease();
    return l;
}

void ForeGroupLayerLoader::registerSegmentClasses(NodeLoaderLibrary* library) {
    if (!library) return;
    library->registerNodeLoader("ForeGroupLayer", loader());
    library->registerNodeLoader("Coin", ZX_LOADER_CoinNode());
    library->registerNodeLoader("GoldVoltra", ZX_LOADER_GoldVoltra());
    library->registerNodeLoader("SilverVoltra", ZX_LOADER_SilverVoltra());
    library->registerNodeLoader("MaleBoss", ZX_LOADER_MaleBoss());
    library->registerNodeLoader("FemaleBoss", ZX_LOADER_FemaleBoss());
    library->registerNodeLoader("HeartsCoin", ZX_LOADER_HeartsCoin());
    library->registerNodeLoader("VoltraLogoNode", ZX_LOADER_VoltraLogoNode());
    library->registerNodeLoader("CaiShenNode", ZX_LOADER_CaiShenNode());
    library->registerNodeLoader("YueLaoNode", ZX_LOADER_YueLaoNode());
    library->registerNodeLoader("FuXingNode", ZX_LOADER_FuXingNode());
    library->registerNodeLoader("ObstacleDesk", ZX_LOADER_ObstacleDesk());
    library->registerNodeLoader("ObstacleKeyboard", ZX_LOADER_ObstacleKeyboard());
    library->registerNodeLoader("ObstacleScreen", ZX_LOADER_ObstacleScreen());
    library->registerNodeLoader("ObstacleDocuments", ZX_LOADER_ObstacleDocuments());
    library->registerNodeLoader("ObstacleSpringbed", ZX_LOADER_ObstacleSpringbed());
    library->registerNodeLoader("Umbrella", ZX_LOADER_Umbrella());
    library->registerNodeLoader("RedBombNode", ZX_LOADER_RedBombNode());
    library->registerNodeLoader("GarbageFoodNode", ZX_LOADER_GarbageFoodNode());
}

ForeGroupLayer* ForeGroupLayerLoader::load(const std::string& fileName) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    registerSegmentClasses(library);
    SceneReader* reader = new SceneReader(library);
    Node* root = reader->readNodeGraphFromFile(fileName);
    reader->release();
    if (!root) {
        logError("ForeGroupLayerLoader: segment file %s could not be read", fileName.c_str());
        return nullptr;
    }
    auto* segment = dynamic_cast<ForeGroupLayer*>(root);
    if (!segment) {
        logError("ForeGroupLayerLoader: the root of %s is a %s, not a ForeGroupLayer", fileName.c_str(),
                 root->getClassName());
        return nullptr;
    }
    segment->keepAnimationManager(dynamic_cast<AnimationManager*>(segment->getUserObject()));
    return segment;
}
