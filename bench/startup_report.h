#pragma once

// Prints how long the window took to come up since the benchmark script
// launched the process (NUKLIDOR_LAUNCH_US, microseconds of the real-time
// clock) and the peak resident memory so far.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

inline void ReportShown(const char* what) {
    const char* launch = std::getenv("NUKLIDOR_LAUNCH_US");
    const long long now = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s shown_us=%lld peak_rss_kb=%ld\n", what,
                launch ? now - std::atoll(launch) : -1LL, usage.ru_maxrss);
    std::fflush(stdout);
}
