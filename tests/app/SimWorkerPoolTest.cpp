#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "SimWorkerPool.h"

namespace ct {
namespace {

std::vector<SimJob> Jobs(int n) {
    std::vector<SimJob> jobs;
    for (int i = 1; i <= n; ++i) jobs.push_back({"smart", "Zelphy", 1, static_cast<uint32_t>(i)});
    return jobs;
}

/// A stand-in match: seed 3 crashes its worker, seed 5 hangs, the others win with hp = seed.
SimResult Play(const SimJob& job) {
    if (job.seed == 3) std::abort();
    if (job.seed == 5)
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    SimResult r;
    r.bot = job.bot;
    r.map = job.map;
    r.level = job.level;
    r.seed = job.seed;
    r.outcome = SimResult::Outcome::Passed;
    r.hp = static_cast<int>(job.seed);
    r.round = 10;
    return r;
}

// A crashed and a hung worker each cost only their own match: it is reported with its seed and
// reason, a new worker takes over and every other match comes back, in job order.
TEST(SimWorkerPoolTest, CrashesAndHangsAreReportedAndTheRunGoesOn) {
    SimWorkerPool pool(2, 0.5, &Play);
    size_t lastDone = 0, lastFailed = 0;
    const std::vector<SimResult> results = pool.Run(Jobs(7), [&](size_t done, size_t total, size_t failed) {
        EXPECT_EQ(done, lastDone + 1);
        EXPECT_EQ(total, 7u);
        lastDone = done;
        lastFailed = failed;
    });
    ASSERT_EQ(results.size(), 7u);
    EXPECT_EQ(lastDone, 7u);
    EXPECT_EQ(lastFailed, 2u);
    for (size_t i = 0; i < results.size(); ++i) {
        const SimResult& r = results[i];
        EXPECT_EQ(r.seed, i + 1);
        if (r.seed == 3) {
            EXPECT_EQ(r.outcome, SimResult::Outcome::Failed);
            EXPECT_NE(r.error.find("crashed"), std::string::npos) << r.error;
        } else if (r.seed == 5) {
            EXPECT_EQ(r.outcome, SimResult::Outcome::Failed);
            EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
        } else {
            EXPECT_EQ(r.outcome, SimResult::Outcome::Passed);
            EXPECT_EQ(r.hp, static_cast<int>(r.seed));
        }
    }
}

TEST(SimWorkerPoolTest, MoreWorkersThanJobsAndNoJobsAtAll) {
    SimWorkerPool pool(8, 30, &Play);
    EXPECT_EQ(pool.Run(Jobs(2), nullptr).size(), 2u);
    EXPECT_TRUE(pool.Run({}, nullptr).empty());
}

}  // namespace
}  // namespace ct
