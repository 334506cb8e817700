#pragma once
#include <QWidget>

class QPlainTextEdit;

// "Test Debug Form...": the serial traffic of the transfers, newest first. It lives hidden from
// start-up to the end of the tool; closing it only hides it, and show() brings it back with all
// the text kept.
class FrmDebug : public QWidget
{
    Q_OBJECT
public:
    // The text keeps this many characters, the newest.
    static constexpr int TextLimit = 1024 * 1024;

    FrmDebug();

    // Puts a traffic text and a line end in front of the text there; the oldest text beyond the
    // limit goes.
    void AddNewest(const QString &text);
    QString Text() const;

    // Home with Shift, Ctrl and Alt held (and nothing else): the chord of the settings grid that
    // shows this window.
    static bool IsShowChord(int key, Qt::KeyboardModifiers modifiers);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPlainTextEdit *EDT_Prueba = nullptr;
};
