/*
 * Builds the lost-communication notice: a framed message and a default OK button that closes the
 * dialog. The layout fixes its size to its contents, with a spacer forcing enough width for the
 * caption.
 */
#include "transfer/online/LostCom.h"

#include "platform/CaptionWidth.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

LostCom::LostCom(QWidget &owner) : QDialog(&owner)
{
    setObjectName(QStringLiteral("LostCom"));
    setWindowTitle(QStringLiteral("About Communication...."));
    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *Label1 = new QLabel(QStringLiteral("Lost communication to device..."), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto *OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    // Closing only hides the dialog, so the owner can show the same notice again.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::close);

    auto *inFrame = new QVBoxLayout(Frame1);
    inFrame->addWidget(Label1);
    auto *inWindow = new QVBoxLayout(this);
    inWindow->addWidget(Frame1);
    inWindow->addWidget(OKButton, 0, Qt::AlignHCenter);
    // Wide enough for the title bar to show the caption whole.
    const QMargins margins = inWindow->contentsMargins();
    // The spacer's width leaves out the layout margins, which add back to give the caption's full
    // width.
    inWindow->addItem(new QSpacerItem(CaptionWidth(*this) - margins.left() - margins.right(), 0,
                                      QSizePolicy::Fixed, QSizePolicy::Fixed));
    // Sized by its texts at the user's font, never smaller.
    inWindow->setSizeConstraint(QLayout::SetFixedSize);
}
