// Runs the benchmarks, then prints each group's ratios against the
// module's own entry: how many times longer the other ways take; and the
// paired measurements ("paired/..."), each a median of ratios of two times
// taken in turn, against their goals.
//
//   tnlang_benchmarks [--tnlang_markdown=FILE] [benchmark flags]
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Keeps every run's time per iteration, by group and contender ("group/who").
class RatioCollector : public benchmark::ConsoleReporter {
public:
    // Sorts finished runs into two stores that table() and goals() read later: paired measurements
    // go to paired_, and other runs to results_ under their group. Calls accumulate, so both
    // tables are complete only after the last benchmark has reported.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The base class still prints the usual console lines; without this call only the closing
        // tables would appear.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A run that ended in SkipWithError has no usable time, so it enters neither table.
            if (run.error_occurred)
                continue;
            const std::string name = task_name(run);
            // The first slash splits the name: "paired/formatting, catalogue texts" gives group
            // "paired" and the rest as the task. Without a slash, the whole name serves as both
            // group and contender.
            const std::size_t slash = name.find('/');
            const std::string group = name.substr(0, slash);
            const std::string who = slash == std::string::npos ? name : name.substr(slash + 1);
            if (group == "paired") {
                // The paired benchmarks set one of these two ratio counters, and a missing counter
                // reads as 0, so the sum is whichever was set.
                paired_.push_back({who, counter(run, "tnlang/swprintf") + counter(run, "tnlang/peer"), counter(run, "goal"),
                                   counter(run, "pairs")});
                continue;
            }
            // Must come before the emplace_back below: an empty list marks a group seen for the
            // first time, which is how each group enters order_ once.
            if (results_[group].empty())
                order_.push_back(group);
            results_[group].emplace_back(who, run.GetAdjustedRealTime());
        }
    }

    // A Markdown table: the module's entry first in each group.
    std::string table() const
    {
        std::ostringstream out;
        out << "| Task | Contender | Time per run | Ratio to tnlang |\n|---|---|---:|---:|\n";
        for (const std::string& group : order_) {
            const auto& rows = results_.at(group);
            // Stays 0 when no contender's name begins with "tnlang"; the ratio cell is then left
            // blank instead of dividing by zero. With 50 ns for tnlang and 200 ns for a peer, the
            // peer's ratio is 4.00.
            double ours = 0;
            for (const auto& [who, time] : rows)
                if (who.rfind("tnlang", 0) == 0)
                    ours = time;
            for (const auto& [who, time] : rows) {
                char line[64];
                std::snprintf(line, sizeof line, "%.3g %s", time, unit());
                out << "| " << group << " | " << who << " | " << line << " | ";
                if (ours > 0) {
                    std::snprintf(line, sizeof line, "%.2f", time / ours);
                    out << line;
                }
                out << " |\n";
            }
        }
        return out.str();
    }

    // Each paired measurement against its goal.
    std::string goals() const
    {
        std::ostringstream out;
        if (paired_.empty())
            return out.str();
        out << "| Task | tnlang time / peer time (median of pairs) | Goal | Pairs |\n|---|---:|---:|---:|\n";
        for (const Paired& p : paired_) {
            char line[128];
            // A goal of 0 means that none was set. Both layouts carry their own inner column bars,
            // so the row still has the header's four columns.
            if (p.goal > 0)
                std::snprintf(line, sizeof line, "%.3f | at most %.2f: %s | %.0f", p.ratio, p.goal,
                              p.ratio <= p.goal ? "met" : "NOT met", p.pairs);
            else
                std::snprintf(line, sizeof line, "%.3f | none | %.0f", p.ratio, p.pairs);
            out << "| " << p.task << " | " << line << " |\n";
        }
        return out.str();
    }

private:
    struct Paired {
        std::string task;
        double ratio;
        double goal;
        double pairs;
    };

    // The benchmark's name without the run options that the benchmark
    // library appends to it ("/min_time:0.200", "/manual_time").
    static std::string task_name(const Run& run)
    {
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += "/" + run.run_name.args;
        if (run.run_type == Run::RT_Aggregate)
            name += "_" + run.aggregate_name;
        return name;
    }

    static double counter(const Run& run, const char* name)
    {
        const auto found = run.counters.find(name);
        return found == run.counters.end() ? 0 : found->second.value;
    }

    // Must agree with the default time unit that main sets, since the times are stored as plain
    // numbers.
    static const char* unit() { return "ns"; }
    std::vector<Paired> paired_;
    // Groups in the order they first ran; the map below would give them alphabetically.
    std::vector<std::string> order_;
    std::map<std::string, std::vector<std::pair<std::string, double>>> results_;
};

} // namespace

int main(int argc, char** argv)
{
    // mbstowcs, the peer's way to wide text, needs a UTF-8 locale.
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) {
        std::fprintf(stderr, "tnlang_benchmarks: the C.UTF-8 locale is not available\n");
        return 1;
    }
    std::string markdown;
    std::vector<char*> args;
    // The markdown option is taken out here because the library would report it as unrecognised.
    // The program name stays as the first element, and a repeated option overrides the earlier
    // one.
    for (int i = 0; i < argc; ++i) {
        const char* prefix = "--tnlang_markdown=";
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0)
            markdown = argv[i] + std::strlen(prefix);
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    // Removes the flags the library knows and lowers count, so whatever remains after the program
    // name is an error.
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    RatioCollector reporter;
    benchmark::SetDefaultTimeUnit(benchmark::kNanosecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const std::string goals = reporter.goals();
    const std::string table = reporter.table() + (goals.empty() ? "" : "\n" + goals);
    std::cout << "\nRatios (time of each contender / time of tnlang; above 1 means tnlang is faster):\n\n"
              << table;
    if (!markdown.empty()) {
        std::ofstream file(markdown);
        file << table;
        // A failed open also leaves the stream in a failed state, so this test catches a path that
        // cannot be opened.
        if (!file) {
            std::fprintf(stderr, "tnlang_benchmarks: cannot write %s\n", markdown.c_str());
            return 1;
        }
    }
    return 0;
}
