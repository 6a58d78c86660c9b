// The formula's steps against the text evaluator: any input on which they
// differ, in the number or in the failure's message, is a fault.
#include "FormulaDifference.h"
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string difference =
        formula_difference::Difference(std::string(reinterpret_cast<const char*>(data), size));
    if (!difference.empty()) {
        std::fprintf(stderr, "%s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
