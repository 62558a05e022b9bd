#pragma once
// Named questions a test harness outside the process may ask the running game ("state",
// "artFor 1170 2532 1170 2532"), each answered with text (JSON by convention); what follows
// the name after a space is the question's arguments. Only a launch for tests installs them; the
// browser's page reaches them through its platform layer.
#include <functional>
#include <string>

namespace engine {

class TestQueries {
public:
    using Answer = std::function<std::string(const std::string& arguments)>;
    static void add(const std::string& name, Answer answer);
    static void clear();
    static std::string answer(const std::string& question);   // "" for a name not added
};

}  // namespace engine
