#include "mainwindow/hosting/FrmDebug.h"

#include "platform/WindowTwips.h"
#include "runtime/Twips.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace
{

constexpr int DesignWidth = 9600;
constexpr int DesignHeight = 7200;

} // namespace

// Form_Load: the text box from 100, 100 to the window's width and height.
FrmDebug::FrmDebug()
{
    setObjectName(QStringLiteral("FrmDebug"));
    setWindowTitle(QStringLiteral("Test Debug Form..."));
    EDT_Prueba = new QPlainTextEdit(this);
    EDT_Prueba->setObjectName(QStringLiteral("EDT_Prueba"));
    // An undo history would keep every text ever added.
    EDT_Prueba->setUndoRedoEnabled(false);
    resize(TwipsToPixels(DesignWidth), TwipsToPixels(DesignHeight));
    EDT_Prueba->setGeometry(TwipsRect(100, 100, DesignWidth - 100, DesignHeight - 100));
}

// The new text goes in at the top and the oldest is cut at the bottom, each a step of the size of
// what changes, so that a long transfer does not get slower with every line.
void FrmDebug::AddNewest(const QString &text)
{
    QTextDocument &document = *EDT_Prueba->document();
    QTextCursor cursor(&document);
    cursor.insertText(text + QStringLiteral("\r\n"));
    // The document counts one character more than its text holds.
    if (document.characterCount() - 1 > TextLimit) {
        cursor.setPosition(TextLimit);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

QString FrmDebug::Text() const
{
    return EDT_Prueba->toPlainText();
}

bool FrmDebug::IsShowChord(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's Home is Home too.
    modifiers &= ~Qt::KeypadModifier;
    return key == Qt::Key_Home && modifiers == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// Form_QueryUnload: the window is never unloaded while the tool runs.
void FrmDebug::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

// Form_Resize, by the window's outer size in twips: a window too small for the rule keeps the text
// box as it was.
void FrmDebug::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize outer = frameGeometry().size() * TwipsPerPixel;
    QRect box = EDT_Prueba->geometry();
    box.moveTopLeft(QPoint(TwipsToPixels(100), TwipsToPixels(100)));
    if (outer.width() - 200 > 0 && outer.height() - 500 > 0)
        box.setSize(QSize(TwipsToPixels(outer.width() - 200), TwipsToPixels(outer.height() - 500)));
    EDT_Prueba->setGeometry(box);
}
