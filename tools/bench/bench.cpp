/*
 * Prints figures, picks percentiles and keeps the linked list of topics, which each Topic joins as
 * it is constructed.
 */
#include "bench/bench.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <fmt/format.h>

void Report(std::string_view name, double value) {
    fmt::print("{}: {}\n", name, std::round(value * 1000) / 1000);
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    // Rounds the rank up: the median of 200 samples is at index 100. There must be at least one
    // sample.
    return samples.at(static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size() - 1))));
}

Topic::Topic(std::string_view name, void (*measure)())
    : name(name), measure(measure), previous(std::exchange(newest, this)) {}

// Sorted because the order of construction across files is not fixed.
std::vector<const Topic*> Topic::All() {
    std::vector<const Topic*> topics;
    for (const Topic* topic = newest; topic; topic = topic->previous) topics.push_back(topic);
    std::ranges::sort(topics, {}, &Topic::name);
    return topics;
}
