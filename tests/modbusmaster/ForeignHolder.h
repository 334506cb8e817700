#pragma once
#include <QProcess>
#include <QString>

// A program that holds a device open without locking it or asking for exclusive use.
class ForeignHolder
{
public:
    explicit ForeignHolder(const QString &device)
    {
        process_.start("sh", {"-c", "exec 3<>\"$0\" && echo held && exec sleep 600", device});
        held_ = process_.waitForReadyRead(10000) && process_.readAll().startsWith("held");
    }
    ~ForeignHolder()
    {
        process_.kill();
        process_.waitForFinished();
    }
    ForeignHolder(const ForeignHolder &) = delete;
    ForeignHolder &operator=(const ForeignHolder &) = delete;
    bool IsHolding() const { return held_; }

private:
    QProcess process_;
    bool held_ = false;
};
