#include "guiapp.h"

namespace {
// Registered before main runs; gtest owns it.
const auto *const environment = ::testing::AddGlobalTestEnvironment(new GuiApp);
} // namespace
