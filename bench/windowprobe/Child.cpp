/*
 * Starts a command as a child process, reads the processor time it has used, and ends it. The
 * constructor forks; running() polls for the exit without blocking and notes it in _reaped, so the
 * pid is not waited for or signalled again once the system may have given it to another process.
 * The destructor goes through stop().
 */
#include "Child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace probe {

std::int64_t nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

std::int64_t ownCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

Child::Child(const std::vector<std::string>& command) {
    if (command.empty()) throw std::invalid_argument("no command to run");
    // These pointers borrow the strings of command, and execvp needs the null entry at the end.
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    _pid = fork();
    if (_pid < 0) throw std::runtime_error("cannot fork");
    if (_pid == 0) {
        execvp(argv[0], argv.data());
        std::perror(argv[0]);
        // Reached only when execvp failed. _exit skips the parent's exit handlers and buffered
        // output, which the fork copied.
        _exit(127);
    }
}

Child::~Child() { stop(); }

std::int64_t Child::cpuNs() const {
    // The process's own clock: every thread, a running one's time up to now
    // (its schedstat lags until the thread leaves the processor).
    clockid_t clock{};
    timespec ts{};
    if (clock_getcpuclockid(_pid, &clock) != 0 || clock_gettime(clock, &ts) != 0) return 0;
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

bool Child::running() {
    if (_reaped) return false;
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) == _pid) _reaped = true;
    return !_reaped;
}

void Child::stop() {
    if (_pid <= 0 || !running()) return;
    kill(_pid, SIGTERM);
    // Up to 100 naps of 50 ms, so about 5 s to close before SIGKILL.
    for (int i = 0; i < 100 && running(); ++i) usleep(50'000);
    if (running()) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _reaped = true;
    }
}

}  // namespace probe
