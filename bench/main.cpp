/*
 * Runs the registered figures and prints a table row for each. The figure functions leave their
 * values as counters named figure, baseline and limit, with the unit as the label, and the
 * reporter reads them back by those names.
 */
#include "driver/deck.h"

#include <QApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {

class TableReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override {
        std::printf("%-28s %9s %9s %7s %9s\n", "", "figure", "baseline", "times", "limit");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::printf("%-28s %s\n", run.run_name.function_name.c_str(),
                            ("FAILED, " + run.error_message).c_str());
                std::fflush(stdout);
                continue;
            }
            // at() throws on a missing counter, so a figure that has not failed must set all
            // three.
            const double figure = run.counters.at("figure");
            const double baseline = run.counters.at("baseline");
            const double limit = run.counters.at("limit");
            std::printf("%-28s %9.2f %9.2f %7.1f %9.2f  %-6s %s\n",
                        run.run_name.function_name.c_str(), figure, baseline, figure / baseline,
                        limit, figure <= limit ? "met" : "MISSED", run.report_label.c_str());
            std::fflush(stdout);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    a320::prepareOffscreen();
    QStandardPaths::setTestModeEnabled(true);
    // Takes the benchmark flags out of argv before QApplication reads the rest.
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
}
