// Where File, Open starts, with the real dialog, for a tool started from elsewhere than its program
// folder (the desktop entry, the installed launcher).
#include "PrincipalWindow.h"
#include "tests/support/WhenModalShows.h"

#include "mainwindow/MainMenus.h"
#include "mainwindow/documents/FileDialogsOnScreen.h"

#include <QFileDialog>

namespace
{

class OpenFolderThroughTheWindow : public PrincipalWindowTest
{
protected:
    void SetUp() override
    {
        PrincipalWindowTest::SetUp();
        ASSERT_TRUE(elsewhere.isValid());
        ASSERT_TRUE(visited.isValid());
        CopySamples();
        startedIn = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
        window = std::make_unique<QELT_Principal>(*control, msgb, shell, tray, onScreen, standardBox,
                                                  programFolder.path());
    }

    void TearDown() override
    {
        QDir::setCurrent(startedIn);
        PrincipalWindowTest::TearDown();
    }

    // File, Open; the folder its dialog shows, before `act` answers it.
    QString OpenShows(const std::function<void(QFileDialog &)> &act)
    {
        QString shown;
        WhenModalShows<QFileDialog>([&](QFileDialog &box) {
            shown = box.directory().path();
            act(box);
        });
        window->Menus->MNU_Open->trigger();
        return shown;
    }

    QTemporaryDir elsewhere;
    QTemporaryDir visited;
    QString startedIn;
    FileDialogsOnScreen onScreen;
};

TEST_F(OpenFolderThroughTheWindow, TheFirstOpenShowsTheProgramFolderAndLaterOnesTheFolderLastShown)
{
    EXPECT_EQ(OpenShows([this](QFileDialog &box) {
                  box.setDirectory(visited.path());
                  box.reject();
              }),
              programFolder.path());
    EXPECT_EQ(OpenShows([](QFileDialog &box) { box.reject(); }), visited.path());
}

} // namespace
