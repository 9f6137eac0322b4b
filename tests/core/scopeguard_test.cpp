/*
 * FlagGuard sets a bool for its own lifetime and puts the earlier value back both when its scope
 * ends normally and when an exception unwinds it.
 */
#include "core/scopeguard.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(FlagGuard, RestoresFlagWhenScopeEndsOrThrows)
{
    bool deleting = false;
    {
        FlagGuard guard(deleting, true);
        EXPECT_TRUE(deleting);
    }
    EXPECT_FALSE(deleting);
    try {
        FlagGuard guard(deleting, true);
        throw std::runtime_error("build failed");
    } catch (const std::runtime_error &) { }
    EXPECT_FALSE(deleting);
}
