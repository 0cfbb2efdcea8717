#pragma once
// The program measured: started with its own arguments, its processor time
// read from the kernel's clock of the process (nanoseconds, every thread),
// stopped as a player closes it.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace probe {

// Nanoseconds of a monotonic clock.
std::int64_t nowNs();

// Processor time the calling thread has used, in nanoseconds.
std::int64_t ownCpuNs();

class Child {
public:
    explicit Child(const std::vector<std::string>& command);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return _pid; }
    // Nanoseconds on a processor, summed over the threads it has now.
    std::int64_t cpuNs() const;
    bool running();
    // SIGTERM (SDL makes it a quit), then SIGKILL after a few seconds.
    void stop();

private:
    pid_t _pid = -1;
    bool _reaped = false;
};

}  // namespace probe
