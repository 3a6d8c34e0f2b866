// Exceptions that the library drops on purpose are written to standard
// error once per place in a debug build, so that a fault in a test run shows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/Helpers/DroppedException.h"

using Orva::Qiv::WinForms::Helpers::DroppedException;

namespace {

void DropAt(const char* where, const std::string& message) {
    try {
        throw std::runtime_error(message);
    } catch (...) {
        DroppedException::Report(where);
    }
}

}  // namespace

TEST(DroppedExceptionTest, ADebugBuildWritesTheFirstDropOfEachPlaceOnce) {
    testing::internal::CaptureStderr();
    DropAt("test place one", "first fault");
    DropAt("test place one", "second fault");
    DropAt("test place two", "third fault");
    const std::string written = testing::internal::GetCapturedStderr();
#ifdef NDEBUG
    EXPECT_EQ(written, "");
#else
    EXPECT_NE(written.find("test place one dropped an exception: first fault"), std::string::npos) << written;
    EXPECT_EQ(written.find("second fault"), std::string::npos) << written;
    EXPECT_NE(written.find("test place two dropped an exception: third fault"), std::string::npos) << written;
#endif
}
