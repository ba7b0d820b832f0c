#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs with an application object, so widget tests and
// picture decoding have what Qt needs; unit tests simply ignore it.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
