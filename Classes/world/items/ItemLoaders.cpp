#include "world/items/ItemLoaders.h"

#include "engine/sceneio/NodeLoaderLibrary.h"
#include "world/items/CaiShenNode.h"
#include "world/items/CoinNode.h"
#include "world/items/FemaleBoss.h"
#include "world/items/FuXingNode.h"
#include "world/items/GarbageFoodNode.h"
#include "world/items/GoldVoltra.h"
#include "world/items/HeartsCoin.h"
#include "world/items/MaleBoss.h"
#include "world/items/ObstacleDesk.h"
#include "world/items/ObstacleDocuments.h"
#include "world/items/ObstacleKeyboard.h"
#include "world/items/ObstacleScreen.h"
#include "world/items/ObstacleSpringbed.h"
#include "world/items/RedBombNode.h"
#include "world/items/SilverVoltra.h"
#include "world/items/Umbrella.h"
#include "world/items/VoltraLogoNode.h"
#include "world/items/YueLaoNode.h"

using namespace engine;

void ItemLoaders::registerAll(NodeLoaderLibrary* library) {
    if (!library) return;
    library->registerNodeLoader("Coin", CoinNodeLoader::loader());
    library->registerNodeLoader("GoldVoltra", GoldVoltraLoader::loader());
    library->registerNodeLoader("SilverVoltra", SilverVoltraLoader::loader());
    library->registerNodeLoader("MaleBoss", MaleBossLoader::loader());
    library->registerNodeLoader("VoltraLogoNode", VoltraLogoNodeLoader::loader());
    library->registerNodeLoader("FemaleBoss", FemaleBossLoader::loader());
    library->registerNodeLoader("HeartsCoin", HeartsCoinLoader::loader());
    library->registerNodeLoader("YueLaoNode", YueLaoNodeLoader::loader());
    library->registerNodeLoader("CaiShenNode", CaiShenNodeLoader::loader());
    library->registerNodeLoader("FuXingNode", FuXingNodeLoader::loader());
    library->registerNodeLoader("ObstacleDesk", ObstacleDeskLoader::loader());
    library->registerNodeLoader("ObstacleScreen", ObstacleScreenLoader::loader());
    library->registerNodeLoader("ObstacleKeyboard", ObstacleKeyboardLoader::loader());
    library->registerNodeLoader("ObstacleDocuments", ObstacleDocumentsLoader::loader());
    library->registerNodeLoader("ObstacleSpringbed", ObstacleSpringbedLoader::loader());
    library->registerNodeLoader("Umbrella", UmbrellaLoader::loader());
    library->registerNodeLoader("GarbageFoodNode", GarbageFoodNodeLoader::loader());
    library->registerNodeLoader("RedBombNode", RedBombNodeLoader::loader());
}
