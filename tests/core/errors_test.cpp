/*
 * Checks the core's failure values, the Result type and the version constants. A failure built
 * from a code and a message converts to JSON whose keys come out as ok, error, code, args in that
 * order, with args an empty object when no named values are given. Named values keep the order
 * they were given in and their JSON kind, so an integer stays an integer. A Result<int> holds
 * either a value, read with *, or a failure, read with failure().
 */
#include "errors.h"
#include "version.h"

#include <gtest/gtest.h>

#include <string>

using orvanta::failure;
using orvanta::Json;

TEST(Failure, WithoutNamedValuesHasEmptyArgsAndFixedKeyOrder)
{
    auto f = failure("parallel", "Ose X i Y su (skoro) paralelne — provjeri tačke.");
    Json j = orvanta::to_json(f);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"ok", "error", "code", "args"}));
    EXPECT_EQ(j["ok"], false);
    EXPECT_TRUE(j["args"].is_object());
    EXPECT_TRUE(j["args"].empty());
}

TEST(Failure, NamedValuesKeepOrderAndKind)
{
    auto f = failure("bad_data", "Neispravni podaci za Y1/Y2.", {{"p2", "Y2"}, {"p1", "Y1"}});
    EXPECT_EQ(f.args.dump(), R"({"p2":"Y2","p1":"Y1"})");
    auto d = failure("decimals_range", "Broj decimala mora biti između 0 i 15.", {{"max", 15}});
    EXPECT_TRUE(d.args["max"].is_number_integer());
}

TEST(Result, HoldsEitherValueOrFailure)
{
    orvanta::Result<int> good = 3;
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(*good, 3);
    orvanta::Result<int> bad = failure("no_points", "Nema tačaka za izvoz.");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.failure().code, "no_points");
}

TEST(Version, Constants)
{
    EXPECT_STREQ(orvanta::APP_NAME, "Orvanta");
    EXPECT_STREQ(orvanta::APP_VERSION, "1.0.0");
    EXPECT_STRNE(orvanta::AUTHOR, "");
}
