/*
 * Builds the message box by hand: four standard icons, a wrapping plain-text label and three
 * buttons. The decoded style chooses which icon and which buttons show, with each button's caption
 * and answer code. The constructor makes the widgets, then Form_Load applies the style, then
 * LayOut sizes everything. That order is needed because the layout measures the buttons' captions.
 * A button press stores its code and accepts the dialog; closing any other way leaves the Cancel
 * code set in Form_Load.
 */
#include "mainwindow/Msgb.h"

#include "platform/MsgbStyle.h"
#include "platform/WindowTwips.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <limits>

namespace
{

// The design, in twips. Every size is a minimum: the label and the buttons grow to hold their
// texts at the user's font, and the box grows around them.
constexpr int ClientWidth = 6600;
constexpr int ClientHeight = 1950;
constexpr int IconLeft = 150;
constexpr int CriticalIconLeft = 180;
constexpr int IconTop = 330;
constexpr int IconSize = 480;
constexpr int LabelLeft = 750;
constexpr int LabelTop = 360;
constexpr int LabelWidth = 4125;
constexpr int LabelHeight = 1335;
constexpr int ButtonLeft = 5010;
constexpr int ButtonTop = 420;
constexpr int ButtonWidth = 1400;
constexpr int ButtonHeight = 345;
// Distance between the tops of successive buttons; minus ButtonHeight this leaves a 135-twip gap.
constexpr int ButtonStep = 480;

// Places the icon at its design position and hides it; Form_Load shows only those the style asks
// for.
QLabel *Icon(QWidget *box, const char *name, QStyle::StandardPixmap picture, int left)
{
    auto *icon = new QLabel(box);
    icon->setObjectName(QString::fromLatin1(name));
    icon->setGeometry(TwipsToPixels(left), TwipsToPixels(IconTop), TwipsToPixels(IconSize),
                      TwipsToPixels(IconSize));
    icon->setPixmap(box->style()->standardIcon(picture).pixmap(TwipsToPixels(IconSize)));
    icon->hide();
    return icon;
}

} // namespace

Msgb::Msgb(std::int16_t Style, const QString &text, const QString &caption)
{
    setObjectName(QStringLiteral("Msgb"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(caption);
    IMG_Critical = Icon(this, "IMG_Critical", QStyle::SP_MessageBoxCritical, CriticalIconLeft);
    IMG_Exclamation = Icon(this, "IMG_Exclamation", QStyle::SP_MessageBoxWarning, IconLeft);
    IMG_Question = Icon(this, "IMG_Question", QStyle::SP_MessageBoxQuestion, IconLeft);
    IMG_information = Icon(this, "IMG_information", QStyle::SP_MessageBoxInformation, IconLeft);
    TXT_Mensaje = new QLabel(this);
    TXT_Mensaje->setObjectName(QStringLiteral("TXT_Mensaje"));
    // Plain text, so a message containing markup characters is shown literally.
    TXT_Mensaje->setTextFormat(Qt::PlainText);
    TXT_Mensaje->setWordWrap(true);
    TXT_Mensaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TXT_Mensaje->setText(text);
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = new QPushButton(this);
        buttons_[i]->setObjectName(QStringLiteral("BOT_%1").arg(i + 1));
        // Each button reports its index, and BOT_Click maps that index to the answer code the
        // style gave it.
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { BOT_Click(i); });
    }
    // The second button comes first, so it has the focus when the box opens and Enter presses it.
    setTabOrder(buttons_[1], buttons_[0]);
    setTabOrder(buttons_[0], buttons_[2]);

    // The style must be applied before LayOut, which sizes the buttons from their captions' size
    // hints.
    Form_Load(Style);
    LayOut();
    buttons_[1]->setFocus();
}

void Msgb::Form_Load(std::int16_t Style)
{
    // Cancel is the answer until a button is pressed, so closing the box any other way returns it.
    answer_ = MsgbCode::Cancel;
    const MsgbLook look = DecodeMsgbStyle(Style);
    IMG_Critical->setVisible(look.critical);
    IMG_Exclamation->setVisible(look.exclamation);
    IMG_Question->setVisible(look.question);
    IMG_information->setVisible(look.information);
    for (int i = 0; i < 3; ++i) {
        buttons_[i]->setText(look.buttons[i].caption);
        buttons_[i]->setVisible(look.buttons[i].IsShown());
        codes_[i] = look.buttons[i].answer;
    }
}

// A text longer than the label's design wraps, and the label grows down (and across for a word
// wider than it, such as a file path) rather than cut it; the buttons move right with it.
void Msgb::LayOut()
{
    const QFontMetrics metrics = TXT_Mensaje->fontMetrics();
    // A practically unlimited height lets boundingRect wrap only by width; halving it keeps sums
    // built from it clear of int overflow.
    const int tallest = std::numeric_limits<int>::max() / 2;
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, TwipsToPixels(LabelWidth), tallest),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, TXT_Mensaje->text());
    const int labelWidth = std::max(TwipsToPixels(LabelWidth), needed.width());
    const int labelHeight = std::max(TwipsToPixels(LabelHeight), needed.height());
    TXT_Mensaje->setGeometry(TwipsToPixels(LabelLeft), TwipsToPixels(LabelTop), labelWidth, labelHeight);

    QSize button(TwipsToPixels(ButtonWidth), TwipsToPixels(ButtonHeight));
    for (const QPushButton *each : buttons_)
        button = button.expandedTo(each->sizeHint());
    // Keeps the design's 135-twip gap after the label's right edge (5010 - 750 - 4125); at the
    // design width this puts the buttons at 5010 twips.
    const int buttonLeft =
        TwipsToPixels(LabelLeft) + labelWidth + TwipsToPixels(ButtonLeft - LabelLeft - LabelWidth);
    const int buttonGap = TwipsToPixels(ButtonStep - ButtonHeight);
    for (int i = 0; i < 3; ++i)
        buttons_[i]->setGeometry(buttonLeft, TwipsToPixels(ButtonTop) + i * (button.height() + buttonGap),
                                 button.width(), button.height());

    // The right margin after the buttons stays as designed: 6600 - 5010 - 1400 = 190 twips.
    const int width = buttonLeft + button.width() + TwipsToPixels(ClientWidth - ButtonLeft - ButtonWidth);
    const int belowLabel = TwipsToPixels(ClientHeight - LabelTop - LabelHeight);
    // Design space under the third button: 1950 - 420 - 2*480 - 345 = 225 twips, the same way
    // belowLabel keeps 1950 - 360 - 1335 = 255.
    const int belowButtons = TwipsToPixels(ClientHeight - ButtonTop - 2 * ButtonStep - ButtonHeight);
    const int height =
        std::max({TwipsToPixels(ClientHeight), TXT_Mensaje->geometry().bottom() + 1 + belowLabel,
                  buttons_[2]->geometry().bottom() + 1 + belowButtons});
    // Fixed, so the user cannot resize the box away from the computed layout.
    setFixedSize(width, height);
}

void Msgb::BOT_Click(int button)
{
    answer_ = codes_[button];
    accept();
}
