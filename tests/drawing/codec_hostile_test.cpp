// Hostile image files, each built here from a few bytes: headers that claim
// huge sizes, lengths that run past the data, data that stops early, and
// animations whose frames would not fit in memory. Every one must fail with
// the right error, quickly, and without allocating what it claims; the
// limits are the application's to change.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "image_test_support.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/ImageDecoderSettings.h"
#include "platform/system/Exception.h"
#include "support/AllocationPeak.h"

using namespace System::Drawing;
using namespace ImageTest;
using Orva::Test::AllocationPeak;

namespace {

constexpr std::int64_t MiB = std::int64_t{1} << 20;

std::uint32_t Crc32(const std::uint8_t* data, std::size_t n) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBig32(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(std::uint8_t(v >> shift));
}

// One PNG chunk; `claimed` replaces the length field (the payload stays).
Bytes PngChunk(const char* type, const Bytes& payload, std::int64_t claimed = -1) {
    Bytes b;
    PutBig32(b, static_cast<std::uint32_t>(claimed >= 0 ? claimed : static_cast<std::int64_t>(payload.size())));
    const std::size_t start = b.size();
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), payload.begin(), payload.end());
    PutBig32(b, Crc32(b.data() + start, b.size() - start));
    return b;
}

Bytes PngStart(std::uint32_t width, std::uint32_t height) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    PutBig32(ihdr, width);
    PutBig32(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, not interlaced
    const Bytes chunk = PngChunk("IHDR", ihdr);
    b.insert(b.end(), chunk.begin(), chunk.end());
    return b;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A small valid PNG with `chunk` put just before its end chunk.
Bytes PngWithChunkBeforeEnd(const Bytes& chunk) {
    Bytes png = MakePng(2, 2, std::vector<Rgba>(4, Rgba{1, 2, 3, 255}));
    png.insert(png.end() - 12, chunk.begin(), chunk.end());
    return png;
}

// A JPEG whose frame header claims width x height, followed by the scan
// data of a 16 x 16 image. progressive turns the frame header into a
// progressive one.
Bytes JpegClaiming(int width, int height, bool progressive = false) {
    Bytes jpeg = MakeJpeg(16, 16, std::vector<Rgba>(256, Rgba{200, 100, 50, 255}));
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            if (progressive) jpeg[i + 1] = 0xC2;
            jpeg[i + 5] = std::uint8_t(height >> 8);
            jpeg[i + 6] = std::uint8_t(height);
            jpeg[i + 7] = std::uint8_t(width >> 8);
            jpeg[i + 8] = std::uint8_t(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header in the test JPEG";
    return jpeg;
}

// The logical screen of a GIF and, if frameWidth > 0, one image descriptor
// with no data behind it.
Bytes GifScreen(int width, int height, int frameWidth = 0, int frameHeight = 0) {
    Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(b, width);
    Put16(b, height);
    b.insert(b.end(), {0, 0, 0});  // no global palette
    if (frameWidth > 0) {
        b.push_back(',');
        Put16(b, 0);
        Put16(b, 0);
        Put16(b, frameWidth);
        Put16(b, frameHeight);
        b.insert(b.end(), {0x80, 0, 0, 0, 0, 0, 0, 8});  // a two-colour palette, then the code size
    } else {
        b.push_back(',');
    }
    return b;
}

Bytes GifOfFrames(int width, int height, int frames) {
    GifFrame dot;
    dot.width = dot.height = 1;
    dot.indices = {1};
    dot.disposal = DISPOSE_DO_NOT;
    return MakeGif(width, height, {{0, 0, 0}, {255, 255, 255}}, std::vector<GifFrame>(frames, dot));
}

// A BMP header claiming width x height at 24 bits with no pixels behind it.
Bytes BmpClaiming(int width, int height) {
    Bytes b = {'B', 'M'};
    Put32(b, 54);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(width));
    Put32(b, static_cast<std::uint32_t>(height));
    Put16(b, 1);
    Put16(b, 24);
    for (int i = 0; i < 6; ++i) Put32(b, 0);
    b.push_back(0);
    return b;
}

enum class Outcome { Decodes, Invalid, OutOfMemory };

struct HostileCase {
    const char* name;
    std::function<Bytes()> make;
    Outcome outcome;
    std::int64_t maxPeakBytes;  // what decoding may hold at most
};

class CodecHostile : public ::testing::Test {
protected:
    void TearDown() override { ImageDecoderSettings::Reset(); }

    // Decodes, checks the outcome, and that it took little time and memory.
    static void Check(const Bytes& bytes, Outcome expected, std::int64_t maxPeakBytes, const std::string& name) {
        SCOPED_TRACE(name + " (" + std::to_string(bytes.size()) + " bytes)");
        const auto started = std::chrono::steady_clock::now();
        Outcome got = Outcome::Decodes;
        std::string message;
        std::int64_t peak = 0;
        {
            AllocationPeak measure;
            try {
                auto image = Image::FromStream(bytes);
            } catch (const System::OutOfMemoryException& e) {
                got = Outcome::OutOfMemory;
                message = e.Message();
            } catch (const System::ArgumentException& e) {
                got = Outcome::Invalid;
                message = e.Message();
            }
            peak = measure.Peak();
        }
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(static_cast<int>(got), static_cast<int>(expected));
        if (got == Outcome::Invalid) {
            EXPECT_EQ(message, "Parameter is not valid.");
        } else if (got == Outcome::OutOfMemory) {
            EXPECT_EQ(message, "Out of memory.");
        }
        // A generous bound: the faults this guards against took many seconds
        // or never returned.
        EXPECT_LT(ms, 3000);
        if (AllocationPeak::Available()) {
            EXPECT_LE(peak, maxPeakBytes) << "peak " << peak / MiB << " MiB";
        }
    }
};

// What a decode that fails early may hold: the decoder libraries' own state.
constexpr std::int64_t Small = 4 * MiB;
// One 6000 x 5000 frame, and what the decoder needs beside it.
constexpr std::int64_t OneLargeFrame = 6000LL * 5000 * 4 + 8 * MiB;

TEST_F(CodecHostile, PeakMeasurementSeesLibraryAllocations) {
    if (!AllocationPeak::Available()) GTEST_SKIP() << "allocations are counted in sanitizer builds only";
    AllocationPeak measure;
    {
        // A decoded still image is one frame of pixels, allocated by pixman.
        auto image = Image::FromStream(GifOfFrames(1024, 1024, 1));
        EXPECT_GE(measure.Peak(), 4 * MiB);
    }
}

TEST_F(CodecHostile, TableOfHostileFiles) {
    const HostileCase cases[] = {
        // PNG
        {"png header claiming 16384 x 16384", [] { return PngStart(16384, 16384); }, Outcome::OutOfMemory, Small},
        {"png header claiming 6000 x 5000 with 30 bytes of image data",
         [] { return Concat({PngStart(6000, 5000), PngChunk("IDAT", Bytes(30, 0)), PngChunk("IEND", {})}); },
         Outcome::Invalid, Small},
        {"png text chunk claiming 2 GiB before the image data",
         [] { return Concat({PngStart(2, 2), PngChunk("tEXt", Bytes(40, 'a'), 0x7FFFFFF0)}); }, Outcome::Invalid,
         Small},
        {"png chunk length beyond 2^31", [] { return Concat({PngStart(2, 2), PngChunk("tEXt", Bytes(4, 'a'), 0xFFFFFFF0)}); },
         Outcome::Invalid, Small},
        {"png text chunk claiming 2 GiB after the image data",
         [] { return PngWithChunkBeforeEnd(PngChunk("tEXt", Bytes(40, 'a'), 0x7FFFFFF0)); }, Outcome::Decodes, Small},
        {"png with a 1 MiB compressed text chunk",
         [] { return PngWithChunkBeforeEnd(PngChunk("zTXt", Concat({Bytes{'k', 0, 0}, Bytes(1 << 20, 0x55)}))); },
         Outcome::Decodes, Small + 2 * MiB},
        // JPEG
        {"jpeg claiming 16384 x 16384", [] { return JpegClaiming(16384, 16384); }, Outcome::OutOfMemory, Small},
        {"jpeg claiming 6000 x 5000 whose data runs out", [] { return JpegClaiming(6000, 5000); }, Outcome::Invalid,
         OneLargeFrame},
        // GIF
        {"gif screen of 16384 x 16384", [] { return GifScreen(16384, 16384); }, Outcome::OutOfMemory, Small},
        {"gif screen of 6000 x 5000 and nothing else", [] { return GifScreen(6000, 5000); }, Outcome::Invalid, Small},
        {"gif frame of 6000 x 5000 without data", [] { return GifScreen(6000, 5000, 6000, 5000); }, Outcome::Invalid,
         Small},
        {"gif of one dot on a 6000 x 5000 screen", [] { return GifOfFrames(6000, 5000, 1); }, Outcome::Decodes,
         OneLargeFrame},
        {"gif of 70 dots on a 2048 x 2048 screen", [] { return GifOfFrames(2048, 2048, 70); }, Outcome::OutOfMemory,
         ImageDecoderSettings::DefaultAnimationMemoryBudget + Small},
        // BMP
        {"bmp claiming 6000 x 5000 without pixels", [] { return BmpClaiming(6000, 5000); }, Outcome::Invalid, Small},
        {"bmp claiming 30000 x 30000", [] { return BmpClaiming(30000, 30000); }, Outcome::OutOfMemory, Small},
    };
    for (const HostileCase& c : cases) {
        const Bytes bytes = c.make();
        EXPECT_LT(bytes.size(), std::size_t{2} << 20) << c.name;
        Check(bytes, c.outcome, c.maxPeakBytes, c.name);
    }
}

TEST_F(CodecHostile, SettingsChangeTheLimits) {
    // The pixel limit applies to every format.
    ImageDecoderSettings::SetMaxPixels(35);
    const Bytes png6x6 = MakePng(6, 6, std::vector<Rgba>(36, Rgba{1, 2, 3, 255}));
    const Bytes gif6x6 = GifOfFrames(6, 6, 1);
    Check(png6x6, Outcome::OutOfMemory, Small, "png over the lowered pixel limit");
    Check(gif6x6, Outcome::OutOfMemory, Small, "gif over the lowered pixel limit");
    ImageDecoderSettings::SetMaxPixels(36);
    Check(png6x6, Outcome::Decodes, Small, "png at the pixel limit");
    ImageDecoderSettings::Reset();

    // The animation budget: four 4 MiB frames fit in 16 MiB, five do not;
    // a still image is never refused by it.
    ImageDecoderSettings::SetAnimationMemoryBudget(16 * MiB);
    Check(GifOfFrames(1024, 1024, 4), Outcome::Decodes, 16 * MiB + Small, "four frames in the budget");
    Check(GifOfFrames(1024, 1024, 5), Outcome::OutOfMemory, 16 * MiB + Small, "five frames over the budget");
    ImageDecoderSettings::SetAnimationMemoryBudget(0);
    EXPECT_EQ(ImageDecoderSettings::GetAnimationMemoryBudget(), 0);
    Check(GifOfFrames(1024, 1024, 1), Outcome::Decodes, 4 * MiB + Small, "a still image under a zero budget");

    // The working-memory limit: a progressive file keeps all its coefficients
    // (about 3 bytes a pixel here), a baseline one a few rows.
    ImageDecoderSettings::SetWorkingMemoryLimit(8 * MiB);
    Check(JpegClaiming(2000, 2000, true), Outcome::OutOfMemory, 8 * MiB + Small, "progressive jpeg over the limit");
    Check(JpegClaiming(2000, 2000), Outcome::Invalid, 2000 * 2000 * 4 + Small, "baseline jpeg within the limit");
    ImageDecoderSettings::Reset();

    EXPECT_THROW(ImageDecoderSettings::SetMaxPixels(0), System::ArgumentOutOfRangeException);
    EXPECT_THROW(ImageDecoderSettings::SetMaxPixels(Image::GetMaxPixels() + 1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(ImageDecoderSettings::SetAnimationMemoryBudget(-1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(ImageDecoderSettings::SetWorkingMemoryLimit(1024), System::ArgumentOutOfRangeException);
    ImageDecoderSettings::Reset();
    EXPECT_EQ(ImageDecoderSettings::GetMaxPixels(), ImageDecoderSettings::DefaultMaxPixels);
    // Defaults keep one image, with the decoder's working memory, under 256 MiB.
    EXPECT_LT(ImageDecoderSettings::DefaultMaxPixels * 4 + ImageDecoderSettings::DefaultWorkingMemoryLimit, 256 * MiB);
    EXPECT_LT(ImageDecoderSettings::DefaultAnimationMemoryBudget + ImageDecoderSettings::DefaultWorkingMemoryLimit,
              256 * MiB);
}

TEST_F(CodecHostile, AnimationFramesKeepTheirDisposalWithoutACanvasCopy) {
    // Frame 1 fills red, frame 2 draws green at (1,1) and restores, frame 3
    // draws blue at (2,2) over what frame 2 left (red only).
    const std::vector<GifColorType> palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    GifFrame red{0, 0, 4, 4, std::vector<GifPixelType>(16, 0), 10, DISPOSE_DO_NOT};
    GifFrame green{1, 1, 1, 1, {1}, 10, DISPOSE_PREVIOUS};
    GifFrame blue{2, 2, 1, 1, {2}, 10, DISPOSE_BACKGROUND};
    GifFrame last{0, 0, 1, 1, {0}, 10, DISPOSE_DO_NOT};
    auto image = Image::FromStream(MakeGif(4, 4, palette, {red, green, blue, last}));
    auto& bmp = dynamic_cast<Bitmap&>(*image);
    const auto time = Imaging::FrameDimension::Time();
    ASSERT_EQ(image->GetFrameCount(time), 4);
    image->SelectActiveFrame(time, 1);
    EXPECT_TRUE(PixelIs(bmp, 1, 1, 255, 0, 255, 0));
    image->SelectActiveFrame(time, 2);
    EXPECT_TRUE(PixelIs(bmp, 1, 1, 255, 255, 0, 0));
    EXPECT_TRUE(PixelIs(bmp, 2, 2, 255, 0, 0, 255));
    image->SelectActiveFrame(time, 3);
    EXPECT_TRUE(PixelIs(bmp, 2, 2, 0, 0, 0, 0));  // cleared by frame 3's disposal
    EXPECT_TRUE(PixelIs(bmp, 3, 3, 255, 255, 0, 0));
}

}  // namespace
