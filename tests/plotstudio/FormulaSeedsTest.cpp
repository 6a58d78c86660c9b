#include "FormulaDifference.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Each seed of the differential fuzz target: the formula's steps and the
// text evaluator agree at its x, in the number or in the failure's message.
TEST(FormulaSeeds, TheStepsAndTheTextEvaluatorAgree)
{
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TORVELL_FORMULA_SEEDS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream input;
        input << file.rdbuf();
        EXPECT_EQ(formula_difference::Difference(input.str()), "") << entry.path();
        ++seeds;
    }
    EXPECT_GT(seeds, 0) << "no seeds in " << TORVELL_FORMULA_SEEDS;
}

}
