#pragma once
// The kind of every world object. The numbers are fixed: the item table and the hero's
// buff configuration refer to them.
using GameObjectType = int;

enum : int {
    kGameObjectZephyx = 1,
    kGameObjectCoin = 2,
    kGameObjectGoldVoltra = 3,
    kGameObjectSilverVoltra = 4,
    kGameObjectMaleBoss = 5,
    kGameObjectVoltraLogo = 6,
    kGameObjectFemaleBoss = 7,
    kGameObjectHeartsCoin = 8,
    kGameObjectYueLao = 9,
    kGameObjectCaiShen = 10,
    kGameObjectFuXing = 11,
    kGameObjectDesk = 12,
    kGameObjectScreen = 13,
    kGameObjectKeyboard = 14,
    kGameObjectDocuments = 15,
    kGameObjectSpringbed = 16,
    kGameObjectUmbrella = 17,
    kGameObjectJet = 18,          // guide items: no world object
    kGameObjectBigFuXing = 19,
    kGameObjectBigCaiShen = 20,
    kGameObjectGarbageFood = 21,
    kGameObjectRedBomb = 22,
    kGameObjectUnknown = 23,      // an item name that names no kind
};
