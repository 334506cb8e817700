#pragma once
#include <functional>

// Waits that never block the event loop. They yield with WaitForMoreEvents (no busy spin) and
// come back at least every few milliseconds to test their condition.

// Lets pending events run once, without waiting for new ones (the classic DoEvents).
void YieldOnce();

// Yields while keepWaiting() holds, at most timeoutMs (negative: no deadline). Returns true when
// the condition cleared, false when the deadline passed first.
bool YieldWhile(const std::function<bool()> &keepWaiting, int timeoutMs = -1);

// Yields for the given time, measured as elapsed time; only its deadline wakes it.
void YieldFor(int milliseconds);
