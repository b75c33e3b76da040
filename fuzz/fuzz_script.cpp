// Scripted touches from any bytes: the text is parsed as the game binary's --script file is, and
// every event it gave is handed out in time order.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ScriptedInput script;
    script.Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    std::vector<engine::PointerEvent> out;
    script.Collect(0.5, out);
    script.Collect(1e300, out);
    return 0;
}
