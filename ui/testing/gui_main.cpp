// Test main for the window tests: a real QApplication, offscreen unless the
// caller names a platform (the X pass names xcb).
#include <QApplication>
#include <gtest/gtest.h>

#include "Services.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::initApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
