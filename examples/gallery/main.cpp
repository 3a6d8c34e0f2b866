// The gallery: every control of the library on one form. In a real window
// when a display back end is available; otherwise, or with --snapshot FILE,
// it renders the form into a PNG file and exits. With --snapshot-dir DIR it
// writes one PNG per section into DIR, each named after the section's title
// (Gallery::SnapshotFileName), and exits.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GallerySection.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Imaging/ImageFormat.h"
#include "platform/drawing/Imaging/PixelFormat.h"
#include "platform/drawing/Rectangle.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"

using namespace System::Windows::Forms;

namespace {

// Long enough for every pending wait (a shadow finds its container after
// 100 ms) and for the paint that follows.
constexpr int kSettleMs = 250;

// The tallest window the gallery opens.
constexpr int kWindowHeight = 900;

// The form's background shown around each section's card in its picture.
constexpr int kSectionMargin = 8;

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--snapshot FILE | --snapshot-dir DIR]\n", program);
    return 2;
}

// Builds the gallery headless on the manual clock, lets it settle and
// renders it; also gives where each section lies.
std::shared_ptr<System::Drawing::Bitmap> RenderGallery(std::vector<Gallery::PlacedSection>& sections) {
    Application::UseManualClock();
    Form form;
    sections = Gallery::BuildGalleryForm(form);
    form.Show();
    Application::AdvanceTime(kSettleMs);
    auto picture = form.SnapshotBackBuffer();
    if (!picture) std::fprintf(stderr, "gallery: the form could not be rendered\n");
    return picture;
}

int WriteSnapshot(const std::string& path) {
    std::vector<Gallery::PlacedSection> sections;
    auto picture = RenderGallery(sections);
    if (!picture) return 1;
    picture->Save(path, System::Drawing::Imaging::ImageFormat::Png());
    std::printf("gallery: wrote %s (%d x %d)\n", path.c_str(), picture->GetWidth(), picture->GetHeight());
    return 0;
}

// One picture per section: its card with a little of the form around it,
// cut from the same rendering as the whole gallery.
int WriteSectionSnapshots(const std::filesystem::path& dir) {
    std::vector<Gallery::PlacedSection> sections;
    auto picture = RenderGallery(sections);
    if (!picture) return 1;
    std::filesystem::create_directories(dir);
    const System::Drawing::Rectangle whole(0, 0, picture->GetWidth(), picture->GetHeight());
    for (const auto& section : sections) {
        System::Drawing::Rectangle area = section.bounds;
        area.Inflate(kSectionMargin, kSectionMargin);
        area = System::Drawing::Rectangle::Intersect(area, whole);
        auto part = picture->Clone(area, System::Drawing::Imaging::PixelFormat::Format32bppArgb);
        const std::string path = (dir / Gallery::SnapshotFileName(section.title)).string();
        part->Save(path, System::Drawing::Imaging::ImageFormat::Png());
        std::printf("gallery: wrote %s (%d x %d)\n", path.c_str(), part->GetWidth(), part->GetHeight());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string snapshot, snapshotDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--snapshot") == 0 && i + 1 < argc)
            snapshot = argv[++i];
        else if (std::strcmp(argv[i], "--snapshot-dir") == 0 && i + 1 < argc)
            snapshotDir = argv[++i];
        else
            return Usage(argv[0]);
    }
    if (!snapshot.empty() && !snapshotDir.empty()) return Usage(argv[0]);
    try {
        if (!snapshotDir.empty()) {
            WindowBackends::SetCurrent("headless");
            return WriteSectionSnapshots(snapshotDir);
        }
        if (!snapshot.empty()) {
            WindowBackends::SetCurrent("headless");
            return WriteSnapshot(snapshot);
        }
        if (WindowBackends::GetCurrent()->GetName() == "headless") {
            std::printf("gallery: no display back end is available; writing a snapshot instead\n");
            return WriteSnapshot("gallery.png");
        }
        Form form;
        Gallery::BuildGalleryForm(form);
        // The sections are taller than most screens: the window shows the
        // top part and scrolls with the wheel.
        if (form.GetClientSize().Height > kWindowHeight) {
            form.SetAutoScroll(true);
            form.SetClientSize(System::Drawing::Size(form.GetClientSize().Width, kWindowHeight));
        }
        Application::Run(form);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gallery: %s\n", e.what());
        return 1;
    }
}
