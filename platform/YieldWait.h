#pragma once
#include <QDeadlineTimer>

#include <functional>

// Waits that never block the event loop: they yield with WaitForMoreEvents (no busy spin).

// Lets pending events run once, without waiting for new ones (the classic DoEvents).
void YieldOnce();

// Yields while keepWaiting() holds, at most timeoutMs (negative: no deadline). Returns true when
// the condition cleared, false when the deadline passed first. It comes back every few
// milliseconds to test its condition, so it also sees what another thread changes.
bool YieldWhile(const std::function<bool()> &keepWaiting, int timeoutMs = -1);

// Yields until done() holds, or false once deadline() has passed. Only events of this thread and
// the deadline wake it: done() is looked at after each event the loop handles, so it must read
// nothing that changes without an event here. deadline() is read after each look, so a deadline
// that moves (later or sooner) re-arms the wait's one timer.
bool YieldUntil(const std::function<bool()> &done, const std::function<QDeadlineTimer()> &deadline);

// Yields for the given time, measured as elapsed time; only its deadline wakes it.
void YieldFor(int milliseconds);
