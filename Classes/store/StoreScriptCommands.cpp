/*
 * Lets script lines check and change the save data and open the save-star shop. A handler receives
 * the words after its registered name and returns true, or writes a reason to the error string and
 * returns false. The expect handlers test the argument count first and rely on && to stop there,
 * so a[0] and a[1] are read only when they exist. The data handler branches on its first word and
 * hands disk states to diskCommand.
 */
#include "store/StoreScriptCommands.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/ZephyxDataMgr.h"
#include "engine/scene/Director.h"
#include "engine/testing/FailingDisk.h"
#include "engine/testing/ScriptRunner.h"
#include "flow/ScreenFlow.h"
#include "store/BuySavestarScene.h"

using namespace engine;

namespace {
using Args = std::vector<std::string>;

bool wantArgs(const Args& args, size_t n, const char* usage, std::string* error) {
    if (args.size() == n) return true;
    *error = std::string("usage: ") + usage;
    return false;
}

// Takes the text only if strtol reads it to its end: "12x" stops at the x and is refused. Empty
// text needs its own test, because there the end pointer already sits on the terminator. On
// failure the output is left unchanged.
bool parseInt(const std::string& text, int* out, std::string* error) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') {
        *error = "'" + text + "' is not a whole number";
        return false;
    }
    *out = static_cast<int>(v);
    return true;
}

// Compares as text, so the script must write the number in plain form: 7 matches "7" but not "07"
// or "+7".
bool same(const std::string& what, int actual, const std::string& expected, std::string* error) {
    if (std::to_string(actual) == expected) return true;
    *error = what + " is " + std::to_string(actual) + ", expected " + expected;
    return false;
}

ZephyxDataMgr* data() { return ZephyxDataMgr::instance(); }

bool expectCoins(const Args& a, std::string* e) {
    return wantArgs(a, 1, "expect coins N", e) && same("coins", data()->getMoneyNum(), a[0], e);
}

bool expectSavestars(const Args& a, std::string* e) {
    return wantArgs(a, 1, "expect savestars N", e) && same("save stars", data()->getSavestarNum(), a[0], e);
}

bool expectItemLevel(const Args& a, std::string* e) {
    return wantArgs(a, 2, "expect itemlevel ITEM N", e) &&
           same(a[0] + " level", data()->getItemLevel(a[0]), a[1], e);
}

bool expectGuideNum(const Args& a, std::string* e) {
    return wantArgs(a, 2, "expect guidenum ITEM N", e) &&
           same(a[0] + " stock", data()->getGuideItemNum(a[0]), a[1], e);
}

// "data disk full|readonly|broken|ok": every write fails as on such a disk, or works again.
bool diskCommand(const Args& a, std::string* e) {
    // The numbers are errno values for the simulated failure, and 0 lifts it. Reading a[1] below
    // is valid because dataCommand has already checked for two arguments.
    const std::pair<const char*, int> states[] = {{"full", ENOSPC}, {"readonly", EROFS}, {"broken", EIO}, {"ok", 0}};
    for (const auto& state : states)
        if (a[1] == state.first) {
            FailingDisk::set(state.second);
            return true;
        }
    *e = "usage: data disk full|readonly|broken|ok";
    return false;
}

bool dataCommand(const Args& a, std::string* e) {
    if (a.size() == 2 && a[0] == "disk") return diskCommand(a, e);
    if (a.size() == 1 && a[0] == "restart") {
        ZephyxDataMgr::destroyInstanceForTests();
        // Asking for the instance right away makes the reload happen within this command, not at
        // whichever later one first touches the data.
        data();
        return true;
    }
    int coins = 0;
    // Asking for 99 arguments is a way to get the usage text written and false returned for a line
    // such as "data coins" with no number.
    if (a.size() != 2 || a[0] != "coins") return wantArgs(a, 99, "data coins N | data restart | data disk full|readonly|broken|ok", e);
    if (!parseInt(a[1], &coins, e)) return false;
    const int now = data()->getMoneyNum();
    // The balance is moved by the difference: from 300 to 500 adds 200, from 500 to 300 subtracts
    // 200, and an equal balance is left alone. Both tests use the value read beforehand, so at
    // most one of them acts.
    if (coins > now) data()->addMoney(coins - now);
    if (coins < now) data()->subMoney(now - coins);
    // Reads the balance back, so the command fails if the change did not take effect.
    return same("coins", data()->getMoneyNum(), a[1], e);
}

bool shopCommand(const Args& a, std::string* e) {
    if (!wantArgs(a, 1, "shop open", e)) return false;
    if (a[0] != "open") {
        *e = "unknown shop action '" + a[0] + "'";
        return false;
    }
    const char* failed = "the save-star shop could not be made";
    if (ScreenFlow::push(BuySavestarScene::create(), failed)) return true;
    *e = failed;
    return false;
}
}  // namespace

void StoreScriptCommands::registerAll() {
    // The expect names are two words long, so those handlers get just the values; data and shop
    // get their action word as a[0].
    ScriptRunner::registerCommand("expect coins", expectCoins);
    ScriptRunner::registerCommand("expect savestars", expectSavestars);
    ScriptRunner::registerCommand("expect itemlevel", expectItemLevel);
    ScriptRunner::registerCommand("expect guidenum", expectGuideNum);
    ScriptRunner::registerCommand("data", dataCommand);
    ScriptRunner::registerCommand("shop", shopCommand);
}
