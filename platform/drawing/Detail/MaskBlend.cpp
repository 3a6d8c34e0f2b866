#include "platform/drawing/Detail/MaskBlend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace System::Drawing::Detail {

namespace {

// Cairo's direct fill of an opaque colour interpolates each edge pixel in
// one step, rounding with +0x7f per 8-bit product; compositing a colour
// through a mask multiplies and blends with +0x80 and can land one level
// off. So the blend here is dst = src * a + dst * (255 - a), both products
// on two channels at once.
inline std::uint32_t MulTwoChannels(std::uint32_t x, std::uint8_t a) {
    std::uint32_t t = (x & 0xff00ffu) * a + 0x7f007fu;
    return ((t + ((t >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
}
inline std::uint32_t AddTwoChannels(std::uint32_t x, std::uint32_t y) {
    std::uint32_t t = x + y;
    t |= 0x1000100u - ((t >> 8) & 0xff00ffu);
    return t & 0xff00ffu;
}
inline std::uint32_t Lerp(std::uint32_t src, std::uint8_t a, std::uint32_t dst) {
    const std::uint8_t na = std::uint8_t(255 - a);
    return AddTwoChannels(MulTwoChannels(src, a), MulTwoChannels(dst, na)) |
           AddTwoChannels(MulTwoChannels(src >> 8, a), MulTwoChannels(dst >> 8, na)) << 8;
}

// One pixel: the colour where fully covered, untouched where uncovered.
inline void BlendOne(std::uint32_t& d, std::uint8_t c, std::uint32_t pixel) {
    if (c == 0xff)
        d = pixel;
    else if (c)
        d = Lerp(pixel, c, d);
}

}  // namespace

void BlendOpaqueRowScalar(std::uint32_t* d, const std::uint8_t* c, int n, std::uint32_t pixel) {
    while (n > 0) {
        // Eight pixels at once where they are all covered (the inside of a
        // shape) or all uncovered (the inside of a stroke).
        if (n >= 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, c, 8);
            if (eight == ~std::uint64_t(0)) {
                std::fill_n(d, 8, pixel);
                d += 8, c += 8, n -= 8;
                continue;
            }
            if (eight == 0) {
                d += 8, c += 8, n -= 8;
                continue;
            }
        }
        BlendOne(*d, *c, pixel);
        ++d, ++c, --n;
    }
}

#if defined(__SSE2__)

void BlendOpaqueRow(std::uint32_t* d, const std::uint8_t* c, int n, std::uint32_t pixel) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi8(char(0xff));
    const __m128i fill = _mm_set1_epi32(int(pixel));
    // The colour's channels on 16-bit lanes, twice (two pixels).
    const __m128i src = _mm_unpacklo_epi8(fill, zero);
    const __m128i k7f = _mm_set1_epi16(0x7f), k255 = _mm_set1_epi16(255);
    // MulTwoChannels on eight 16-bit lanes: x * a + 0x7f stays below 2^16,
    // and so does that plus itself >> 8.
    auto mul = [&](__m128i x, __m128i a) {
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), k7f);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    // Two pixels: the sum is at most 510, which the signed saturating pack
    // below turns into 255, as AddTwoChannels does.
    auto lerp = [&](__m128i dst16, __m128i a16) {
        return _mm_add_epi16(mul(src, a16), mul(dst16, _mm_sub_epi16(k255, a16)));
    };
    auto four = [&](std::uint32_t* p, std::uint32_t cov) {
        if (cov == 0xffffffffu) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), fill);
        } else if (cov) {
            const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i a = _mm_cvtsi32_si128(int(cov));
            a = _mm_unpacklo_epi8(a, a);
            a = _mm_unpacklo_epi16(a, a);  // each coverage byte four times
            const __m128i lo = lerp(_mm_unpacklo_epi8(dv, zero), _mm_unpacklo_epi8(a, zero));
            const __m128i hi = lerp(_mm_unpackhi_epi8(dv, zero), _mm_unpackhi_epi8(a, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
        }
    };
    while (n >= 16) {
        const __m128i cv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        const int full = _mm_movemask_epi8(_mm_cmpeq_epi8(cv, ones));
        const int empty = _mm_movemask_epi8(_mm_cmpeq_epi8(cv, zero));
        if (full == 0xffff) {
            for (int k = 0; k < 4; ++k) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * k), fill);
        } else if (empty != 0xffff) {
            alignas(16) std::uint32_t cov[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(cov), cv);
            for (int k = 0; k < 4; ++k) four(d + 4 * k, cov[k]);
        }
        d += 16, c += 16, n -= 16;
    }
    while (n >= 4) {
        std::uint32_t cov = 0;
        std::memcpy(&cov, c, 4);
        four(d, cov);
        d += 4, c += 4, n -= 4;
    }
    for (; n > 0; ++d, ++c, --n) BlendOne(*d, *c, pixel);
}

#else

void BlendOpaqueRow(std::uint32_t* d, const std::uint8_t* c, int n, std::uint32_t pixel) {
    BlendOpaqueRowScalar(d, c, n, pixel);
}

#endif

}  // namespace System::Drawing::Detail
