#pragma once

#include "driver/deck.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

/// Registers a function that measures one row of the table.
#define FIGURE(function) BENCHMARK(function)->Iterations(1)

namespace a320 {

/// A figure whose goal is a multiple of its baseline.
inline void reportRatio(benchmark::State& state, const char* unit, double figure, double baseline,
                        double mostTimes) {
    state.counters = {{"figure", figure}, {"baseline", baseline}, {"limit", baseline * mostTimes}};
    state.SetLabel(unit);
}

/// A figure with a fixed goal, beside the cost of the least such work.
inline void reportLimit(benchmark::State& state, const std::string& unit, double figure,
                        double baseline, double limit) {
    state.counters = {{"figure", figure}, {"baseline", baseline}, {"limit", limit}};
    state.SetLabel(unit);
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// The median of several runs.
template <typename Measure>
double typical(int runs, Measure measure) {
    std::vector<double> values(runs);
    std::ranges::generate(values, measure);
    return median(values);
}

/// Types the account into the login form of the mobile setting, leaving the pointer on Log in.
inline void fillInLogin(Deck& deck, const QString& email, const QString& password) {
    deck.wait(0.5);
    deck.click("root/emailTxt");
    deck.type(email);
    deck.click("root/pwdTxt");
    deck.type(password);
    deck.move("root/login_Btn");
}

} // namespace a320
