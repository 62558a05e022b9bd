#pragma once
// Named questions a test harness outside the process may ask the running game ("state"),
// each answered with text (JSON by convention). Only a launch for tests installs them; the
// browser's page reaches them through its platform layer.
#include <functional>
#include <string>

namespace engine {

class TestQueries {
public:
    using Answer = std::function<std::string()>;
    static void add(const std::string& name, Answer answer);
    static void clear();
    static std::string answer(const std::string& name);   // "" for a name not added
};

}  // namespace engine
