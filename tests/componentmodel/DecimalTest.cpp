/*
 * Pins down the decimal number type: parsing and formatting, exact arithmetic, rounding,
 * comparison and conversion. A value carries a scale, the count of digits after the point, so many
 * checks compare text: 1.0 and 1.00 are equal as numbers but print differently. The limits are
 * tested from both sides, with overflow and division by zero reported as exceptions.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/system/Decimal.h"
#include "platform/system/Exception.h"

using System::Decimal;

namespace {

// Parse throws on bad text, so a mistyped literal fails the test instead of becoming zero.
Decimal D(const char* text) { return Decimal::Parse(text); }

TEST(Decimal, ParseKeepsTheScaleAndFormatsItBack) {
    struct Case {
        const char* text;
        const char* formatted;
        int scale;
    };
    // An exponent moves the point and with it the scale: "1.5e3" has scale 0, "25e-3" scale 3. In
    // the last two rows the digits 15 and 25 lose their final 5; both are ties, and both go to the
    // even digit 2.
    const Case cases[] = {
        {"12.50", "12.50", 2},   {"-0.001", "-0.001", 3}, {"  7 ", "7", 0},     {"+.5", "0.5", 1},
        {"1.5e3", "1500", 0},    {"25e-3", "0.025", 3},   {"-0", "0", 0},       {"0.00", "0.00", 2},
        {"79228162514264337593543950335", "79228162514264337593543950335", 0},
        // More than 28 places round half to even at the 28th.
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002", 28},
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002", 28},
    };
    for (const Case& c : cases) {
        Decimal d = D(c.text);
        EXPECT_EQ(d.ToString(), c.formatted) << c.text;
        EXPECT_EQ(d.GetScale(), c.scale) << c.text;
    }
    for (const char* bad : {"", "-", ".", "1.2.3", "1e", "12a", "0x10", "1 2"}) {
        EXPECT_THROW(Decimal::Parse(bad), System::FormatException) << bad;
        // Starts at 3 and not 0, so a failed TryParse that cleared its output would be noticed.
        Decimal untouched(3);
        EXPECT_FALSE(Decimal::TryParse(bad, untouched)) << bad;
        EXPECT_EQ(untouched, Decimal(3));
    }
    // One more than the largest value parsed above; too large is reported differently from
    // malformed.
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), System::OverflowException);
    EXPECT_THROW(Decimal::Parse("1e29"), System::OverflowException);
}

TEST(Decimal, ArithmeticIsExact) {
    EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
    EXPECT_EQ((D("1.10") + D("2.205")).ToString(), "3.305");
    // The result keeps the larger scale of the two operands, even when it is zero.
    EXPECT_EQ((D("1") - D("1.00")).ToString(), "0.00");
    // A product adds the scales, 1 + 1 = 2, so the value -1 prints as "-1.00".
    EXPECT_EQ((D("-2.5") * D("0.4")).ToString(), "-1.00");
    EXPECT_EQ((D("10") / D("4")).ToString(), "2.5");
    EXPECT_EQ((D("1.00") / D("3")).ToString(), "0.3333333333333333333333333333");
    EXPECT_EQ((D("2") / D("3")).ToString(), "0.6666666666666666666666666667");
    // The quotient is cut to -3, leaving -7.5 + 6 = -1.5; the sign follows the left operand.
    EXPECT_EQ((D("-7.5") % D("2")).ToString(), "-1.5");
    EXPECT_EQ((D("12.50") * Decimal(3) / Decimal(4)).ToString(), "9.375");
    EXPECT_THROW(D("1") / Decimal(0), System::DivideByZeroException);
    EXPECT_THROW(Decimal::MaxValue + Decimal(1), System::OverflowException);
    EXPECT_THROW(Decimal::MaxValue * D("1.5"), System::OverflowException);
    EXPECT_EQ((Decimal::MaxValue + Decimal::MinValue).ToString(), "0");
}

TEST(Decimal, CompareRoundAndConvert) {
    EXPECT_EQ(D("1.0"), D("1.00"));
    EXPECT_LT(D("-1"), D("0"));
    EXPECT_LT(D("0.09"), D("0.1"));
    EXPECT_GT(D("-0.09"), D("-0.1"));
    EXPECT_EQ(D("0"), D("-0.000"));
    // Equal values need equal hashes, or a hashed container could miss 1 when it holds 1.0.
    EXPECT_EQ(std::hash<Decimal>()(D("1.0")), std::hash<Decimal>()(D("1")));

    // Ties go to the even neighbour, so 2.5 drops to 2 while 3.5 rises to 4.
    EXPECT_EQ(Decimal::Round(D("2.5")).ToString(), "2");
    EXPECT_EQ(Decimal::Round(D("3.5")).ToString(), "4");
    EXPECT_EQ(Decimal::Round(D("1.2345"), 2).ToString(), "1.23");
    EXPECT_EQ(Decimal::RoundAwayFromZero(D("-2.5")).ToString(), "-3");
    EXPECT_EQ(Decimal::Floor(D("-1.2")).ToString(), "-2");
    EXPECT_EQ(Decimal::Ceiling(D("1.2")).ToString(), "2");
    EXPECT_EQ(Decimal::Truncate(D("-1.9")).ToString(), "-1");
    EXPECT_EQ(Decimal::Normalize(D("1.500")).ToString(), "1.5");
    EXPECT_THROW(Decimal::Round(D("1"), 29), System::ArgumentOutOfRangeException);

    // The double nearest to 0.1 is not exactly 0.1; the conversion must not bring its stray digits
    // along.
    EXPECT_EQ(Decimal(0.1).ToString(), "0.1");
    EXPECT_EQ(Decimal(-1234.5f).ToString(), "-1234.5");
    EXPECT_DOUBLE_EQ(D("2.75").ToDouble(), 2.75);
    // Conversion to an integer drops the fraction, so -9.99 gives -9 and not -10.
    EXPECT_EQ(D("-9.99").ToInt32(), -9);
    // Written as a subtraction because 2147483648 does not fit an int, so its negative cannot be a
    // plain int literal.
    EXPECT_EQ(Decimal(-2147483648LL).ToInt32(), -2147483647 - 1);
    EXPECT_THROW(D("2147483648").ToInt32(), System::OverflowException);
    EXPECT_EQ(Decimal(static_cast<long long>(-9223372036854775807LL - 1)).ToInt64(), -9223372036854775807LL - 1);
    EXPECT_THROW(Decimal(1e30), System::OverflowException);
    EXPECT_THROW(Decimal(std::numeric_limits<double>::quiet_NaN()), System::OverflowException);
}

}  // namespace
