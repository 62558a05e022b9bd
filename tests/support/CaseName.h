#pragma once
// Readable names for the cases of a parameterised test, the same in every build: the
// words a case is named by, with anything but letters and digits turned into '_'.
//
//   INSTANTIATE_TEST_SUITE_P(Heights, AppShellFolder, ::testing::Values(...),
//                            testsupport::namedBy([](const FolderCase& c) {
//                                return "height " + testsupport::num(c.frameHeight); }));
#include <string>

namespace testsupport {

std::string caseName(const std::string& words);
// A number as words: 0.25 -> "0.25", -4 -> "minus 4" (caseName turns '.' into '_').
std::string num(double value);

template <class Describe>
auto namedBy(Describe describe) {
    return [describe](const auto& info) { return caseName(describe(info.param)); };
}

}  // namespace testsupport
