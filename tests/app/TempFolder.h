#pragma once

#include "support/TempDir.h"

namespace shelltest {
using TempFolder = testsupport::TempDir;
}  // namespace shelltest
