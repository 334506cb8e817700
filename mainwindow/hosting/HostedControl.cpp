/*
 * Creates the Varbex control, first registering its library from the program folder when the class
 * identifier has no registered library yet.
 */
#include "mainwindow/hosting/HostedControl.h"

#include "modbusmaster/VarbexInterface.h"
#include "platform/ComponentLoader.h"

#include <QDir>

std::unique_ptr<_Varbex> CreateHostedControl(const QString &programFolder)
{
    const QString classId = QString::fromLatin1(VarbexClassId);
    if (ComponentLoader::RegisteredLibrary(classId).isEmpty())
        ComponentLoader::RegisterServer(
            QDir(programFolder).absoluteFilePath(QString::fromLatin1(VarbexLibraryName)));
    // From here on the unique_ptr owns the loader's raw pointer.
    return std::unique_ptr<_Varbex>(ComponentLoader::Create<_Varbex>(
        classId, VarbexInterfaceId, QString::fromLatin1(VarbexLibraryName), programFolder));
}
