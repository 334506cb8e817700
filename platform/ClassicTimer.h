#pragma once
#include <QObject>
#include <QTimer>

// A periodic timer with the classic semantics the windows and the control rely on: Enabled and
// Interval are independent properties, setting the interval while enabled restarts the count,
// and an interval of 0 never fires (even while enabled).
class ClassicTimer : public QObject
{
    Q_OBJECT
public:
    explicit ClassicTimer(QObject *parent = nullptr, int intervalMs = 0);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int Interval() const { return interval_; }
    void setInterval(int intervalMs);

signals:
    void Timer();

private:
    void rearm();

    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 0;
};
