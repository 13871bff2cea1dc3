#pragma once
// A realistic bank text for the benchmarks: varied headings, one to three sentence questions,
// four choices, an explanation of about 200 characters, and a few non-ASCII characters.

#include <string>

namespace velmor::bench {

std::string syntheticBank(int questions);

}  // namespace velmor::bench
