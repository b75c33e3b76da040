#pragma once

#include <string>

namespace engine {

// Who the application is, as its settings say.
struct ApplicationInfo {
    // The store identifier, e.g. "com.example.game".
    std::string identifier;
    std::string version;
    std::string productName;
    std::string platform = "Linux";
};

}  // namespace engine
