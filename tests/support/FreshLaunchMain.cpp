// The main of every test program that runs the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LaunchState.h"

namespace {

class FreshLaunchForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { launch_.restore(); }

    const support::LaunchState launch_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Made before any test has run, so that it takes down what a new process holds.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLaunchForEachTest);
    return RUN_ALL_TESTS();
}
