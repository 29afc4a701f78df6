// Runs the comparisons, prints their table, and fails when a ratio misses its target.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "bench/comparison.h"
#include "lib/base/format.h"

namespace {

// Gathers the rows of all Comparisons objects, runs them through Google Benchmark and judges the
// ratios. The objects fill one shared list as they are constructed, and main then registers up to
// three benchmarks for each row. BestTimes stores the results by benchmark name, and PrintTable
// finds them through the same name functions. The exit status is 0 for success, 1 for a missed
// target or an error, and 2 for an unknown argument.
constexpr double kFrameMicroseconds = 1e6 / 60;

std::vector<Comparison>& AllComparisons() {
    // Made on first use, because Comparisons objects in other files may be constructed before this
    // file's own variables.
    static std::vector<Comparison> all;
    return all;
}

std::string OurName(const Comparison& row) { return row.operation + "/ours"; }
std::string PeerName(const Comparison& row) { return row.operation + "/peer"; }
std::string SecondPeerName(const Comparison& row) { return row.operation + "/peer too"; }

// Keeps each benchmark's shortest CPU time: other work on the machine only ever adds to it.
struct BestTimes : benchmark::BenchmarkReporter {
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) errors.insert(run.benchmark_name() + ": " + run.error_message);
            // Aggregates such as the mean of repeated runs are passed over, so single runs alone
            // compete for the minimum.
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double time = run.GetAdjustedCPUTime();
            // Inserts the first time or finds the earlier one: repeats of 12, 10 and 11 leave 10.
            double& best = microseconds.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
        }
    }

    std::map<std::string, double> microseconds;
    std::set<std::string> errors;
};

// False when a target is missed. Comparisons that a filter left out are passed over.
bool PrintTable(const std::map<std::string, double>& times) {
    bool allMet = true;
    std::printf("%-24s %10s %10s %7s %7s  %s\n", "operation", "ours (us)", "peer (us)", "ratio",
                "target", "peer");
    for (const Comparison& row : AllComparisons()) {
        const auto ours = times.find(OurName(row));
        const auto peer = times.find(PeerName(row));
        const auto peerToo = times.find(SecondPeerName(row));
        if (ours == times.end() || (row.peer && peer == times.end()) ||
            (row.peerToo && peerToo == times.end())) {
            continue;
        }
        // A row without a peer is set against a frame of 16,667 us, so a target of 50 allows ours
        // 333 us.
        double peerTime = row.peer ? peer->second : kFrameMicroseconds;
        if (row.peerToo) peerTime += peerToo->second;
        const double ratio = peerTime / ours->second;
        const bool met = ratio >= row.atLeast;
        // Without a peer the share of the frame is shown: a ratio of 50 prints as 2.00%.
        const std::string peerName =
            row.peer ? row.peerName : Format("%.2f%% of %s", 100 / ratio, row.peerName);
        std::printf("%-24s %10.2f %10.2f %6.2fx %6.2fx  %s%s\n", row.operation.c_str(),
                    ours->second, peerTime, ratio, row.atLeast, peerName.c_str(),
                    met ? "" : "  MISSED");
        allMet = allMet && met;
    }
    return allMet;
}

}  // namespace

Comparisons::Comparisons(std::initializer_list<Comparison> rows) {
    AllComparisons().insert(AllComparisons().end(), rows);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    for (const Comparison& row : AllComparisons()) {
        // The unit matters: reported times come in it, and both the table and the frame time count
        // microseconds.
        benchmark::RegisterBenchmark(OurName(row).c_str(), row.ours)->Unit(benchmark::kMicrosecond);
        if (!row.peer) continue;
        benchmark::RegisterBenchmark(PeerName(row).c_str(), row.peer)
            ->Unit(benchmark::kMicrosecond);
        if (!row.peerToo) continue;
        benchmark::RegisterBenchmark(SecondPeerName(row).c_str(), row.peerToo)
            ->Unit(benchmark::kMicrosecond);
    }
    BestTimes best;
    benchmark::RunSpecifiedBenchmarks(&best);
    for (const std::string& error : best.errors) std::printf("FAILED %s\n", error.c_str());
    // PrintTable stands first so that the table appears even when there were errors.
    return PrintTable(best.microseconds) && best.errors.empty() ? 0 : 1;
}
