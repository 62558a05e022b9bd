/*
 * Makes a setting from the first two fields of a row; its value can later be replaced.
 */
#include "config/SysCfg.h"

SysCfg::SysCfg(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}

SysCfg* SysCfg::load(const std::vector<std::string>& fields) {
    if (fields.size() < 2) return nullptr;
    return new SysCfg(fields[0], fields[1]);
}

bool SysCfg::setValue(const std::string& value) {
    value_ = value;
    return true;
}
