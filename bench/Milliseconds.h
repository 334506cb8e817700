#pragma once
#include <QElapsedTimer>

// How long a piece of work takes, in milliseconds.
template <typename Work> double Milliseconds(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}
