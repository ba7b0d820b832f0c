// SPDX-License-Identifier: GPL-3.0-or-later
#include "Prompts.h"
#include "QtPrompts.h"

#include <QApplication>
#include <gtest/gtest.h>

// The window tests run with an application object and, as the program does,
// with Qt's dialogs for the prompts; a test's scripted prompts stand in for
// them while it runs.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the cases, as ctest does to register them, needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    QtPrompts dialogs;
    setPrompts(&dialogs);
    return RUN_ALL_TESTS();
}
