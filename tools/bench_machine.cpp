/*
 * Reads the kernel's /proc files to describe the machine a benchmark ran on: the first processor
 * model with the thread count, and the three load averages.
 */
#include "tools/bench_machine.h"

#include <fstream>
#include <thread>

namespace bench {

std::string machine() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string model = "an unknown processor";
    for (std::string line; std::getline(cpuinfo, line);) {
        if (line.starts_with("model name")) {
            // Skips the colon and the space after it, so "model name : X" gives "X".
            model = line.substr(line.find(':') + 2);
            break;
        }
    }
    return model + ", " + std::to_string(std::thread::hardware_concurrency()) + " cores";
}

std::string load_average() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five, fifteen;
    // If the file cannot be read, the strings stay empty and only two spaces come back.
    loadavg >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

}  // namespace bench
