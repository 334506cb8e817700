#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need a QApplication for the whole run; the platform plugin comes from the
// environment (offscreen under ctest).
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
