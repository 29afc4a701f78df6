// The engine's version, which is a date. Content names the version it was written for.
#pragma once

#include <compare>

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    friend constexpr auto operator<=>(const Date&, const Date&) = default;
};

constexpr Date kEngineVersion{2002, 4, 14};
