#include "mainwindow/MsgbOnScreen.h"
#include "mainwindow/QELT_Principal.h"
#include "mainwindow/documents/FileDialogsOnScreen.h"
#include "mainwindow/help/DesktopShell.h"
#include "mainwindow/hosting/HostedControl.h"
#include "mainwindow/placement/SystemTray.h"
#include "modbusmaster/VarbexInterface.h"
#include "platform/ComponentLoader.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"
#include "platform/StandardMessageBox.h"
#include "platform/TerminationRequests.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // A file that would grow past the process's file-size limit is a failed write, reported as a
    // full disk is, not the end of the tool with the user's unsaved edits.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProductName);
    // The tool ends in its main window's unload only: a last window closed, the main window hidden
    // in the tray or behind its save prompt, ends nothing.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString programFolder = QCoreApplication::applicationDirPath();

    MsgbOnScreen msgb;
    std::unique_ptr<_Varbex> control;
    try {
        control = CreateHostedControl(programFolder);
    } catch (const ComponentError &error) {
        msgb.FUN_Show_Msgb(
            QStringLiteral("Quorvex cannot start: the Varbex control could not be created.\n") +
                QString::fromLocal8Bit(error.what()),
            MsgbStyle::Critical, ProductName);
        return 1;
    }

    DesktopShell shell;
    SystemTray tray;
    FileDialogsOnScreen dialogs;
    StandardMessageBox standardBox(ProductName);
    QELT_Principal window(*control, msgb, shell, tray, dialogs, standardBox, programFolder);
    QObject::connect(&window, &QELT_Principal::ProgramEnds, [] { QCoreApplication::exit(0); });
    // A desktop or a service manager that asks the program to end is a close request like the
    // close box's.
    TerminationRequests termination;
    QObject::connect(&termination, &TerminationRequests::Requested, &window, &QWidget::close);
    window.show();
    return QApplication::exec();
}
