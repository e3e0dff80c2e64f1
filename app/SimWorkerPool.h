#pragma once
#include <functional>
#include <string>
#include <vector>

#include "SimResult.h"

namespace ct {

/// One match for the simulator to play.
struct SimJob {
    std::string bot;
    std::string map;
    int level = 0;
    uint32_t seed = 0;
};

/// Plays jobs in worker processes forked from this one, a job at a time each. A worker that
/// crashes, exits or runs past the time limit of a match is replaced; its match is reported as
/// failed with the reason, and the run goes on.
class SimWorkerPool {
public:
    /// Runs in the worker: plays one job.
    using Play = std::function<SimResult(const SimJob&)>;
    /// Runs in this process after each result: done, total, failed so far.
    using Progress = std::function<void(size_t, size_t, size_t)>;

    SimWorkerPool(int workers, double matchTimeoutSeconds, Play play);
    /// How many workers a run of `jobs` matches starts: never more than it has matches.
    int WorkersFor(size_t jobs) const;
    /// The results in job order.
    std::vector<SimResult> Run(const std::vector<SimJob>& jobs, const Progress& progress);

private:
    int _workers;
    double _timeout;
    Play _play;
};

}  // namespace ct
