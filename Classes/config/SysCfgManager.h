#pragma once
// The system settings from "conf/syscfg.csv", loaded once at start-up and looked up by name.
// Readers should prefer isCfgOn(): a missing setting then reads as off with a log line
// instead of being dereferenced.
#include <map>
#include <memory>
#include <string>

class SysCfg;

class SysCfgManager {
public:
    static constexpr const char* kMusic = "music";           // sound effects
    static constexpr const char* kBackMusic = "backMusic";   // background music

    static SysCfgManager* create();   // the singleton, created empty on first call
    static void destroyInstanceForTests();

    // 0 on success, -1 when the file cannot be read or a row has fewer than two columns;
    // the rows read before the failure stay loaded. Every unusable file (missing, only a
    // header, garbage, a setting the game reads missing) gets an error line naming it.
    int loadConfigure();
    // Loads settings from CSV text already in memory (same rules as the file).
    int loadFromText(const std::string& text);

    SysCfg* getCfg(const std::string& name) const;   // nullptr when unknown
    // True only when the setting exists and its value is exactly "on".
    bool isCfgOn(const std::string& name) const;
    // Sets the value in memory, adding the setting when it was missing.
    void setCfgValue(const std::string& name, const std::string& value);
    size_t getCfgCount() const { return cfgs_.size(); }

private:
    SysCfgManager() = default;
    void reportMissing() const;
    static SysCfgManager* ms_instance;
    std::map<std::string, std::unique_ptr<SysCfg>> cfgs_;
};
