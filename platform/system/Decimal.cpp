/*
 * Does decimal arithmetic on integers: operands are widened to 256 bits, combined exactly or
 * divided with the remainder kept, and brought back to 96 bits and at most 28 places in one
 * rounding step. Parsing, the arithmetic operators and the rounding functions all end in Fit,
 * which must run before the checking constructor because that constructor throws on an oversized
 * magnitude or scale. The sign travels beside the magnitude and matters to Fit only for directed
 * rounding. Comparison aligns two values to a common scale without rounding, and hashing strips
 * trailing zeros first, so that both ignore how a value was written. The helpers share no mutable
 * state.
 */
#include "platform/system/Decimal.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

namespace System {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

const char* const kOverflow = "Value was either too large or too small for a Decimal.";

// A 256-bit unsigned integer, little-endian 64-bit limbs: wide enough for a
// 96-bit magnitude scaled by 10^28 and for the product of two magnitudes.
struct U256 {
    // Zeroed by default, and the helpers rely on it: From sets just the two low limbs, and Mul
    // adds its partial products onto the existing contents.
    std::array<u64, 4> w{};

    static U256 From(u128 v) {
        U256 r;
        r.w[0] = static_cast<u64>(v);
        r.w[1] = static_cast<u64>(v >> 64);
        return r;
    }
    bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    bool Fits96() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
    u128 Low128() const { return (static_cast<u128>(w[1]) << 64) | w[0]; }
    bool Odd() const { return (w[0] & 1) != 0; }
    // True when the top bits are free so that a multiplication by 10 cannot overflow.
    bool CanTimes10() const { return (w[3] >> 59) == 0; }
};

int Cmp(const U256& a, const U256& b) {
    for (int i = 3; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

// A carry out of the top limb is discarded. The largest sums come from two aligned magnitudes,
// each below 2^190, so none arises.
U256 Add(const U256& a, const U256& b) {
    U256 r;
    u128 carry = 0;
    for (int i = 0; i < 4; ++i) {
        u128 s = static_cast<u128>(a.w[i]) + b.w[i] + carry;
        r.w[i] = static_cast<u64>(s);
        carry = s >> 64;
    }
    return r;
}

// a - b, with a >= b.
U256 Sub(const U256& a, const U256& b) {
    U256 r;
    u64 borrow = 0;
    for (int i = 0; i < 4; ++i) {
        // The subtraction wraps in 128 bits when the limb goes below zero, which fills the high
        // half with ones; a nonzero high half is therefore the borrow.
        u128 d = static_cast<u128>(a.w[i]) - b.w[i] - borrow;
        r.w[i] = static_cast<u64>(d);
        borrow = static_cast<u64>(d >> 64) ? 1 : 0;
    }
    return r;
}

U256 MulSmall(const U256& a, u64 m) {
    U256 r;
    u128 carry = 0;
    for (int i = 0; i < 4; ++i) {
        // Cannot overflow 128 bits, as the carry stays below 2^64. The carry out of the last limb
        // is lost, so callers must leave room, for instance by asking CanTimes10 first.
        u128 p = static_cast<u128>(a.w[i]) * m + carry;
        r.w[i] = static_cast<u64>(p);
        carry = p >> 64;
    }
    return r;
}

// The low 256 bits of a * b (callers keep the product below 2^256).
U256 Mul(const U256& a, const U256& b) {
    U256 r;
    for (int i = 0; i < 4; ++i) {
        u128 carry = 0;
        for (int j = 0; i + j < 4; ++j) {
            // The largest value is (2^64-1)^2 + 2*(2^64-1) = 2^128-1, so product, earlier sum and
            // carry just fit.
            u128 p = static_cast<u128>(a.w[i]) * b.w[j] + r.w[i + j] + carry;
            r.w[i + j] = static_cast<u64>(p);
            carry = p >> 64;
        }
    }
    return r;
}

// a /= d, returns the remainder.
u64 DivSmall(U256& a, u64 d) {
    u128 rem = 0;
    for (int i = 3; i >= 0; --i) {
        // Works from the top limb down. Since rem < d, the quotient of each step fits one limb and
        // the cast loses nothing.
        u128 cur = (rem << 64) | a.w[i];
        a.w[i] = static_cast<u64>(cur / d);
        rem = cur % d;
    }
    return static_cast<u64>(rem);
}

// Position of the highest set bit plus one, and 0 for zero, which makes DivMod skip its loop. The
// limb test also matters because __builtin_clzll is undefined for 0.
int BitLength(const U256& a) {
    for (int i = 3; i >= 0; --i)
        if (a.w[i]) return i * 64 + 64 - __builtin_clzll(a.w[i]);
    return 0;
}

U256 ShiftLeft1(const U256& a) {
    U256 r;
    for (int i = 3; i >= 0; --i) r.w[i] = (a.w[i] << 1) | (i > 0 ? a.w[i - 1] >> 63 : 0);
    return r;
}

// Long division, bit by bit; d is not zero.
void DivMod(const U256& n, const U256& d, U256& q, U256& r) {
    // The outputs are cleared before the inputs are read, so q and r must not be the same objects
    // as n or d.
    q = U256{};
    r = U256{};
    for (int bit = BitLength(n) - 1; bit >= 0; --bit) {
        r = ShiftLeft1(r);
        r.w[0] |= (n.w[bit / 64] >> (bit % 64)) & 1;
        // r < d holds before each step, so after shifting in a bit r is below 2d and one
        // subtraction is enough. For 7 / 2 the remainders run 1, 3-2=1, 3-2=1, giving q = 3 and r
        // = 1.
        if (Cmp(r, d) >= 0) {
            r = Sub(r, d);
            q.w[bit / 64] |= u64{1} << (bit % 64);
        }
    }
}

U256 Pow10(int n) {
    U256 r = U256::From(1);
    // 10^19 is the largest power of ten below 2^64, so it is the biggest step MulSmall can take.
    // What remains is 0 to 18, the range of the table: 28 becomes one step of 19 and then 10^9.
    for (; n >= 19; n -= 19) r = MulSmall(r, 10000000000000000000ULL);
    static const u64 small[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
                                100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL,
                                10000000000000ULL, 100000000000000ULL, 1000000000000000ULL,
                                10000000000000000ULL, 100000000000000000ULL, 1000000000000000000ULL};
    return MulSmall(r, small[n]);
}

// What was cut off below the last kept digit, compared with half a unit.
enum class Fraction { Zero, Below, Half, Above };

// Adds the next more significant cut digit to the summary of those below it, so digits must be fed
// from the least significant up. Cutting 51 feeds 1 (Below) and then 5 (Above), while cutting 50
// feeds 0 (Zero) and then 5, an exact Half.
Fraction Drop(Fraction lower, unsigned digit) {
    if (digit > 5) return Fraction::Above;
    if (digit == 5) return lower == Fraction::Zero ? Fraction::Half : Fraction::Above;
    return digit == 0 && lower == Fraction::Zero ? Fraction::Zero : Fraction::Below;
}

enum class Rounding { HalfEven, HalfAwayFromZero, TowardZero, Floor, Ceiling };

// Decides whether the magnitude grows by one unit. As the sign is kept apart, Floor grows only
// negative values (-1.2 to -2) and Ceiling only positive ones (1.2 to 2). `odd` is the parity of
// the last kept digit.
bool RoundsUp(Fraction f, Rounding mode, bool odd, bool negative) {
    switch (mode) {
    case Rounding::HalfEven:
        return f == Fraction::Above || (f == Fraction::Half && odd);
    case Rounding::HalfAwayFromZero:
        return f == Fraction::Above || f == Fraction::Half;
    case Rounding::TowardZero:
        return false;
    case Rounding::Floor:
        return negative && f != Fraction::Zero;
    case Rounding::Ceiling:
        return !negative && f != Fraction::Zero;
    }
    return false;
}

// Divides m by 10 until it fits 96 bits and the scale is at most
// `maxScale`, then rounds. Throws OverflowException when the integer part
// does not fit.
void Fit(U256& m, int& scale, int maxScale, Fraction fraction, Rounding mode, bool negative) {
    // `fraction` describes what the caller already cut off below m, such as a division remainder,
    // so that all lost digits are rounded once, not in stages.
    bool dropped = fraction != Fraction::Zero;
    while (scale > maxScale || !m.Fits96()) {
        // At scale 0 the next digit would come from the integer part, so the value is out of
        // range.
        if (scale == 0) throw OverflowException(kOverflow);
        fraction = Drop(fraction, static_cast<unsigned>(DivSmall(m, 10)));
        --scale;
        dropped = true;
    }
    if (!dropped || !RoundsUp(fraction, mode, m.Odd(), negative)) return;
    m = Add(m, U256::From(1));
    if (!m.Fits96()) {  // exactly 2^96: one more digit goes
        if (scale == 0) throw OverflowException(kOverflow);
        // 2^96 ends in 6, so this cut leaves 7922816251426433759354395033 with a fraction above
        // half, and rounding up gives a last digit of 4. The result is far below 96 bits, so no
        // further pass is needed.
        unsigned digit = static_cast<unsigned>(DivSmall(m, 10));
        --scale;
        if (RoundsUp(Drop(Fraction::Zero, digit), mode, m.Odd(), negative)) m = Add(m, U256::From(1));
    }
}

// Both magnitudes at the larger scale.
void Align(const Decimal& a, const Decimal& b, U256& ma, U256& mb, int& scale) {
    // Only the operand with the smaller scale is multiplied, by at most 10^28, so both results
    // stay below 2^190. 1.5 and 0.25 become 150 and 25 at scale 2.
    scale = std::max(a.GetScale(), b.GetScale());
    ma = Mul(U256::From(a.GetMagnitude()), Pow10(scale - a.GetScale()));
    mb = Mul(U256::From(b.GetMagnitude()), Pow10(scale - b.GetScale()));
}

std::string MagnitudeDigits(u128 v) {
    if (v == 0) return "0";
    // A 128-bit value has at most 39 decimal digits. They are produced last digit first and
    // reversed below.
    char buf[48];
    int n = 0;
    while (v) {
        buf[n++] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    }
    std::string s;
    s.reserve(static_cast<std::size_t>(n));
    while (n) s += buf[--n];
    return s;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Parses into `out`; returns false for a malformed text and throws
// OverflowException for a value out of range.
bool ParseImpl(std::string_view text, Decimal& out) {
    std::size_t i = 0, n = text.size();
    while (i < n && IsSpace(text[i])) ++i;
    while (n > i && IsSpace(text[n - 1])) --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;  // significant digits, without leading zeros
    long long fracDigits = 0;
    bool anyDigit = false, point = false;
    for (; i < n; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (point) ++fracDigits;
            if (!digits.empty() || c != '0') digits += c;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        if (i >= n) return false;
        for (; i < n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            // Stops growing after about ten digits, so a very long exponent cannot overflow; by
            // then the value is out of range or rounds to zero anyway, unless the digits are all
            // zero.
            if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (expNegative) exponent = -exponent;
    }
    if (i != n) return false;

    // value = digits * 10^(-scale)
    long long scale = fracDigits - exponent;
    // Zero keeps its places where they are legal, so "0.00" has scale 2, and a minus sign is
    // dropped. It is handled before the range checks, so "0e999" is a valid zero.
    if (digits.empty()) {
        out = Decimal(0, static_cast<int>(std::clamp<long long>(scale, 0, Decimal::MaxScale)), false);
        return true;
    }
    if (scale < 0) {
        // "1.5e3" has digits 15 and scale -2, and becomes 1500 at scale 0. The largest magnitude
        // has 29 digits, so checking the length first also prevents appending a huge run of zeros.
        if (static_cast<long long>(digits.size()) - scale > 29) throw OverflowException(kOverflow);
        digits.append(static_cast<std::size_t>(-scale), '0');
        scale = 0;
    }
    // Keep at most 60 digits; the rest only decides the rounding.
    Fraction fraction = Fraction::Zero;
    if (digits.size() > 60) {
        std::size_t cut = digits.size() - 60;
        // Runs from the last digit forward, the order Drop needs. Sixty digits stay below 2^200,
        // so building m cannot overflow.
        for (std::size_t k = digits.size(); k-- > 60;) fraction = Drop(fraction, static_cast<unsigned>(digits[k] - '0'));
        digits.resize(60);
        scale -= static_cast<long long>(cut);
        if (scale < 0) throw OverflowException(kOverflow);
    }
    // A value far below the smallest place rounds to zero.
    if (scale > Decimal::MaxScale + static_cast<long long>(digits.size()) + 1) {
        out = Decimal(0, Decimal::MaxScale, false);
        return true;
    }
    U256 m;
    for (char c : digits) m = Add(MulSmall(m, 10), U256::From(static_cast<u128>(c - '0')));
    // The cast is lossless: after the checks above, scale is between 0 and 89.
    int s = static_cast<int>(scale);
    Fit(m, s, Decimal::MaxScale, fraction, Rounding::HalfEven, negative);
    out = Decimal(m.Low128(), s, negative);
    return true;
}

Decimal RoundTo(const Decimal& d, int decimals, Rounding mode) {
    if (decimals < 0 || decimals > Decimal::MaxScale)
        throw ArgumentOutOfRangeException("decimals", "Decimal can only round to between 0 and 28 digits of precision.");
    // Never adds places: 1.5 rounded to 3 decimals stays 1.5, not 1.500.
    if (d.GetScale() <= decimals) return d;
    U256 m = U256::From(d.GetMagnitude());
    int scale = d.GetScale();
    Fit(m, scale, decimals, Fraction::Zero, mode, d.IsNegative());
    return Decimal(m.Low128(), scale, d.IsNegative());
}

}  // namespace

const Decimal Decimal::MaxValue{(static_cast<Decimal::Magnitude>(1) << 96) - 1, 0, false};
const Decimal Decimal::MinValue{(static_cast<Decimal::Magnitude>(1) << 96) - 1, 0, true};

Decimal::Decimal(Magnitude magnitude, int scale, bool negative) {
    if (magnitude >> 96) throw ArgumentOutOfRangeException("magnitude", "The magnitude of a Decimal has at most 96 bits.");
    if (scale < 0 || scale > MaxScale)
        throw ArgumentOutOfRangeException("scale", "Decimal's scale value must be between 0 and 28, inclusive.");
    mag_ = magnitude;
    scale_ = static_cast<std::uint8_t>(scale);
    // Zero never stores a sign, so operators may pass the sign of an operand even when the result
    // cancels to zero.
    negative_ = negative && magnitude != 0;
}

Decimal::Decimal(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 7.9228162514264337593543950335e28) throw OverflowException(kOverflow);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", value);  // 15 significant digits
    // 0.1 prints as 1.00000000000000e-01 and parses to scale 15; Normalize then strips the padding
    // zeros down to 0.1.
    Decimal parsed;
    ParseImpl(buf, parsed);
    *this = Normalize(parsed);
}

Decimal Decimal::Parse(std::string_view text) {
    Decimal result;
    if (!ParseImpl(text, result))
        throw FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
    return result;
}

// Out-of-range text also gives false here, where Parse lets the OverflowException through.
// `result` is written only on success.
bool Decimal::TryParse(std::string_view text, Decimal& result) noexcept {
    try {
        Decimal r;
        if (!ParseImpl(text, r)) return false;
        result = r;
        return true;
    } catch (...) {
        return false;
    }
}

std::string Decimal::ToString() const {
    std::string digits = MagnitudeDigits(mag_);
    if (scale_ > 0) {
        // Pads so that one digit stands before the point: magnitude 5 at scale 3 becomes "0005"
        // and then "0.005".
        if (digits.size() <= scale_) digits.insert(0, scale_ + 1 - digits.size(), '0');
        digits.insert(digits.size() - scale_, 1, '.');
    }
    return IsNegative() ? "-" + digits : digits;
}

double Decimal::ToDouble() const noexcept { return std::strtod(ToString().c_str(), nullptr); }

long long Decimal::ToInt64() const {
    Decimal t = Truncate(*this);
    const Magnitude limit = static_cast<Magnitude>(1) << 63;
    if (t.IsNegative() ? t.mag_ > limit : t.mag_ >= limit) throw OverflowException("Value was either too large or too small for an Int64.");
    // The magnitude 2^63 is valid only for a negative value and has no positive long long to
    // negate, so the minimum is returned directly.
    if (t.IsNegative()) return t.mag_ == limit ? std::numeric_limits<long long>::min() : -static_cast<long long>(t.mag_);
    return static_cast<long long>(t.mag_);
}

int Decimal::ToInt32() const {
    Decimal t = Truncate(*this);
    // Range is tested after truncation, so -2147483648.9 is accepted and gives -2147483648.
    if (t.mag_ > (static_cast<Magnitude>(1) << 31) || (!t.IsNegative() && t.mag_ == (static_cast<Magnitude>(1) << 31)))
        throw OverflowException("Value was either too large or too small for an Int32.");
    return static_cast<int>(t.ToInt64());
}

Decimal Decimal::operator-() const noexcept {
    Decimal r = *this;
    r.negative_ = !IsNegative() && mag_ != 0;
    return r;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    U256 ma, mb;
    int scale;
    Align(a, b, ma, mb, scale);
    U256 m;
    bool negative;
    // Equal signs add the magnitudes. Otherwise the smaller is subtracted from the larger, as Sub
    // requires, and the larger one gives the sign.
    if (a.IsNegative() == b.IsNegative()) {
        m = Add(ma, mb);
        negative = a.IsNegative();
    } else if (Cmp(ma, mb) >= 0) {
        m = Sub(ma, mb);
        negative = a.IsNegative();
    } else {
        m = Sub(mb, ma);
        negative = b.IsNegative();
    }
    Fit(m, scale, Decimal::MaxScale, Fraction::Zero, Rounding::HalfEven, negative);
    return Decimal(m.Low128(), scale, negative);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    U256 m = Mul(U256::From(a.GetMagnitude()), U256::From(b.GetMagnitude()));
    // Scales add up to at most 56 and the product stays below 2^192, so it is exact until Fit cuts
    // it. 1.20 * 0.5 is 600 at scale 3, "0.600".
    int scale = a.GetScale() + b.GetScale();
    bool negative = a.IsNegative() != b.IsNegative();
    Fit(m, scale, Decimal::MaxScale, Fraction::Zero, Rounding::HalfEven, negative);
    return Decimal(m.Low128(), scale, negative && !m.IsZero());
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw DivideByZeroException();
    bool negative = a.IsNegative() != b.IsNegative();
    // The scale an exact quotient is trimmed back to: 5.00 / 2 gives 2.50, not 2.5. 1 / 8 needs
    // more places than its preferred 0 and ends at 0.125.
    int preferred = std::max(0, a.GetScale() - b.GetScale());
    if (a.IsZero()) return Decimal(0, preferred, false);
    U256 num = U256::From(a.GetMagnitude());
    U256 den = U256::From(b.GetMagnitude());
    int scale = a.GetScale() - b.GetScale();
    // A negative scale is not representable, so the numerator is raised until the quotient's scale
    // is 0. Below, growth stops early only once the numerator reaches 2^251; with a divisor under
    // 2^96 the quotient then exceeds 96 bits, and Fit has to cut digits in any case.
    for (; scale < 0; ++scale) num = MulSmall(num, 10);
    // As many places as fit, so that the rounding below sees every digit.
    while (scale < Decimal::MaxScale + 2 && num.CanTimes10()) {
        num = MulSmall(num, 10);
        ++scale;
    }
    U256 q, r;
    DivMod(num, den, q, r);
    Fraction fraction = Fraction::Zero;
    if (!r.IsZero()) {
        int c = Cmp(ShiftLeft1(r), den);  // r < den < 2^96, so 2r cannot overflow
        fraction = c < 0 ? Fraction::Below : c == 0 ? Fraction::Half : Fraction::Above;
    }
    Fit(q, scale, Decimal::MaxScale, fraction, Rounding::HalfEven, negative);
    // Drop trailing zeros down to the preferred scale when the result is exact there.
    while (scale > preferred) {
        U256 t = q;
        if (DivSmall(t, 10) != 0) break;
        q = t;
        --scale;
    }
    return Decimal(q.Low128(), scale, negative);
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw DivideByZeroException();
    U256 ma, mb, q, r;
    int scale;
    Align(a, b, ma, mb, scale);
    DivMod(ma, mb, q, r);
    // The remainder is no larger than either aligned operand, and one of these was not multiplied,
    // so it already fits 96 bits and this step leaves it exact. 7.5 % 2 is 75 mod 20 = 15 at scale
    // 1, or 1.5.
    Fit(r, scale, Decimal::MaxScale, Fraction::Zero, Rounding::HalfEven, a.IsNegative());
    return Decimal(r.Low128(), scale, a.IsNegative());
}

int Decimal::Compare(const Decimal& a, const Decimal& b) noexcept {
    bool na = a.IsNegative(), nb = b.IsNegative();
    if (a.IsZero() && b.IsZero()) return 0;
    if (na != nb) return na ? -1 : 1;
    U256 ma, mb;
    int scale;
    Align(a, b, ma, mb, scale);
    int c = Cmp(ma, mb);
    // Among negative values the larger magnitude is the smaller number, so the order is reversed.
    return na ? -c : c;
}

Decimal Decimal::Round(const Decimal& d, int decimals) { return RoundTo(d, decimals, Rounding::HalfEven); }
Decimal Decimal::RoundAwayFromZero(const Decimal& d, int decimals) {
    return RoundTo(d, decimals, Rounding::HalfAwayFromZero);
}
Decimal Decimal::Truncate(const Decimal& d) { return RoundTo(d, 0, Rounding::TowardZero); }
Decimal Decimal::Floor(const Decimal& d) { return RoundTo(d, 0, Rounding::Floor); }
Decimal Decimal::Ceiling(const Decimal& d) { return RoundTo(d, 0, Rounding::Ceiling); }

Decimal Decimal::Abs(const Decimal& d) noexcept {
    Decimal r = d;
    r.negative_ = false;
    return r;
}

Decimal Decimal::Normalize(const Decimal& d) noexcept {
    Decimal r = d;
    while (r.scale_ > 0 && r.mag_ % 10 == 0) {
        r.mag_ /= 10;
        --r.scale_;
    }
    if (r.mag_ == 0) {
        r.scale_ = 0;
        r.negative_ = false;
    }
    return r;
}

std::size_t Decimal::GetHashCode() const noexcept {
    // Equal values must hash alike: 1.0 and 1.00 both reduce to magnitude 1 at scale 0. Any change
    // to what operator== treats as equal has to be matched here.
    Decimal n = Normalize(*this);
    std::size_t h = std::hash<u64>()(static_cast<u64>(n.mag_)) ^ (std::hash<u64>()(static_cast<u64>(n.mag_ >> 64)) << 1);
    return h ^ (static_cast<std::size_t>(n.scale_) << 3) ^ (n.IsNegative() ? 0x9e3779b97f4a7c15ULL : 0);
}

}  // namespace System
