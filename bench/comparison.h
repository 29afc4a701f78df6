// Times are judged only as ratios within one run, so that the targets hold on any machine.
//
// To add some, put a file in this folder with a `const Comparisons` at namespace scope.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <initializer_list>
#include <string>

struct Comparison {
    using Body = std::function<void(benchmark::State&)>;

    std::string operation;
    std::string peerName;  // another library, or the engine itself on an easier case
    double atLeast;        // the peer's time divided by ours
    Body ours;
    Body peer;     // none: ours is set against the time of one frame
    Body peerToo;  // when given, its time adds to the peer's, for a peer made of two scenes
};

struct Comparisons {
    Comparisons(std::initializer_list<Comparison> rows);
};
