// The component entry points of libvarbex.so.
#include "modbusmaster/LibraryPath.h"
#include "modbusmaster/Varbex.h"
#include "platform/ComponentLoader.h"
#include <cstring>

namespace
{

class VarbexFactory final : public ClassFactory
{
public:
    // Only the Varbex interface id yields an object. The cast to _Varbex* before the void* return
    // makes the pointer the one a host expects when it casts back to _Varbex*.
    void *CreateInstance(const char *interfaceId) override
    {
        if (!interfaceId || std::strcmp(interfaceId, VarbexInterfaceId) != 0)
            return nullptr;
        return static_cast<_Varbex *>(new Varbex);
    }
};

// A single static factory, handed out to every caller and never freed.
VarbexFactory factory;

bool IsVarbexClass(const char *classId)
{
    return classId && std::strcmp(classId, VarbexClassId) == 0;
}

} // namespace

extern "C" {

int DllGetClassObject(const char *classId, ClassFactory **result)
{
    if (!result)
        return ComponentFailed;
    *result = IsVarbexClass(classId) ? &factory : nullptr;
    // A null out-pointer fails outright. An unknown or null class id sets the out-pointer to null.
    return *result ? ComponentOk : ComponentClassNotAvailable;
}

int DllCanUnloadNow()
{
    return Varbex::InstanceCount() == 0 ? ComponentOk : ComponentFalse;
}

int DllRegisterServer()
{
    try {
        // Records the class id against this library's own path, and any std::exception becomes
        // ComponentFailed.
        ComponentLoader::RecordClass(QString::fromLatin1(VarbexClassId), LibraryPath());
        return ComponentOk;
    } catch (const std::exception &) {
        return ComponentFailed;
    }
}

int DllUnregisterServer()
{
    try {
        ComponentLoader::ForgetClass(QString::fromLatin1(VarbexClassId));
        return ComponentOk;
    } catch (const std::exception &) {
        return ComponentFailed;
    }
}

} // extern "C"
