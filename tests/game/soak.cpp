// A long run of random play (scripts/soak), not part of the test pass: the same
// stream and the same invariants as the game's random-play test, over many
// launches of the game on one save folder.
// Usage: game_soak [EVENTS] [SEED]
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "tests/game/Monkey.h"

namespace fs = std::filesystem;

// Plays random events one by one, checking the invariants after each and then adding it to the
// tally. The first problem ends the run with exit code 1, a bad event count gives 2, and a full
// run prints a summary and gives 0. The Monkey is replaced at each launch, while the save folder,
// the tally and the Seen record last the whole run, so later launches play on what earlier ones
// saved.
int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and so ends in the usage message.
    long long events = argc > 1 ? std::atoll(argv[1]) : 1000000;
    unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1u;
    if (events <= 0) {
        std::cerr << "usage: game_soak [EVENTS] [SEED]\n";
        return 2;
    }
    // A launch plays this many events unless the quit dialog ends it first.
    constexpr long long kLaunch = 5000;
    // The process id keeps two runs at once out of each other's saves.
    const fs::path dir = fs::temp_directory_path() / ("tarrowen-soak-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    monkey::openEveryLevel(dir);

    const auto started = std::chrono::steady_clock::now();
    monkey::Tally t;
    bool inLevel = false, optionsOpen = false;
    std::map<int, bool> panels;
    std::set<int> held;
    std::unique_ptr<monkey::Monkey> m;
    monkey::Seen seen;
    long long sinceLaunch = 0;
    double virtualMs = 0;
    for (long long i = 0; i < events; ++i) {
        // Without early exits, 12000 events make three launches, at events 0, 5000 and 10000.
        if (!m || m->fakes.device.exited || sinceLaunch == kLaunch) {
            // Game time is kept by the launch's own scheduler, so it is added up before that goes.
            if (m) virtualMs += m->rt.scheduler.now();
            // Ends the old game before the new one is built; assigning alone would have both alive
            // on one folder for a moment.
            m.reset();
            // The seed depends only on SEED and the launch's number, and the unsigned product may
            // wrap.
            m = std::make_unique<monkey::Monkey>(seed * 2654435761u + static_cast<unsigned>(t.runs), dir);
            m->backKeyOneIn = 10;
            m->weight = monkey::towardBuiltLevels;
            // Each launch heads for the next built level in turn.
            const auto& built = levels::built();
            m->preferLevel = built[static_cast<std::size_t>(t.runs) % built.size()].number;
            ++t.runs;
            sinceLaunch = 0;
            // These describe the launch that just ended and must not carry over into the new
            // game's first step.
            inLevel = optionsOpen = false;
            panels.clear();
            held.clear();
        }
        m->step();
        ++sinceLaunch;
        std::string problem = monkey::invariantProblem(*m, dir, seen);
        if (!problem.empty()) {
            std::cerr << "event " << i << " (launch " << t.runs << ", its event " << sinceLaunch << ", after "
                      << m->lastStep << "): " << problem << "\n";
            // Returns ahead of the removal below, so the save folder of a failed run stays on
            // disk.
            return 1;
        }
        monkey::tallyAfterStep(*m, t, inLevel, optionsOpen, panels, held);
        if ((i + 1) % 100000 == 0) std::cerr << (i + 1) << " events\n";
    }
    // Adds the last launch, which the loop did not; m is set because events is above 0.
    virtualMs += m->rt.scheduler.now();
    m.reset();
    fs::remove_all(dir);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "events " << t.events << ", launches " << t.runs << ", level visits " << t.levelVisits
              << ", levels entered";
    for (int l : t.levels) std::cout << " " << l;
    std::cout << ", events in a built level " << t.roomEvents << " (";
    for (const auto& [level, n] : t.eventsInLevel) std::cout << (level == t.eventsInLevel.begin()->first ? "" : ", ") << "level " << level << ": " << n;
    std::cout << "), options panel opened " << t.optionsOpened << ", close-up panels opened " << t.panelsOpened
              << ", items taken " << t.pickups << ", store writes " << t.storeWrites << ", screens seen " << t.screens.size() << ", game time "
              << static_cast<long long>(virtualMs / 3600000) << " h, wall time " << static_cast<long long>(secs)
              << " s, invariant failures 0\n";
    return 0;
}
