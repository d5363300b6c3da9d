/*
 * Checks that `Opener` refuses options, paths, unlisted schemes and line breaks, and hands an
 * accepted address on unchanged. The replacement records addresses, so the final list also proves
 * that no refused one got through.
 */
#include <gmock/gmock.h>

#include "platform/window/Opener.h"

namespace velo {
namespace {

TEST(OpenerTest, OpensKnownSchemesOnly) {
    std::vector<std::string> opened;
    const Opener::Replacement desktop([&](const std::string& address) { opened.push_back(address); });
    for (const char* refused : {"", "--help", "/bin/sh", "javascript:alert(1)", "ssh://host", "https://a\nb"}) {
        EXPECT_FALSE(Opener::Open(refused)) << refused;
    }
    EXPECT_TRUE(Opener::Open("mailto:a@example.org?subject=$(id)"));
    EXPECT_THAT(opened, testing::ElementsAre("mailto:a@example.org?subject=$(id)"));
}

}  // namespace
}  // namespace velo
