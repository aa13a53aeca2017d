#include "NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "Bits.h"

namespace {

using kv::invariantText;
using kv::readNumber;
using kv::regionalText;
using kvtest::expectSameBits;
using kvtest::Inf;
using kvtest::NaN;

constexpr double Max = std::numeric_limits<double>::max();
constexpr double Denorm = std::numeric_limits<double>::denorm_min();

struct TextCase {
    double x;
    const char* invariant;
    const char* regionalComma;
};

const TextCase TextCases[] = {
    {12, " 12", "12"},
    {9000, " 9000", "9000"},
    {63.7, " 63.7", "63,7"},
    {1, " 1", "1"},
    {0, " 0", "0"},
    {-0.0, " 0", "0"},
    {0.925, " .925", "0,925"},
    {0.023, " .023", "0,023"},
    {-1, "-1", "-1"},
    {-2.75, "-2.75", "-2,75"},
    {-0.5, "-.5", "-0,5"},
    {0.1 + 0.2, " .3", "0,3"},
    {1.0 / 3, " .333333333333333", "0,333333333333333"},
    {2.0 / 3, " .666666666666667", "0,666666666666667"},
    {-200.0 / 3, "-66.6666666666667", "-66,6666666666667"},
    {9.9999999999999995, " 10", "10"},
    {123456789012345, " 123456789012345", "123456789012345"},
    {999999999999999, " 999999999999999", "999999999999999"},
    {999999999999999.9, " 1E+15", "1E+15"},
    {1234567890123456, " 1.23456789012346E+15", "1,23456789012346E+15"},
    {1e20, " 1E+20", "1E+20"},
    {-1.5e300, "-1.5E+300", "-1,5E+300"},
    {0.0001, " .0001", "0,0001"},
    {0.00012345, " .00012345", "0,00012345"},
    {0.00001, " 1E-05", "1E-05"},
    {-1.5e-7, "-1.5E-07", "-1,5E-07"},
    {Max, " 1.79769313486231E+308", "1,79769313486231E+308"},
    {-Max, "-1.79769313486231E+308", "-1,79769313486231E+308"},
    {Denorm, " 4.94065645841247E-324", "4,94065645841247E-324"},
    {Inf, " Inf", "Inf"},
    {-Inf, "-Inf", "-Inf"},
    {NaN, " NaN", "NaN"},
};

TEST(NumberText, InvariantAndRegionalTexts) {
    for (const TextCase& c : TextCases) {
        SCOPED_TRACE(c.invariant);
        EXPECT_EQ(invariantText(c.x), c.invariant);
        EXPECT_EQ(regionalText(c.x, ","), c.regionalComma);
    }
}

TEST(NumberText, EveryFiniteTextReadsBackAsItsValue) {
    for (const TextCase& c : TextCases) {
        if (!std::isfinite(c.x)) continue;
        SCOPED_TRACE(c.invariant);
        const double back = readNumber(invariantText(c.x));
        ASSERT_TRUE(std::isfinite(back));
        // The text holds 15 digits: reading it back and writing it again
        // gives the same text, and a value of at most 15 digits is exact.
        EXPECT_EQ(invariantText(back), c.invariant);
        EXPECT_EQ(readNumber(regionalText(c.x, ".")), back);
    }
    for (const double x : {12.0, 0.925, 0.023, -0.5, 63.7, 1e-5, 1.5e-7, 1e20, 123456789012345.0})
        expectSameBits(readNumber(invariantText(x)), x);
}

// Across the whole range of doubles, the 15-digit text is stable under
// reading and writing again, and the two point-texts read the same.
TEST(NumberText, RandomDoublesReadBack) {
    std::mt19937_64 bits(20261227);
    // Half of the draws are any bit pattern, half lie where both the fixed
    // and the exponent form occur.
    std::uniform_real_distribution<double> decades(-7, 17);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        const double x = i % 2 ? std::bit_cast<double>(bits()) : std::pow(10.0, decades(bits));
        if (!std::isfinite(x)) continue;
        const std::string text = invariantText(x);
        const double back = readNumber(text);
        const bool ok =
            std::isfinite(back) && invariantText(back) == text && readNumber(regionalText(x, ".")) == back;
        if (!ok) {
            ++failures;
            ADD_FAILURE() << text;
        }
    }
}

TEST(NumberText, ChartTickLabelsOfATopOfSix) {
    const double fractions[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
    const char* comma[] = {"6", "5,4", "4,8", "4,2", "3,6", "3", "2,4", "1,8", "1,2", "0,6"};
    const char* point[] = {"6", "5.4", "4.8", "4.2", "3.6", "3", "2.4", "1.8", "1.2", "0.6"};
    const double top = 6;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(fractions[i]);
        EXPECT_EQ(regionalText(top * fractions[i], ","), comma[i]);
        EXPECT_EQ(regionalText(top * fractions[i], "."), point[i]);
    }
}

TEST(NumberText, ChartTickLabelsOfLargerTops) {
    struct Case {
        double top, f;
        const char* text;
    };
    const Case cases[] = {
        {15000, 0.8, "12000"}, {15000, 0.7, "10500"},  {15000, 0.3, "4500"}, {15000, 0.1, "1500"},
        {1.5, 0.3, "0,45"},    {100000, 0.9, "90000"}, {0.15, 0.1, "0,015"}, {60, 0.7, "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(regionalText(c.top * c.f, ","), c.text);
    }
}

TEST(NumberText, RegionalTextWithoutADecimalSignWritesAPoint) { EXPECT_EQ(regionalText(0.6, ""), "0.6"); }

TEST(NumberText, ReadNumber) {
    const std::string tinyThenBig = "0." + std::string(400, '0') + "1e401";
    const std::string manyDigits = "1" + std::string(400, '0');
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"0 .925", 0.925},
        {" 12", 12},
        {"-0.5", -0.5},
        {"-.5", -0.5},
        {"+.5", 0.5},
        {"5.", 5},
        {"12 000", 12000},
        {"1,5", 1},
        {"12 В", 12},
        {"1.2.3", 1.2},
        {" - 5", -5},
        {"\t1\n2\r3 ", 123},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {".", 0},
        {"-", 0},
        {"--5", 0},
        {"+-5", 0},
        {"0x10", 0},
        {"inf", 0},
        {"nan", 0},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5e-3", 0.0025},
        {"1 e 3", 1000},
        {"1e", 1},
        {"1e+", 1},
        {"1e-", 1},
        {"1ex", 1},
        {"1e3.5", 1000},
        {"00012.500", 12.5},
        {"-0", -0.0},
        {"0e99999999999999999999", 0},
        {"1e400", Inf},
        {"-1e400", -Inf},
        {"1e99999999999999999999", Inf},
        {"1.8e308", Inf},
        {"1.7976931348623157e308", Max},
        {"1e-400", 0},
        {"2e-324", 0},
        {"-1e-400", -0.0},
        {"1e-99999999999999999999", 0},
        {"4.9e-324", Denorm},
        {"2.5e-324", Denorm},
        {tinyThenBig, 1},
        {manyDigits, Inf},
        {manyDigits + "e-400", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text);
        expectSameBits(readNumber(c.text), c.value);
    }
}

TEST(Rounding, HalfToEven) {
    struct Case {
        double x, whole;
    };
    // clang-format off
    const Case cases[] = {
        {0.5, 0},          {1.5, 2},           {2.5, 2},   {3.5, 4},         {-0.5, 0},
        {-1.5, -2},        {-2.5, -2},         {2.4, 2},   {2.6, 3},         {-2.6, -3},
        {0.49999999999999994, 0}, {4503599627370497.0, 4503599627370497.0}, {1e300, 1e300},
        {32767.5, 32768},  {-32768.5, -32768},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(kv::roundHalfEven(c.x), c.whole);
    }
    EXPECT_TRUE(std::isnan(kv::roundHalfEven(NaN)));
    EXPECT_EQ(kv::roundHalfEven(-Inf), -Inf);
}

TEST(Rounding, SixteenBitHalfToEven) {
    struct Case {
        double x;
        std::optional<std::int16_t> v;
    };
    // clang-format off
    const Case cases[] = {
        {0.5, 0},           {1.5, 2},           {2.5, 2},          {-0.5, 0},
        {32767.4, 32767},   {32767.5, std::nullopt}, {-32768.5, -32768},
        {-32768.6, std::nullopt}, {-40000, std::nullopt}, {1e300, std::nullopt},
        {NaN, std::nullopt}, {Inf, std::nullopt}, {-Inf, std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(kv::toInt16HalfEven(c.x), c.v);
    }
}

TEST(Rounding, Down) {
    struct Case {
        double x, whole;
    };
    const Case cases[] = {{2.7, 2}, {3, 3}, {-2.1, -3}, {-0.5, -1}, {0.999, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(kv::roundDown(c.x), c.whole);
    }
}

// The conversions must not follow the C library's locale, which a Russian
// desktop sets to a comma.
TEST(NumberText, IgnoresTheCLocale) {
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    struct Restore {
        ~Restore() { std::setlocale(LC_ALL, "C"); }
    } restore;
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    EXPECT_EQ(invariantText(0.925), " .925");
    EXPECT_EQ(invariantText(-2.75), "-2.75");
    EXPECT_EQ(invariantText(1.5e-7), " 1.5E-07");
    EXPECT_EQ(regionalText(5.4, "."), "5.4");
    EXPECT_EQ(readNumber("0 .925"), 0.925);
    EXPECT_EQ(readNumber("2.5e-3"), 0.0025);
    EXPECT_EQ(readNumber("1,5"), 1);
}

}  // namespace
