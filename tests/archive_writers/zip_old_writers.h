// Small writers of the older ZIP methods, for archives that tests and the
// demo tree need: every byte goes out as a literal, in the form each
// method's decoder reads.
#pragma once

#include <string>

namespace archive_test {

// Method 1: each byte as its own 9-bit code.
std::string ShrinkLiterals(const std::string& bytes);
// Methods 2 to 5: empty follower sets, each byte in 8 bits, the run mark
// 0x90 followed by 0.
std::string ReduceLiterals(const std::string& bytes);
// Method 6 without a literal tree: flat length and distance trees, each
// byte behind a 1 bit.
std::string ImplodeLiterals(const std::string& bytes);

}  // namespace archive_test
