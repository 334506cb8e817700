// The control the window hosts: created by its class identifier through the component loader,
// registered from the program folder when it is not registered yet.
#include "tests/support/HostedControlFixture.h"
#include "tests/support/Printers.h"

#include "platform/ComponentLoader.h"

#include <QDir>
#include <QTemporaryDir>

namespace
{

using HostedControl = HostedControlTest;

const QString ClassId = QString::fromLatin1(VarbexClassId);

TEST_F(HostedControl, ANewControlRegisteredFromTheProgramFolder)
{
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ComponentLoader::RegisteredLibrary(ClassId),
              QDir(QStringLiteral(QUORVEX_PROGRAM_DIR)).absoluteFilePath(VarbexLibraryName));
    // The traffic counters belong to the library and outlive every instance, so an earlier test's
    // traffic shows in them; a new instance does clear the write in progress.
    EXPECT_FALSE(control->FUN_Forzando_analoga());
}

TEST_F(HostedControl, ARegisteredControlComesFromItsRegisteredLibrary)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // No library in this folder: the registration of the first control is used.
    const std::unique_ptr<_Varbex> second = CreateHostedControl(elsewhere.path());
    EXPECT_NE(second, nullptr);
}

TEST_F(HostedControl, NoLibraryIsAnErrorWithItsReason)
{
    ComponentLoader::ForgetClass(ClassId);
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    try {
        CreateHostedControl(empty.path());
        FAIL() << "created a control without its library";
    } catch (const ComponentError &error) {
        EXPECT_TRUE(QString(error.what()).contains(VarbexLibraryName)) << error.what();
    }
}

} // namespace
