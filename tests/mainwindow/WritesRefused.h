#pragma once
#include <csignal>
#include <sys/resource.h>

// While it lives, no file can be written whole: a file-size limit, which binds root too, whom a
// read-only folder does not stop.
class WritesRefused
{
public:
    WritesRefused()
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~WritesRefused()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};
