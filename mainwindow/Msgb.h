#pragma once
#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

// The tool's own message box: the text, up to three buttons stacked at the right and an icon, as
// the style asks. One box is made for each question, so that a question asked while another box
// is open (from a timer) has a box and an answer of its own. The controls carry their product
// names as object names.
class Msgb : public QDialog
{
    Q_OBJECT
public:
    Msgb(std::int16_t Style, const QString &text, const QString &caption);

    // The code of the button pressed; 2 until one is, so also for the close box.
    std::int16_t Answer() const { return answer_; }

private:
    void Form_Load(std::int16_t Style);
    void LayOut();
    void BOT_Click(int button);

    std::int16_t answer_ = 0;
    std::array<QPushButton *, 3> buttons_ = {};
    std::array<std::int16_t, 3> codes_ = {};
    QLabel *IMG_Critical = nullptr;
    QLabel *IMG_Exclamation = nullptr;
    QLabel *IMG_Question = nullptr;
    QLabel *IMG_information = nullptr;
    QLabel *TXT_Mensaje = nullptr;
};
