#pragma once
#include "PrincipalWindow.h"

#include "platform/FlexGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The shown main window with the settings grid edited as a user edits it: typing into the line edit,
// choosing from the drop-down list, Enter.
class SettingsGridEditingTest : public PrincipalWindowTest
{
protected:
    void SetUp() override
    {
        PrincipalWindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    FlexGrid &Grid() const { return *window->FLX_Settings; }
    QWidget *Editor() const { return Grid().indexWidget(Grid().currentIndex()); }
    QString ModelText(int block, int row, int col) const
    {
        return window->Declara.Model.Fields(block).Cells(row, col + 1).Text;
    }

    void ShowBlock(int block)
    {
        FlexGrid &configuration = *window->FLX_Configuration;
        QTest::mouseClick(configuration.viewport(), Qt::LeftButton, {},
                          configuration.visualItemRect(configuration.item(block - 1, 1)).center());
        ASSERT_EQ(window->Declara.CurrentField, block);
    }

    void ClickCell(int row, int col)
    {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {},
                          Grid().visualItemRect(Grid().item(row - 1, col)).center());
        ASSERT_EQ(Grid().Row(), row);
        ASSERT_EQ(Grid().Col(), col);
    }

    // Enter on the open editor, and the commit that follows from the event loop.
    void Enter()
    {
        QSignalSpy committed(&Grid(), &FlexGrid::AfterEdit);
        QTest::keyClick(Editor(), Qt::Key_Return);
        ASSERT_TRUE(committed.wait(5000));
    }

    // Typing over cell (row, col): the first key opens the line edit.
    void Type(int row, int col, const QString &text)
    {
        ClickCell(row, col);
        QTest::keyClick(&Grid(), text.at(0).toLatin1());
        auto *line = qobject_cast<QLineEdit *>(Editor());
        ASSERT_NE(line, nullptr);
        QTest::keyClicks(line, text.mid(1));
        Enter();
    }

    // A double click opens the drop-down list, the arrow keys move to another entry.
    void Choose(int row, int col, Qt::Key arrow, const QString &expected)
    {
        ClickCell(row, col);
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {},
                           Grid().visualItemRect(Grid().item(row - 1, col)).center());
        auto *list = qobject_cast<QComboBox *>(Editor());
        ASSERT_NE(list, nullptr);
        QTest::keyClick(list, arrow);
        ASSERT_EQ(list->currentText(), expected);
        Enter();
    }

    // The texts of the message boxes shown, one a line.
    QString Told() const
    {
        QStringList told;
        for (const AnsweringMsgb::Shown &shown : msgb.shown)
            told << shown.text;
        return told.join('\n');
    }
};
