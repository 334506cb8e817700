#include "platform/SettingsFileRewrite.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace
{

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file of a unique name beside the settings file, removed unless it took the settings file's place.
class Scratch
{
public:
    explicit Scratch(const QString &path) : name_(QFile::encodeName(path) + ".XXXXXX")
    {
        fd_ = ::mkstemp(name_.data());
        if (fd_ < 0)
            error_ = errno;
    }
    ~Scratch()
    {
        Close();
        if (!placed_)
            ::unlink(name_.constData());
    }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    // The system's reason when the file could not be made; 0 when it was.
    int Error() const { return error_; }
    QString Name() const { return QFile::decodeName(name_); }

    // Writes all of bytes; the system's reason when it cannot.
    std::optional<QString> Write(const QByteArray &bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(fd_, bytes.constData() + done, std::size_t(bytes.size() - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return SystemReason(errno);
            done += written;
        }
        return std::nullopt;
    }

    void Close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    // Takes the settings file's place; the system's reason when it cannot.
    std::optional<QString> Replace(const QString &path)
    {
        if (std::rename(name_.constData(), QFile::encodeName(path).constData()) != 0)
            return SystemReason(errno);
        placed_ = true;
        return std::nullopt;
    }

private:
    QByteArray name_;
    int fd_ = -1;
    int error_ = 0;
    bool placed_ = false;
};

// Why a file beside the settings file could not be written whole: one more byte into a file of our
// own meets the same limit (a file-size limit, a full disk).
QString WriteFailureReason(const QString &name)
{
    const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return SystemReason(errno);
    const bool appended = ::write(fd, "\n", 1) == 1;
    const int error = errno;
    ::close(fd);
    return appended ? QStringLiteral("the file could not be written whole") : SystemReason(error);
}

// Read through a name of its own, the reader sees the file on disk, not what it cached writing it.
bool ReadsBackWhole(const QSettings &written)
{
    const QString alias = written.fileName() + QStringLiteral(".check");
    if (!QFile::link(written.fileName(), alias))
        return false;
    bool whole = false;
    {
        const QSettings reread(alias, QSettings::IniFormat);
        const QStringList keys = written.allKeys();
        whole = reread.status() == QSettings::NoError && reread.allKeys().size() == keys.size() &&
                std::all_of(keys.cbegin(), keys.cend(),
                            [&](const QString &key) { return reread.value(key) == written.value(key); });
    }
    QFile::remove(alias);
    return whole;
}

// The settings reader trusts a file whose size and time it has seen; a new file of the same size
// written within the same millisecond gets a later time so that it is read again.
void MakeNewer(const QString &name, const QFileInfo &before)
{
    const QFileInfo after(name);
    if (!before.exists() || after.size() != before.size() || after.lastModified() > before.lastModified())
        return;
    const qint64 ms = before.lastModified().toMSecsSinceEpoch() + 1;
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(ms / 1000), long(ms % 1000) * 1000000L}};
    ::utimensat(AT_FDCWD, QFile::encodeName(name).constData(), times, 0);
}

} // namespace

std::optional<SettingsSaveFailure> RewriteSettingsFile(const QString &settingsPath,
                                                       const std::function<void(QSettings &)> &change)
{
    const auto failure = [&settingsPath](const QString &reason) {
        return SettingsSaveFailure{settingsPath, reason};
    };
    // A settings file linked from elsewhere stays a link: its target is what is rewritten.
    const QFileInfo named(settingsPath);
    const QString path = named.isSymLink() && named.exists() ? named.canonicalFilePath() : settingsPath;
    std::error_code made;
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(path).absolutePath()).toStdString(),
                                        made);
    if (made)
        return failure(QString::fromStdString(made.message()));
    Scratch scratch(path);
    if (scratch.Error() != 0)
        return failure(SystemReason(scratch.Error()));
    // The lock the settings reader takes while it writes, so that no two writers mix.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return failure(lock.error() == QLockFile::LockFailedError
                           ? QStringLiteral("the file is locked by another program")
                           : WriteFailureReason(scratch.Name()));
    const QFileInfo before(path);
    QByteArray old;
    if (before.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return failure(file.errorString());
        old = file.readAll();
        QFile::setPermissions(scratch.Name(), before.permissions());
    } else {
        QFile::setPermissions(scratch.Name(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    if (const std::optional<QString> reason = scratch.Write(old))
        return failure(*reason);
    scratch.Close();
    {
        QSettings settings(scratch.Name(), QSettings::IniFormat);
        change(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError || !ReadsBackWhole(settings))
            return failure(WriteFailureReason(scratch.Name()));
    }
    MakeNewer(scratch.Name(), before);
    if (const std::optional<QString> reason = scratch.Replace(path))
        return failure(*reason);
    return std::nullopt;
}
