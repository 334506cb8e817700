/*
 * Loads component shared libraries by absolute path with dlopen and finds their C entry points
 * with dlsym, turning every failure into a ComponentError. CreateInstance reads the library path
 * recorded for a class identifier in the settings store, falls back to a file name in the program
 * folder, asks the library's DllGetClassObject for a factory and the factory for an instance
 * behind the requested interface. RegisterServer and UnregisterServer load a library and run its
 * registration entry. RecordClass, ForgetClass and RegisteredLibrary all read or write the one
 * setting that CreateInstance consults. No library handle is ever closed.
 */
#include "platform/ComponentLoader.h"
#include "platform/SettingsStore.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

namespace
{

// Each class identifier gets its own section under this application name, and the library path is
// stored under PathKey in that section.
const QString RegistryApplication = QStringLiteral("Components");
const QString PathKey = QStringLiteral("Path");

// Libraries stay loaded for the life of the process: instances and their Qt meta data live in them.
// Only a full path is loaded, so that the library search path never picks a stranger.
void *LoadLibrary(const QString &libraryPath)
{
    if (!QDir::isAbsolutePath(libraryPath))
        throw ComponentError(
            QStringLiteral("Component library path is not absolute: \"%1\"").arg(libraryPath).toStdString());
    // RTLD_NOW resolves every symbol at load time, so a library with unresolved dependencies fails
    // here rather than at a later call. RTLD_LOCAL keeps its symbols out of the resolution of
    // libraries loaded afterwards.
    void *library = dlopen(QFile::encodeName(libraryPath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw ComponentError(std::string("Cannot load component library: ") + dlerror());
    return library;
}

void *EntryPoint(void *library, const char *name, const QString &libraryPath)
{
    void *entry = dlsym(library, name);
    if (!entry)
        throw ComponentError(QStringLiteral("%1 does not export %2")
                                 .arg(libraryPath, QString::fromLatin1(name))
                                 .toStdString());
    return entry;
}

void RunServerEntry(const QString &libraryPath, const char *name)
{
    void *library = LoadLibrary(libraryPath);
    // Any result other than ComponentOk counts as a failure, ComponentFalse included.
    auto entry = reinterpret_cast<DllEntryFunction>(EntryPoint(library, name, libraryPath));
    if (entry() != ComponentOk)
        throw ComponentError(
            QStringLiteral("%1 failed in %2").arg(QString::fromLatin1(name), libraryPath).toStdString());
}

} // namespace

namespace ComponentLoader
{

void RecordClass(const QString &classId, const QString &libraryPath)
{
    SettingsStore::SaveSetting(RegistryApplication, classId, PathKey, libraryPath);
}

void ForgetClass(const QString &classId)
{
    SettingsStore::DeleteSetting(RegistryApplication, classId);
}

QString RegisteredLibrary(const QString &classId)
{
    return SettingsStore::GetSetting(RegistryApplication, classId, PathKey);
}

void RegisterServer(const QString &libraryPath)
{
    RunServerEntry(libraryPath, "DllRegisterServer");
}

void UnregisterServer(const QString &libraryPath)
{
    RunServerEntry(libraryPath, "DllUnregisterServer");
}

void *CreateInstance(const QString &classId, const char *interfaceId, const QString &libraryFileName,
                     const QString &programFolder)
{
    QString libraryPath = RegisteredLibrary(classId);
    // An unregistered class reads as an empty path and takes the fallback. For example, with an
    // empty programFolder and libraryFileName "libx.so", the path becomes the executable's folder
    // followed by "/libx.so".
    if (libraryPath.isEmpty()) {
        const QString folder =
            programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
        libraryPath = QDir(folder).filePath(libraryFileName);
    }
    // The fallback path is absolute only when the folder is, so programFolder must be absolute or
    // empty, or LoadLibrary throws.
    void *library = LoadLibrary(libraryPath);
    auto getClassObject =
        reinterpret_cast<DllGetClassObjectFunction>(EntryPoint(library, "DllGetClassObject", libraryPath));
    ClassFactory *factory = nullptr;
    // The class identifier reaches the library as Latin-1 bytes. A non-ok result and a null
    // factory are both errors. The factory is never deleted here, because the library owns it.
    if (getClassObject(classId.toLatin1().constData(), &factory) != ComponentOk || !factory)
        throw ComponentError(
            QStringLiteral("%1 does not offer the class %2").arg(libraryPath, classId).toStdString());
    // Ownership of the returned instance passes to the caller.
    void *instance = factory->CreateInstance(interfaceId);
    if (!instance)
        throw ComponentError(QStringLiteral("The class %1 does not offer the interface %2")
                                 .arg(classId, QString::fromLatin1(interfaceId))
                                 .toStdString());
    return instance;
}

} // namespace ComponentLoader
