/*
 * Plays a list of matches in forked child processes, so that a crash or a hang costs one match and
 * not the whole run. Each worker has two pipes: job numbers go down one per line, and a JSON
 * result line comes back for each. Run gives every worker one job at a time, polls the busy ones,
 * and hands out the next job when a result, a death or a timeout frees a worker. Jobs travel as
 * indices because the child inherits the job list through fork, and results are stored by index,
 * so the output keeps the order of the input.
 */
#include "SimWorkerPool.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

namespace ct {

namespace {

using Clock = std::chrono::steady_clock;

// A pid of -1 means no process is running in this slot, and an empty job means the worker is idle.
// Resetting the slot to a fresh Worker restores both and drops any half-read result.
struct Worker {
    pid_t pid = -1;
    int toWorker = -1, fromWorker = -1;
    std::string buffer;
    std::optional<size_t> job;
    Clock::time_point started;
};

// A pipe may accept only part of the text, so writing resumes where it stopped, and a signal
// interruption is retried. False means the other end can no longer be written to.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

/// The worker's side: job numbers come in a line each, results go out as a JSON line each.
[[noreturn]] void Serve(int in, int out, const std::vector<SimJob>& jobs, const SimWorkerPool::Play& play) {
    std::string buffer;
    char chunk[256];
    for (;;) {
        size_t eol;
        while ((eol = buffer.find('\n')) == std::string::npos) {
            ssize_t n = ::read(in, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            // End of input is the normal way to stop: the parent closes the pipe. _exit skips the
            // exit handlers and stdio buffers inherited from the parent.
            if (n <= 0) ::_exit(0);
            buffer.append(chunk, static_cast<size_t>(n));
        }
        const size_t index = std::stoul(buffer.substr(0, eol));
        buffer.erase(0, eol + 1);
        if (index >= jobs.size()) ::_exit(3);
        SimResult r = play(jobs[index]);
        if (!WriteAll(out, r.ToJson().dump() + "\n")) ::_exit(0);
    }
}

// Turns a waitpid status into the error text of the failed match.
std::string DescribeExit(int status) {
    if (WIFSIGNALED(status)) return "worker crashed (signal " + std::to_string(WTERMSIG(status)) + ", " + strsignal(WTERMSIG(status)) + ")";
    if (WIFEXITED(status)) return "worker exited with status " + std::to_string(WEXITSTATUS(status));
    return "worker stopped";
}

}  // namespace

SimWorkerPool::SimWorkerPool(int workers, double matchTimeoutSeconds, Play play)
    : _workers(workers), _timeout(matchTimeoutSeconds), _play(std::move(play)) {}

int SimWorkerPool::WorkersFor(size_t jobs) const {
    // Never more workers than jobs and never fewer than one: 8 workers for 3 jobs give 3, and a
    // setting of 0 gives 1.
    return static_cast<int>(std::max<size_t>(1, std::min(static_cast<size_t>(std::max(1, _workers)), jobs)));
}

std::vector<SimResult> SimWorkerPool::Run(const std::vector<SimJob>& jobs, const Progress& progress) {
    std::vector<std::optional<SimResult>> results(jobs.size());
    // A worker that dies while we write to it must not take this process with it.
    struct sigaction ignore{}, previous{};
    ignore.sa_handler = SIG_IGN;
    // With the signal ignored, writing to a dead worker fails with an error that WriteAll reports.
    // The previous action is kept to be restored in each child and at the end.
    sigaction(SIGPIPE, &ignore, &previous);

    std::vector<Worker> workers(static_cast<size_t>(WorkersFor(jobs.size())));
    size_t next = 0, done = 0, failed = 0;

    auto spawn = [&](Worker& w) -> bool {
        int down[2], up[2];
        if (::pipe(down) != 0) return false;
        if (::pipe(up) != 0) {
            ::close(down[0]);
            ::close(down[1]);
            return false;
        }
        // Text still buffered at the fork would exist in both processes and could be printed
        // twice.
        std::fflush(nullptr);
        pid_t pid = ::fork();
        if (pid < 0) {
            for (int fd : {down[0], down[1], up[0], up[1]}) ::close(fd);
            return false;
        }
        if (pid == 0) {
            ::close(down[1]);
            ::close(up[0]);
            // The child inherits the parent's pipe ends of the other workers. If it kept them
            // open, closing a pipe in the parent would not end that worker's input, and waiting
            // for it in retire could block.
            for (const Worker& other : workers)
                for (int fd : {other.toWorker, other.fromWorker})
                    if (fd >= 0) ::close(fd);
            sigaction(SIGPIPE, &previous, nullptr);
            Serve(down[0], up[1], jobs, _play);
        }
        ::close(down[0]);
        ::close(up[1]);
        w = Worker{};
        w.pid = pid;
        w.toWorker = down[1];
        w.fromWorker = up[0];
        return true;
    };
    // Every job passes through here exactly once, directly or through fail; the main loop ends
    // when done reaches the number of jobs.
    auto finish = [&](size_t job, SimResult r) {
        if (r.outcome == SimResult::Outcome::Failed) ++failed;
        results[job] = std::move(r);
        ++done;
        if (progress) progress(done, jobs.size(), failed);
    };
    auto fail = [&](size_t job, const std::string& why) {
        SimResult r;
        r.bot = jobs[job].bot;
        r.map = jobs[job].map;
        r.level = jobs[job].level;
        r.seed = jobs[job].seed;
        r.error = why;
        finish(job, std::move(r));
    };
    // The pipes are closed before waiting, because an idle worker exits only when its input ends.
    // A worker still busy with a match must be killed first, or the wait lasts until the match is
    // over.
    auto retire = [&](Worker& w) {
        if (w.toWorker >= 0) ::close(w.toWorker);
        if (w.fromWorker >= 0) ::close(w.fromWorker);
        int status = 0;
        if (w.pid > 0) ::waitpid(w.pid, &status, 0);
        w = Worker{};
        return status;
    };
    auto assign = [&](Worker& w) {
        if (next >= jobs.size()) return;
        // A living worker is reused and a new process is forked only for an empty slot. If that
        // fails, the job is recorded as failed and the slot stays empty.
        if (w.pid < 0 && !spawn(w)) {
            fail(next++, std::string("could not start a worker: ") + std::strerror(errno));
            return;
        }
        w.job = next++;
        w.started = Clock::now();
        if (!WriteAll(w.toWorker, std::to_string(*w.job) + "\n")) {
            // The job number is copied first because retire resets the slot.
            const size_t job = *w.job;
            fail(job, DescribeExit(retire(w)));
        }
    };

    for (Worker& w : workers) assign(w);
    while (done < jobs.size()) {
        std::vector<pollfd> fds;
        std::vector<Worker*> owners;
        for (Worker& w : workers)
            if (w.job) {
                fds.push_back({w.fromWorker, POLLIN, 0});
                owners.push_back(&w);
            }
        if (fds.empty()) {
            // Every idle worker failed to start its job; hand out the rest.
            for (Worker& w : workers) assign(w);
            continue;
        }
        ::poll(fds.data(), fds.size(), 100);
        for (size_t i = 0; i < fds.size(); ++i) {
            Worker& w = *owners[i];
            // A hangup is handled by reading too: a result left in the pipe is taken first, and a
            // later read of 0 bytes reveals the death.
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                char chunk[4096];
                ssize_t n = ::read(w.fromWorker, chunk, sizeof chunk);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    const size_t job = *w.job;
                    fail(job, DescribeExit(retire(w)));
                    assign(w);
                    continue;
                }
                w.buffer.append(chunk, static_cast<size_t>(n));
                size_t eol = w.buffer.find('\n');
                // A result longer than one 4096-byte chunk arrives in pieces; they collect in the
                // buffer until the newline comes.
                if (eol == std::string::npos) continue;
                SimResult r;
                nlohmann::json line = nlohmann::json::parse(w.buffer.substr(0, eol), nullptr, false);
                w.buffer.erase(0, eol + 1);
                const size_t job = *w.job;
                // The worker is marked idle before the result is judged, since it can take another
                // job even when its line was unreadable.
                w.job.reset();
                if (!line.is_discarded() && SimResult::FromJson(line, r))
                    finish(job, std::move(r));
                else
                    fail(job, "worker sent an unreadable result");
                assign(w);
            } else if (std::chrono::duration<double>(Clock::now() - w.started).count() > _timeout) {
                ::kill(w.pid, SIGKILL);
                const size_t job = *w.job;
                retire(w);
                char why[64];
                std::snprintf(why, sizeof why, "timed out after %.0f s", _timeout);
                fail(job, why);
                assign(w);
            }
        }
    }
    for (Worker& w : workers)
        if (w.pid > 0) retire(w);  // closing its pipe ends the worker
    sigaction(SIGPIPE, &previous, nullptr);

    std::vector<SimResult> out;
    out.reserve(results.size());
    // Each entry holds a value by now, since the loop above ends only after every job has finished
    // or failed.
    for (auto& r : results) out.push_back(std::move(*r));
    return out;
}

}  // namespace ct
