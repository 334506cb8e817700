#pragma once
#include <QObject>
#include <QSocketNotifier>

#include <memory>

// SIGTERM as a request on the GUI thread: the signal handler only writes a byte to a pipe, and
// Requested is emitted from the event loop. One instance at a time; while it lives it owns the
// process's SIGTERM handler, and its end gives the signal its default action back.
class TerminationRequests : public QObject
{
    Q_OBJECT
public:
    TerminationRequests();
    ~TerminationRequests() override;
    TerminationRequests(const TerminationRequests &) = delete;
    TerminationRequests &operator=(const TerminationRequests &) = delete;

signals:
    void Requested();

private:
    void Drain();

    int readEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};
