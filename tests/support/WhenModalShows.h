#pragma once
#include "platform/YieldWait.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Runs `act` on the modal window of type W once it is the active modal one, from inside its wait;
// so a test answers a dialog that the code under test shows and waits for.
template <typename W> void WhenModalShows(const std::function<void(W &window)> &act)
{
    QTimer::singleShot(0, [act] {
        W *window = nullptr;
        EXPECT_TRUE(YieldWhile(
            [&window] {
                window = qobject_cast<W *>(QApplication::activeModalWidget());
                return !window || !window->isVisible();
            },
            10000));
        if (window)
            act(*window);
    });
}
