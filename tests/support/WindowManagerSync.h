#pragma once
#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

// Lets the window manager act on everything asked of it so far: it handles requests in order, so
// once a probe window shown now is exposed, the earlier ones are done and their events have reached
// the windows. More rounds cover requests that the first round's events set off in turn.
inline void LetTheWindowManagerCatchUp(int rounds, int waitMs)
{
    for (int round = 0; round < rounds; ++round) {
        QWindow probe;
        probe.setFlags(Qt::Window | Qt::WindowDoesNotAcceptFocus);
        probe.resize(10, 10);
        probe.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&probe, waitMs));
        QCoreApplication::processEvents();
    }
}
