#pragma once

namespace validate {

// Registers every component type and configuration type that content files may name, so that
// the validator reads them as the game does.
void RegisterContentTypes();

}  // namespace validate
