/*
 * Looks up the topics named on the command line, then measures them in the order given, or all by
 * name if none is given. Exceptions end the run with a message and a failing exit code.
 */
#include <algorithm>
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "bench/bench.h"
#include "platform/host/heap.h"

// bench [TOPIC...]: prints the figures of the named topics, or of all.
int main(int argc, char** argv) try {
    const std::vector<const Topic*> all = Topic::All();
    std::vector<const Topic*> chosen;
    for (const std::string_view name : std::vector(argv + 1, argv + argc)) {
        const auto found = std::ranges::find(all, name, &Topic::name);
        // Names are all resolved before the first measurement, so a misspelt one fails at once.
        if (found == all.end()) {
            fmt::print(stderr, "usage: bench");
            for (const Topic* topic : all) fmt::print(stderr, " [{}]", topic->name);
            fmt::print(stderr, "\n");
            return EXIT_FAILURE;
        }
        // A topic named twice is measured twice.
        chosen.push_back(*found);
    }
    Heap::KeepFreedMemory();  // as the game does
    for (const Topic* topic : chosen.empty() ? all : chosen) topic->measure();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
}
