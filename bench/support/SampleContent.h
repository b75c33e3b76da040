#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/Assets.h"

namespace benchsupport {

// Points the content layer at the sample content, found as the game binary finds it (beside
// the program or in the source tree, from any working directory). False, with the reason on the
// benchmark's line, when there is none: nothing is measured on an empty world.
inline bool UseSampleContent(benchmark::State& state) {
    const std::string root = engine::Assets::FindContentRoot();
    if (root.empty()) {
        state.SkipWithError("no sample content found beside the benchmark or in the source tree");
        return false;
    }
    engine::Assets::SetContentRoot(root);
    return true;
}

}  // namespace benchsupport
