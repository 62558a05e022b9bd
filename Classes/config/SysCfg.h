#pragma once
// One named system setting, kept as text ("music" -> "on").
#include <string>
#include <vector>

class SysCfg {
public:
    // A new setting from a CSV row (name, value, ignored columns), or nullptr when the
    // row has fewer than two columns. The caller owns the result.
    static SysCfg* load(const std::vector<std::string>& fields);

    const std::string& getName() const { return name_; }
    const std::string& getValue() const { return value_; }
    bool setValue(const std::string& value);   // memory only: settings are never written back

private:
    SysCfg(std::string name, std::string value);
    std::string name_;
    std::string value_;
};
