#pragma once
#include <cstdint>
#include <functional>

class DocumentState;
class MsgbSeam;
class SaveAsCommand;
class WindowPlacement;
class WindowTray;
class _Varbex;
struct ConnectionState;

// The three ways out of the tool: the window's close request, File, Exit, and the unload that both
// end in, with the question whether to save a modified document. The tool ends only in
// Form_Unload, which runs endProgram last.
class ToolShutdown
{
public:
    // Without a Save As (no document can be opened), the answer Yes is a failed save.
    ToolShutdown(DocumentState &document, const ConnectionState &connection, MsgbSeam &msgb,
                 SaveAsCommand *saveAs, WindowPlacement &placement, WindowTray &tray, _Varbex &Varbex,
                 std::function<void()> endProgram);

    // Cancel becomes 1 when the window is to stay.
    void Form_QueryUnload(std::int16_t &Cancel);
    void MNU_Exit_Click();
    void Form_Unload();

private:
    void RemoveTrayIcon();

    DocumentState &document_;
    const ConnectionState &connection_;
    MsgbSeam &msgb_;
    SaveAsCommand *saveAs_;
    WindowPlacement &placement_;
    WindowTray &tray_;
    _Varbex &Varbex_;
    std::function<void()> endProgram_;
};
