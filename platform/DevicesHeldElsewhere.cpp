#include "platform/DevicesHeldElsewhere.h"

#include <QByteArray>

#include <cctype>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace
{

bool IsProcessId(const char *name)
{
    if (*name == '\0')
        return false;
    for (; *name != '\0'; ++name)
        if (!std::isdigit(static_cast<unsigned char>(*name)))
            return false;
    return true;
}

// Linux numbers the ends of pseudo-terminals that programs open by path (/dev/pts/N) in these majors.
bool IsPseudoTerminal(dev_t device)
{
    constexpr unsigned FirstMajor = 136;
    constexpr unsigned LastMajor = 143;
    return major(device) >= FirstMajor && major(device) <= LastMajor;
}

// Calls visit with every entry name of a folder but "." and ".."; a folder that cannot be read
// (a process that ended, or one of another user) has none.
template <class Visit> void ForEachEntry(const QByteArray &folder, Visit visit)
{
    DIR *directory = ::opendir(folder.constData());
    if (!directory)
        return;
    while (const dirent *entry = ::readdir(directory))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            visit(entry->d_name);
    ::closedir(directory);
}

} // namespace

DevicesHeldElsewhere::DevicesHeldElsewhere()
{
    const QByteArray self = QByteArray::number(::getpid());
    ForEachEntry("/proc", [this, &self](const char *name) {
        if (!IsProcessId(name) || self == name)
            return;
        const QByteArray fdFolder = QByteArrayLiteral("/proc/") + name + QByteArrayLiteral("/fd");
        ForEachEntry(fdFolder, [this, &fdFolder](const char *fd) {
            struct stat file {
            };
            if (::stat((fdFolder + '/' + fd).constData(), &file) == 0 && S_ISCHR(file.st_mode))
                devices_.insert(file.st_rdev);
        });
    });
}

// The program that made a pseudo-terminal (a null-modem emulator such as socat) keeps it open for
// as long as it exists, so being held says nothing about it: only opening it can tell.
bool DevicesHeldElsewhere::Holds(const QString &devicePath) const
{
    struct stat device {
    };
    return ::stat(devicePath.toLocal8Bit().constData(), &device) == 0 && S_ISCHR(device.st_mode) &&
           !IsPseudoTerminal(device.st_rdev) && devices_.contains(device.st_rdev);
}
