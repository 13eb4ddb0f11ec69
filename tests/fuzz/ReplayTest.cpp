#include <gtest/gtest.h>

#include "base/Files.h"
#include "fuzz/Targets.h"

namespace sonavo {
namespace {

/// In bytes. The fuzzer's inputs grow from the seeds, of some kilobytes, and keep near their size.
constexpr std::uintmax_t largestFoundInput = 16 << 20;

// A seed that is refused would leave its fuzzer knocking at the reader's first check.
TEST(Fuzzing, EverySeedIsReadWithoutAStop) {
    for (const FuzzTargetRec& target : FuzzTargets()) {
        for (const Bytes& seed : target.Seeds()) EXPECT_TRUE(Feed(target, seed)) << target.Name;
    }
}

// Each file in found/ once crashed or hung the target that its name begins with.
TEST(Fuzzing, InputsThatFoundAFaultAreHarmlessNow) {
    for (const FuzzTargetRec& target : FuzzTargets()) {
        for (const auto& file : std::filesystem::directory_iterator(FOUND_INPUTS)) {
            if (!file.path().filename().native().starts_with(target.Name)) continue;
            EXPECT_NO_THROW(Feed(target, *ReadFile(file, largestFoundInput))) << file;
        }
    }
}

}  // namespace
}  // namespace sonavo
