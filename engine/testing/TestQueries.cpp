#include "engine/testing/TestQueries.h"
#include <map>

namespace engine {
namespace {
std::map<std::string, TestQueries::Answer>& queries() {
    static std::map<std::string, TestQueries::Answer> all;
    return all;
}
}  // namespace

void TestQueries::add(const std::string& name, Answer answer) { queries()[name] = std::move(answer); }

void TestQueries::clear() { queries().clear(); }

std::string TestQueries::answer(const std::string& name) {
    auto it = queries().find(name);
    return it == queries().end() ? std::string() : it->second();
}

}  // namespace engine
