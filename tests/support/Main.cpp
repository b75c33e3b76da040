#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through LogCapture; keep stderr for failures only.
    engine::Log::SetStderr(false);
    return RUN_ALL_TESTS();
}
