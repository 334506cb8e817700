#pragma once
#include "platform/WindowTwips.h"

#include <QTest>
#include <QWidget>

// A window framed in a test teaches PlaceOuterTwips the frame to expect, for the whole test program.
// A test that frames windows forgets it at its end, so the tests after it start as the program does:
// with no frame seen.
inline void ForgetTheFrameSeen()
{
    QWidget frameless(nullptr, Qt::Window | Qt::FramelessWindowHint);
    frameless.show();
    if (QTest::qWaitForWindowExposed(&frameless))
        ExpectedFrame(frameless);
}
