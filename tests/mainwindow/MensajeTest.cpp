// The processing notice: its text label where the animation file is missing or cannot be played,
// the animation where it can, and what closing it stops.
#include "tests/support/Printers.h"

#include "mainwindow/Mensaje.h"

#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Each test builds the notice over its own temporary program folder, and only the tests that want
// an animation write Barra.avi into it before the notice is made.
class Notice : public ::testing::Test
{
protected:
    // ASSERT here ends the test before any notice is built when the temporary folder could not be
    // made.
    void SetUp() override { ASSERT_TRUE(programFolder.isValid()); }

    // Being a void helper, a failed open records a fatal failure and returns before writing; the
    // test itself goes on.
    void WriteAnimation(const QByteArray &content) const
    {
        QFile file(programFolder.filePath("Barra.avi"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // isVisibleTo asks whether the label would show along with the notice, so it answers the same
    // before show() as after it.
    static bool Shown(const Mensaje &notice, const char *name)
    {
        return notice.findChild<QLabel *>(name)->isVisibleTo(&notice);
    }

    QTemporaryDir programFolder;
};

TEST_F(Notice, ShowsItsLabelWithoutTheAnimationFile)
{
    Mensaje notice(programFolder.path());
    notice.show();
    EXPECT_TRUE(notice.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    const QLabel &title = *notice.findChild<QLabel *>("TXT_Mensaje");
    EXPECT_EQ(title.text(), "Processing Information ...");
    EXPECT_TRUE(title.font().bold());
    EXPECT_TRUE(Shown(notice, "Label1"));
    EXPECT_EQ(notice.findChild<QLabel *>("Label1")->text(), "Processing Information ...");
    EXPECT_FALSE(Shown(notice, "Anima"));
    // Without an animation, the notice's Timer1 is expected to keep an interval of zero.
    EXPECT_EQ(notice.Timer1.Interval(), 0);
}

TEST_F(Notice, ShowsItsLabelForAnAnimationItCannotPlay)
{
    WriteAnimation("RIFF\0\0\0\0AVI LIST");
    Mensaje notice(programFolder.path());
    EXPECT_TRUE(Shown(notice, "Label1"));
    EXPECT_FALSE(Shown(notice, "Anima"));
}

TEST_F(Notice, PlaysTheAnimationUntilItIsClosed)
{
    // A picture of one pixel in a format that the animation can play.
    WriteAnimation(QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAAAAAAALAAAAAABAAEAAAICRAEAOw=="));
    Mensaje notice(programFolder.path());
    notice.show();
    EXPECT_FALSE(Shown(notice, "Label1"));
    ASSERT_TRUE(Shown(notice, "Anima"));
    const QMovie *animation = notice.findChild<QLabel *>("Anima")->movie();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->state(), QMovie::Running);

    // Closing must stop the movie, not only hide the notice.
    notice.close();
    EXPECT_EQ(animation->state(), QMovie::NotRunning);
    EXPECT_FALSE(Shown(notice, "Anima"));
}

} // namespace
