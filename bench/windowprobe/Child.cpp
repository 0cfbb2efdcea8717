#include "Child.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace probe {

namespace {

// The first field of a schedstat file: time on a processor, in nanoseconds.
std::int64_t schedstatNs(const std::string& path) {
    std::ifstream in(path);
    long long ns = 0;
    in >> ns;
    return ns;
}

}  // namespace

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
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    _pid = fork();
    if (_pid < 0) throw std::runtime_error("cannot fork");
    if (_pid == 0) {
        execvp(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
}

Child::~Child() { stop(); }

std::int64_t Child::cpuNs() const {
    // Threads that ended are in the process's own figure no more: the
    // measured spans are short and the program's threads live as long as it.
    const std::string tasks = "/proc/" + std::to_string(_pid) + "/task";
    std::int64_t sum = 0;
    if (DIR* d = opendir(tasks.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') sum += schedstatNs(tasks + "/" + e->d_name + "/schedstat");
        closedir(d);
    }
    return sum;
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
    for (int i = 0; i < 100 && running(); ++i) usleep(50'000);
    if (running()) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _reaped = true;
    }
}

}  // namespace probe
