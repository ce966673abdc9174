#include "drive/monkey.h"

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/wallet_check.h"

namespace {

/// Adds an invariant for as long as it lives.
class Watching {
public:
    Watching(Repertoire& repertoire, std::function<void()> check) : invariants(repertoire.invariants) {
        invariants.push_back(std::move(check));
    }
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;
    ~Watching() { invariants.pop_back(); }

private:
    std::vector<std::function<void()>>& invariants;
};

void RunMonkey(Driver& driver, ScriptLine& line) {
    const int count = line.Count();
    const bool wasOnline = Device::Reachability() != NetworkReachability::NotReachable;
    const Watching wallet(driver.repertoire, WalletCheck());
    Monkey monkey(driver);
    for (int action = 1; action <= count; ++action) {
        try {
            monkey.Act();
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("{}\nwith --seed {}, at action {}, after:\n{}", error.what(),
                                         driver.FirstSeed(), action, monkey.Trail()));
        }
    }
    driver.Run(wasOnline ? "online on" : "online off");
}

}  // namespace

void AddMonkey(Repertoire& repertoire) {
    repertoire.commands["monkey"] = {"COUNT", RunMonkey};
}
