#include <gtest/gtest.h>

#include "server/web/FormFields.h"

namespace vorak::server {
namespace {

TEST(FormFields, DecodeAsFormsAreEncoded) {
    const struct {
        std::string_view body;
        std::optional<std::string> p;
    } cases[] = {
        {"p=abc", "abc"},
        {"x=1&p=a%2Bb%3D%3D&p=second", "a+b=="},
        {"p=a+b", "a b"},
        {"%70=named%20in%20code", "named in code"},
        {"p=", ""},
        {"p", ""},
        {"pp=1&xp=2", std::nullopt},
        {"", std::nullopt},
        {"p=%4", std::nullopt},
        {"p=%zz", std::nullopt},
        {"p=%00end", std::string("\0end", 4)},
    };
    for (const auto& c : cases) EXPECT_EQ(FormField(c.body, "p"), c.p) << c.body;
}

}  // namespace
}  // namespace vorak::server
