/*
 * Checks that a draft becomes a mailto address with percent-encoded parts, so that a space arrives
 * as %20 and a plus as %2B.
 */
#include <gtest/gtest.h>

#include "game/services/Email.h"

namespace velo {
namespace {

TEST(EmailTest, TheDraftReachesTheMailProgramWithSpacesAndPlusSignsKept) {
    std::string opened;
    // Catches the address in a string, and has to live through both sends.
    const Opener::Replacement desktop([&opened](const std::string& address) { opened = address; });
    Email::Send("a+b@example.org", "Two words", "");
    EXPECT_EQ(opened, "mailto:a%2Bb%40example.org?subject=Two%20words&body=");
    Email::Send("x@example.org", "1 + 1", "line\nnext & more?");
    EXPECT_EQ(opened, "mailto:x%40example.org?subject=1%20%2B%201&body=line%0Anext%20%26%20more%3F");
}

}  // namespace
}  // namespace velo
