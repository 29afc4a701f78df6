/*
 * Parses names of blend modes with both factors preset to 7, so a 7 afterwards means the factor
 * was left alone. Case is ignored, and a name must match as a whole: "adder" is invalid.
 */
#include "lib/gfx/blend.h"

#include <gtest/gtest.h>

TEST(Blend, OnlyAdd1SetsTheFactors) {
    const struct {
        const char* name;
        TransKind kind;
        int destination;
    } kCases[] = {
        {"ADD1", TransKind::AddAlpha, 128}, {"addalpha", TransKind::AddAlpha, 7},
        {"Add", TransKind::Add, 7},         {"", TransKind::Default, 7},
        {"adder", TransKind::Invalid, 7},
    };
    for (const auto& each : kCases) {
        int source = 7;
        int destination = 7;
        EXPECT_EQ(GfxParseTrans(each.name, source, destination), each.kind) << each.name;
        EXPECT_EQ(destination, each.destination) << each.name;
    }
}
