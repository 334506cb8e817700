/*
 * A modeless dialog that lists the seven nominal font sizes and previews the selected one at its
 * real size. On OK it reports that real size and, when Guardar is set, stores the index. The
 * constructor builds the widgets and connections once. Each show started by the program runs
 * Form_Load, which refills the list and selects the stored index. Selection changes move
 * shownIndex_, the text box and the sample together, and OK reads only shownIndex_.
 */
#include "reports/fontsize/FontDialog.h"

#include "reports/fontsize/FontSizes.h"
#include "runtime/NumberText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace
{

// Must equal LastFontSizeIndex + 1: a higher index has a nominal size that RealFontSize maps to 0.
constexpr int SizeCount = 7;
const QString Sample = QStringLiteral("aAbBcCdD");

} // namespace

FontDialog::FontDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Font Size"));
    Label1 = new QLabel(QStringLiteral("Size"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label2 = new QLabel(Sample, Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    OKButton = new QPushButton(QStringLiteral("Ok"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    // The sample keeps the room of the largest size, so the dialog does not jump between sizes.
    QFont largest = Label2->font();
    // NominalFontSize(6) is 11 and RealFontSize(11) is 1.5 * 11 - 4.5 = 12 points. The size hint
    // at 12 points becomes the sample's minimum.
    largest.setPointSizeF(RealFontSize(NominalFontSize(SizeCount - 1)));
    Label2->setFont(largest);
    Label2->setMinimumSize(Label2->sizeHint());

    auto *inFrame = new QVBoxLayout(Frame1);
    inFrame->addWidget(Label2);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    auto *grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Text1, 1, 0);
    grid->addWidget(List1, 2, 0);
    grid->addWidget(Frame1, 0, 1, 3, 1);
    grid->addLayout(buttons, 0, 2, 3, 1);

    // This also fires when Form_Load clears the list, with an empty selection that List1_Click
    // ignores. It fires again when Form_Load selects the stored row, which sets the sample on
    // every show.
    connect(List1, &QListWidget::itemSelectionChanged, this, &FontDialog::List1_Click);
    connect(OKButton, &QPushButton::clicked, this, &FontDialog::OKButton_Click);
    // Cancel sends no signal; the next show reloads from the stored index anyway.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
}

void FontDialog::showEvent(QShowEvent *event)
{
    // Spontaneous shows come from the window system, for example a restore after minimising, so
    // those keep the user's current choice instead of reloading.
    if (!event->spontaneous())
        Form_Load();
    QDialog::showEvent(event);
}

void FontDialog::Form_Load()
{
    List1->clear();
    // Each item is the number text with a leading space, and Text1 copies the item text space
    // included.
    for (int index = 0; index < SizeCount; ++index)
        List1->addItem(QLatin1Char(' ') + PlainNumberText(NominalFontSize(index)));
    // All seven sizes in sight.
    List1->setMinimumHeight(List1->sizeHintForRow(0) * SizeCount + 2 * List1->frameWidth());
    // StoredFontSizeIndex stays within 0 to 6, so this row always exists.
    List1->setCurrentRow(StoredFontSizeIndex());
}

void FontDialog::List1_Click()
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    // With no selection, shownIndex_ and the sample keep the last size shown.
    if (selected.isEmpty())
        return;
    shownIndex_ = List1->row(selected.first());
    Text1->setText(selected.first()->text());
    QFont font = Label2->font();
    // For example, index 2 gives a nominal size of 9 and a real size of 1.5 * 9 - 4.5 = 9 points.
    font.setPointSizeF(RealFontSize(NominalFontSize(shownIndex_)));
    Label2->setFont(font);
}

void FontDialog::OKButton_Click()
{
    // A storing failure is only signalled: ChangeFont below still applies the size.
    if (Guardar) {
        if (const std::optional<SettingsSaveFailure> failure = StoreFontSizeIndex(shownIndex_))
            emit NotSaved(*failure);
    }
    // Emitted before close, so handlers run while the dialog is still open.
    emit ChangeFont(RealFontSize(NominalFontSize(shownIndex_)));
    close();
}
