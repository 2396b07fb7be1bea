#include "cli/batch_progress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

namespace brontel {
namespace {

using testing::HasSubstr;
using testing::Not;

// The first rows pay for loading fonts: the line shows no time left until a few are done,
// and then one from the rate so far.
TEST(BatchProgress, TellsTheTimeLeftOnlyOnceAFewRowsAreDone) {
    std::ostringstream err;
    BatchProgress progress(err, true, 1000);
    progress.rowDone();
    EXPECT_THAT(err.str(), HasSubstr("1/1000 rows"));
    EXPECT_THAT(err.str(), Not(HasSubstr("left")));
    for (int i = 0; i < 8; ++i) progress.rowDone();
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    progress.rowDone();
    EXPECT_THAT(err.str(), HasSubstr("10/1000 rows"));
    EXPECT_THAT(err.str(), HasSubstr(" s left"));
}

}  // namespace
}  // namespace brontel
