#pragma once
#include <QString>
#include <stdexcept>

// In-process components: a shared library that exports, with C linkage,
//   int DllGetClassObject(const char *classId, ClassFactory **factory);
//   int DllCanUnloadNow();       // ComponentOk when no instance is alive, else ComponentFalse
//   int DllRegisterServer();     // records its class identifier and library path
//   int DllUnregisterServer();   // removes them
// The loader creates an instance by class identifier: from the library registered for it in the
// settings store (application "Components", the class identifier as section, key "Path"), else from
// the library of the given file name in the program folder.

enum ComponentResult : int {
    ComponentOk = 0,
    ComponentFalse = 1,
    ComponentClassNotAvailable = -1,
    ComponentFailed = -2,
};

// Why a component could not be created, registered or unregistered.
class ComponentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What DllGetClassObject hands out: it makes instances of one class. The factory belongs to the
// library and lives as long as the library is loaded.
class ClassFactory
{
public:
    // A new instance behind the interface `interfaceId`, or nullptr when the class does not offer
    // that interface. The caller owns the instance and deletes it through the interface.
    virtual void *CreateInstance(const char *interfaceId) = 0;

protected:
    ~ClassFactory() = default;
};

using DllGetClassObjectFunction = int (*)(const char *classId, ClassFactory **factory);
using DllEntryFunction = int (*)();

namespace ComponentLoader
{

// The registry side, used by the libraries' DllRegisterServer and DllUnregisterServer.
void RecordClass(const QString &classId, const QString &libraryPath);
void ForgetClass(const QString &classId);
// Empty when the class is not registered.
QString RegisteredLibrary(const QString &classId);

// Loads the library and runs its DllRegisterServer / DllUnregisterServer; a failure throws
// ComponentError.
void RegisterServer(const QString &libraryPath);
void UnregisterServer(const QString &libraryPath);

// Creates an instance of the class behind the interface: the registered library, else
// `libraryFileName` in `programFolder` (empty: the folder of the running program). Throws
// ComponentError when no library loads or the class or interface is not offered. A loaded library
// stays loaded, so one library gives every instance the same shared state.
void *CreateInstance(const QString &classId, const char *interfaceId, const QString &libraryFileName,
                     const QString &programFolder = QString());

template <class Interface>
Interface *Create(const QString &classId, const char *interfaceId, const QString &libraryFileName,
                  const QString &programFolder = QString())
{
    return static_cast<Interface *>(CreateInstance(classId, interfaceId, libraryFileName, programFolder));
}

} // namespace ComponentLoader
