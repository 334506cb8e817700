#pragma once
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A virtual null-modem as users set one up: two pseudo-terminals joined by socat, which holds both
// of them, each reached through a link in a temporary folder. Given a device, socat joins the first
// pseudo-terminal to it instead, as an adapter in front of that line (the second link then names
// nothing). Torn down, the pseudo-terminals and their links are gone, as an adapter pulled out; made
// again, they come back at the same links.
class SocatPair
{
public:
    explicit SocatPair(const QString &device = QString()) : device_(device) { MakeAgain(); }
    ~SocatPair() { TearDown(); }
    SocatPair(const SocatPair &) = delete;
    SocatPair &operator=(const SocatPair &) = delete;

    bool IsRunning() const { return running_; }
    QString FirstLink() const { return folder_.filePath("ttyV0"); }
    QString SecondLink() const { return folder_.filePath("ttyV1"); }

    // socat ends as a signal asks, removing its links.
    void TearDown()
    {
        process_.terminate();
        process_.waitForFinished();
        running_ = false;
    }

    // Returns whether socat runs again.
    bool MakeAgain()
    {
        // socat tells on its error output once both ends exist and it moves data.
        process_.setReadChannel(QProcess::StandardError);
        const QString second = device_.isEmpty() ? Address(SecondLink()) : device_ + ",raw,echo=0";
        process_.start("socat", {"-d", "-d", Address(FirstLink()), second});
        const QDeadlineTimer deadline(10000);
        QByteArray told;
        while (!told.contains("starting data transfer loop") && !deadline.hasExpired() &&
               process_.waitForReadyRead(int(deadline.remainingTime())))
            told += process_.readAll();
        running_ = told.contains("starting data transfer loop");
        return running_;
    }

private:
    static QString Address(const QString &link) { return "pty,raw,echo=0,link=" + link; }

    QTemporaryDir folder_;
    QString device_;
    QProcess process_;
    bool running_ = false;
};
