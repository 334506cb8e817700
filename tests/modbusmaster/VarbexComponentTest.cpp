// libvarbex.so as the host meets it: registered, created by class identifier through the component
// loader, called only through its interface, unregistered.
#include "ModbusPeer.h"
#include "modbusmaster/VarbexInterface.h"
#include "platform/ComponentLoader.h"
#include "platform/SettingsStore.h"
#include "platform/YieldWait.h"
#include "tests/support/TemporarySettings.h"

#include <QDir>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// The class identifier as text, compared with what the loader reports and passed to each create
// call.
const QString ClassId = QString::fromLatin1(VarbexClassId);

// Fixture that puts the settings in a temporary folder and points the library at the peer's master
// device, with known register values on the peer.
class VarbexComponent : public ::testing::Test
{
protected:
    // The library has its own copy of the settings store, which follows XDG_CONFIG_HOME.
    void SetUp() override
    {
        ASSERT_TRUE(settingsRoot_.IsValid());
        // Kept so that TearDown can restore it for the tests that follow.
        previousConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsRoot_.Path()));
        const QString varbex = QStringLiteral("Varbex");
        SettingsStore::SaveSetting(varbex, "Ports", "Com1", QString::fromStdString(peer_.MasterDevice()));
        settingsRoot_.UnmapPorts(2);
        // Delay 50 and Time Out 200 come back as the last two fields of ReadSettingsComm below,
        // with the default retries of 3 before them.
        SettingsStore::SaveSetting(varbex, "SerLink", "Delay", "50");
        SettingsStore::SaveSetting(varbex, "SerLink", "Time Out", "200");
        // Registers 0 to 9 hold 500 to 509, so the block 40001 to 40010 ends on 509.
        for (int address = 0; address < 10; ++address)
            peer_.SetRegister(address, static_cast<std::uint16_t>(500 + address));
    }

    void TearDown() override { qputenv("XDG_CONFIG_HOME", previousConfigHome_); }

    static QString LibraryPath()
    {
        // QUORVEX_PROGRAM_DIR is a string macro, so the path is fixed when the test is built.
        return QDir(QStringLiteral(QUORVEX_PROGRAM_DIR)).filePath(VarbexLibraryName);
    }

    static bool CanUnloadNow()
    {
        // RTLD_NOLOAD returns a handle only when the library is already in the process, so this
        // probe never loads it itself.
        void *library = dlopen(QFile::encodeName(LibraryPath()).constData(), RTLD_NOW | RTLD_NOLOAD);
        auto entry = reinterpret_cast<DllEntryFunction>(dlsym(library, "DllCanUnloadNow"));
        // The test expects a result other than ComponentOk while an instance is alive, and
        // ComponentOk once it has been destroyed.
        return entry() == ComponentOk;
    }

    TemporarySettings settingsRoot_;
    QByteArray previousConfigHome_;
    ModbusPeer peer_{1, 100};
};

TEST_F(VarbexComponent, RegisterCreateCallUnregister)
{
    ComponentLoader::RegisterServer(LibraryPath());
    // Registration records the library's absolute path under its class identifier.
    EXPECT_EQ(ComponentLoader::RegisteredLibrary(ClassId), QFileInfo(LibraryPath()).absoluteFilePath());

    // Registered: the program folder given does not matter.
    std::unique_ptr<_Varbex> varbex(ComponentLoader::Create<_Varbex>(
        ClassId, VarbexInterfaceId, VarbexLibraryName, settingsRoot_.Path()));
    ASSERT_TRUE(varbex);
    // A live instance keeps the library from reporting that it may be unloaded.
    EXPECT_FALSE(CanUnloadNow());
    EXPECT_TRUE(varbex->Credits().contains("Halvane"));
    EXPECT_EQ(varbex->ReadSettingsComm(), (QStringList{"1", "9600,n,8,1", "1", "3", "200", "50"}));

    int replies = 0;
    // Counts only the emissions whose RX text is not empty, that is, those that carry a reply.
    QObject::connect(varbex.get(), &_Varbex::CadenasTXRX, varbex.get(),
                     [&replies](const QString &, const QString &RX) { replies += RX.isEmpty() ? 0 : 1; });
    varbex->Define_DB_Analogas(1, 20, true, 1);
    varbex->Agrega_Bloque_Analogas(40001, 40010, false, "ALWAYS", 1);
    varbex->PRO_Grupo_Modbus_Activo("ALWAYS");
    varbex->Activa_comunicacion();
    varbex->PRO_online();
    // The library's counters outlive its instances.
    const std::int32_t received = varbex->FUN_Recibidos_puerto();
    // Waits, yielding, for up to 15000 ms until two more replies have arrived than before polling
    // started.
    ASSERT_TRUE(YieldWhile([&] { return varbex->FUN_Recibidos_puerto() < received + 2; }, 15000));
    EXPECT_EQ(varbex->Valor_analoga(0, 40010), 509);
    EXPECT_GE(replies, 2);
    varbex->Desactiva_comunicacion();
    varbex->FUN_Cierra_Puerto();
    varbex->PRO_offline();
    varbex.reset();
    // The only instance is gone, so the library now reports that it can be unloaded.
    EXPECT_TRUE(CanUnloadNow());

    ComponentLoader::UnregisterServer(LibraryPath());
    EXPECT_TRUE(ComponentLoader::RegisteredLibrary(ClassId).isEmpty());
    // Once unregistered, the class is looked for in the folder passed, and the temporary settings
    // folder holds no library, so the call throws.
    EXPECT_THROW(
        ComponentLoader::CreateInstance(ClassId, VarbexInterfaceId, VarbexLibraryName, settingsRoot_.Path()),
        ComponentError);
    // Unregistered: the library in the program folder.
    std::unique_ptr<_Varbex> fromProgramFolder(ComponentLoader::Create<_Varbex>(
        ClassId, VarbexInterfaceId, VarbexLibraryName, QStringLiteral(QUORVEX_PROGRAM_DIR)));
    // The slave number comes back as text, here the stored default of 1.
    EXPECT_EQ(fromProgramFolder->FUN_RTU(), "1");
}

TEST_F(VarbexComponent, UnknownClassInterfaceOrPathIsRefused)
{
    const QString programFolder = QStringLiteral(QUORVEX_PROGRAM_DIR);
    // An unknown class identifier and then an unknown interface identifier are each refused, even
    // with the real library in the program folder.
    EXPECT_THROW(ComponentLoader::CreateInstance("{00000000-0000-0000-0000-000000000000}", VarbexInterfaceId,
                                                 VarbexLibraryName, programFolder),
                 ComponentError);
    EXPECT_THROW(ComponentLoader::CreateInstance(ClassId, "{00000000-0000-0000-0000-000000000000}",
                                                 VarbexLibraryName, programFolder),
                 ComponentError);
    // A path to a file that does not exist cannot be registered.
    EXPECT_THROW(ComponentLoader::RegisterServer(settingsRoot_.FilePath("libnothing.so")), ComponentError);
    // A registration without a full path would let the library search path choose.
    ComponentLoader::RecordClass(ClassId, VarbexLibraryName);
    // A class recorded under a bare file name is refused, even though a library of that name is in
    // the program folder.
    EXPECT_THROW(
        ComponentLoader::CreateInstance(ClassId, VarbexInterfaceId, VarbexLibraryName, programFolder),
        ComponentError);
    // Removes the record this test made.
    ComponentLoader::ForgetClass(ClassId);
}

} // namespace
