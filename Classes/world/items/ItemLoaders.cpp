/*
 * Fills a node loader library with one loader per item class, each under the name by which a scene
 * file asks for it. A reader built on that library afterwards can turn those names into item
 * nodes, so this call has to come before the file is read. ItemScriptCommands does so for the
 * single item files it places.
 */
#include "world/items/ItemLoaders.h"

#include "engine/sceneio/NodeLoaderLibrary.h"
#include "world/items/CaiShenNodeLoader.h"
#include "world/items/CoinNodeLoader.h"
#include "world/items/FemaleBossLoader.h"
#include "world/items/FuXingNodeLoader.h"
#include "world/items/GarbageFoodNodeLoader.h"
#include "world/items/GoldVoltraLoader.h"
#include "world/items/HeartsCoinLoader.h"
#include "world/items/MaleBossLoader.h"
#include "world/items/ObstacleDeskLoader.h"
#include "world/items/ObstacleDocumentsLoader.h"
#include "world/items/ObstacleKeyboardLoader.h"
#include "world/items/ObstacleScreenLoader.h"
#include "world/items/ObstacleSpringbedLoader.h"
#include "world/items/RedBombNodeLoader.h"
#include "world/items/SilverVoltraLoader.h"
#include "world/items/UmbrellaLoader.h"
#include "world/items/VoltraLogoNodeLoader.h"
#include "world/items/YueLaoNodeLoader.h"

using namespace engine;

void ItemLoaders::registerAll(NodeLoaderLibrary* library) {
    // Without a library there is nothing to fill, and no loader is made.
    if (!library) return;
    // The key is the name looked up for a node, not the loader's own class: "Coin" leads to
    // CoinNodeLoader. A new item class needs its own line here.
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
    // Screen, keyboard, documents and spring bed have loaders that also pass on the reader's
    // animation manager; the desk above plays no timeline and does with a plain loader.
    library->registerNodeLoader("ObstacleScreen", ObstacleScreenLoader::loader());
    library->registerNodeLoader("ObstacleKeyboard", ObstacleKeyboardLoader::loader());
    library->registerNodeLoader("ObstacleDocuments", ObstacleDocumentsLoader::loader());
    library->registerNodeLoader("ObstacleSpringbed", ObstacleSpringbedLoader::loader());
    library->registerNodeLoader("Umbrella", UmbrellaLoader::loader());
    library->registerNodeLoader("GarbageFoodNode", GarbageFoodNodeLoader::loader());
    library->registerNodeLoader("RedBombNode", RedBombNodeLoader::loader());
}
