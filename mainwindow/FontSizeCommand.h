#pragma once
#include <QObject>
#include <QPointer>

class FontDialog;
class GridFontSize;
class MsgbSeam;

// File, "&Font size...": the tool's one font size, chosen in a FontDialog that stores its index, is
// applied to both grids and the previews. The dialog is held from the first click until a size is
// confirmed; one that was cancelled is shown again by the next click.
class FontSizeCommand : public QObject
{
public:
    FontSizeCommand(GridFontSize &fontSize, MsgbSeam &msgb) : fontSize_(fontSize), msgb_(msgb) {}
    ~FontSizeCommand() override;

    void MNU_FontSize_Click();

    QPointer<FontDialog> FontSizeDialog;

private:
    void FontSizeDialog_ChangeFont(double Size);

    GridFontSize &fontSize_;
    MsgbSeam &msgb_;
};
