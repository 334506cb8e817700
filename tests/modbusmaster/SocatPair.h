#pragma once
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A virtual null-modem as users set one up: two pseudo-terminals joined by socat, which holds both
// of them, each reached through a link in a temporary folder.
class SocatPair
{
public:
    SocatPair()
    {
        // socat tells on its error output once both terminals exist and it moves data.
        process_.setReadChannel(QProcess::StandardError);
        process_.start("socat", {"-d", "-d", Address(FirstLink()), Address(SecondLink())});
        const QDeadlineTimer deadline(10000);
        QByteArray told;
        while (!told.contains("starting data transfer loop") && !deadline.hasExpired() &&
               process_.waitForReadyRead(int(deadline.remainingTime())))
            told += process_.readAll();
        running_ = told.contains("starting data transfer loop");
    }
    ~SocatPair()
    {
        process_.kill();
        process_.waitForFinished();
    }
    SocatPair(const SocatPair &) = delete;
    SocatPair &operator=(const SocatPair &) = delete;

    bool IsRunning() const { return running_; }
    QString FirstLink() const { return folder_.filePath("ttyV0"); }
    QString SecondLink() const { return folder_.filePath("ttyV1"); }

private:
    static QString Address(const QString &link) { return "pty,raw,echo=0,link=" + link; }

    QTemporaryDir folder_;
    QProcess process_;
    bool running_ = false;
};
