// Test main for the window tests: a real QApplication, offscreen unless the
// caller names a platform (the X pass names xcb).
#include <QApplication>
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "Services.h"

namespace {

// Tests share one application: what one leaves behind is checked and cleared
// before the next begins.
class EndOfTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { uitest::endOfTest(); }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::initApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndOfTest);
    return RUN_ALL_TESTS();
}
