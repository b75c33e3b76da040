#pragma once

// The character fixture's scene with a dock on the play screen, and what the dock was given.

#include <string>

#include "characters/human/HumanFixture.h"
#include "world/RecordingDock.h"

namespace itemtest {

class DockTest : public humantest::HumanTest {
public:
    game::RecordingDock* dock = nullptr;
    void Build() override {
        HumanTest::Build();
        dock = &AddDock();
    }
    // Whether the dock was asked to take the object of that name.
    bool Docked(const std::string& name) const {
        for (const std::string& c : dock->calls)
            if (c.find("(" + name + ")") != std::string::npos) return true;
        return false;
    }
};

}  // namespace itemtest
