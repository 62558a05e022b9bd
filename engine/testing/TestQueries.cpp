/*
 * Keeps one table of named answer functions for the whole process and picks one by a question's
 * first word.
 */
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

std::string TestQueries::answer(const std::string& question) {
    // "artFor 1170 2532" asks "artFor" with "1170 2532"; without a space the whole question is the
    // name.
    const size_t space = question.find(' ');
    auto it = queries().find(question.substr(0, space));
    if (it == queries().end()) return std::string();
    return it->second(space == std::string::npos ? std::string() : question.substr(space + 1));
}

}  // namespace engine
