/// The libFuzzer program. Its first argument is a corpus folder, named for the target; see scripts/fuzz.
#include <algorithm>
#include <iostream>

#include "fuzz/Targets.h"
#include "support/TestFiles.h"

namespace {

const sonavo::FuzzTargetRec* Target;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    using namespace sonavo;
    const auto targets = FuzzTargets();
    const Path corpus = *count > 1 ? (*arguments)[1] : "";
    const auto named = std::ranges::find(targets, corpus.filename().native(), &FuzzTargetRec::Name);
    if (named == targets.end()) {
        for (const FuzzTargetRec& target : targets) std::cout << target.Name << '\n';
        std::exit(0);
    }
    Target = &*named;
    int number = 0;
    for (const Bytes& seed : Target->Seeds()) PutFile(corpus / ("seed" + std::to_string(++number)), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    sonavo::Feed(*Target, {data, size});
    return 0;
}
