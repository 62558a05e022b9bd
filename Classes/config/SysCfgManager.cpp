/*
 * Keeps named settings in a map filled from CSV text. loadConfigure() finds and reads the file,
 * then passes its text to loadFromText(), which stores one SysCfg for each new name. Lookups go
 * through getCfg(), which never adds an entry; only loading and setCfgValue() do.
 */
#include "config/SysCfgManager.h"

#include <cstring>
#include <vector>
#include "config/CsvParser.h"
#include "config/SysCfg.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {
const char* const kSysCfgFile = "conf/syscfg.csv";
}

SysCfgManager* SysCfgManager::ms_instance = nullptr;

SysCfgManager* SysCfgManager::create() {
    if (!ms_instance) ms_instance = new SysCfgManager();
    return ms_instance;
}

void SysCfgManager::destroyInstanceForTests() {
    delete ms_instance;
    ms_instance = nullptr;
}

int SysCfgManager::loadConfigure() {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(kSysCfgFile);
    std::string text;
    if (path.empty() || !FileUtils::getInstance()->getFileData(path, &text)) {
        logError("SysCfgManager: cannot read %s; every setting reads as off until switched", kSysCfgFile);
        return -1;
    }
    return loadFromText(text);
}

// Nothing clears cfgs_ first, so a second load adds new names and leaves the values of known ones
// as they are.
int SysCfgManager::loadFromText(const std::string& text) {
    // The parser owns its copy, as it would own a buffer handed over by a file read.
    char* buffer = nullptr;
    if (!text.empty()) {
        buffer = new char[text.size()];
        std::memcpy(buffer, text.data(), text.size());
    }
    CsvParser parser(buffer, static_cast<int32_t>(text.size()), true, 1);
    std::vector<std::string> fields;
    int rc = 0;
    int row = 1;   // the header
    int read = 0;
    // A result of 0 or below ends the loop; the messages after it depend on which of the two it
    // was.
    while ((read = parser.readLine(fields)) >= 1) {
        ++row;
        std::unique_ptr<SysCfg> cfg(SysCfg::load(fields));
        if (!cfg) {
            logError("SysCfgManager: line %d of %s has fewer than two columns; loading stops", row, kSysCfgFile);
            rc = -1;
            // Rows stored so far stay, and reportMissing() still runs before -1 is returned.
            break;
        }
        const std::string name = cfg->getName();
        // The first row of a name keeps its place; a later duplicate is dropped (and freed).
        if (cfgs_.count(name) == 0) cfgs_.emplace(name, std::move(cfg));
    }
    if (parser.getStatus() != 0)
        logError("SysCfgManager: %s holds no settings after its header line", kSysCfgFile);
    else if (read < 0 && rc == 0)
        logError("SysCfgManager: line %d of %s is not comma-separated text; loading stops", row + 1, kSysCfgFile);
    else if (read == 0 && !parser.isEnd())
        logError("SysCfgManager: line %d of %s has no line end and is ignored", row + 1, kSysCfgFile);
    reportMissing();
    return rc;
}

// The settings the game reads: a file without them plays without sound, so say so.
void SysCfgManager::reportMissing() const {
    for (const char* name : {kMusic, kBackMusic})
        if (!getCfg(name))
            logError("SysCfgManager: %s has no \"%s\" setting; it reads as off until switched", kSysCfgFile, name);
}

// The map keeps ownership. Adding other settings does not move the object, so the pointer stays
// good while its entry exists.
SysCfg* SysCfgManager::getCfg(const std::string& name) const {
    auto it = cfgs_.find(name);
    return it == cfgs_.end() ? nullptr : it->second.get();
}

bool SysCfgManager::isCfgOn(const std::string& name) const {
    const SysCfg* cfg = getCfg(name);
    if (!cfg) {
        log("SysCfgManager: setting \"%s\" is missing, it reads as off", name.c_str());
        return false;
    }
    // An exact comparison: "On" or "on " with a trailing blank reads as off.
    return cfg->getValue() == "on";
}

void SysCfgManager::setCfgValue(const std::string& name, const std::string& value) {
    if (SysCfg* cfg = getCfg(name)) {
        cfg->setValue(value);
        return;
    }
    // Two fields are the least load() accepts, so the result here is not null.
    std::unique_ptr<SysCfg> cfg(SysCfg::load({name, value}));
    cfgs_.emplace(name, std::move(cfg));
}
