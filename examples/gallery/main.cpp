// The gallery: every control of the library on one form. In a real window
// when a display back end is available; otherwise, or with --snapshot FILE,
// it renders the form into a PNG file and exits.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "GallerySection.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Imaging/ImageFormat.h"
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

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--snapshot FILE]\n", program);
    return 2;
}

int WriteSnapshot(const std::string& path) {
    Application::UseManualClock();
    Form form;
    Gallery::BuildGalleryForm(form);
    form.Show();
    Application::AdvanceTime(kSettleMs);
    auto picture = form.SnapshotBackBuffer();
    if (!picture) {
        std::fprintf(stderr, "gallery: the form could not be rendered\n");
        return 1;
    }
    picture->Save(path, System::Drawing::Imaging::ImageFormat::Png());
    std::printf("gallery: wrote %s (%d x %d)\n", path.c_str(), picture->GetWidth(), picture->GetHeight());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string snapshot;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--snapshot") == 0 && i + 1 < argc)
            snapshot = argv[++i];
        else
            return Usage(argv[0]);
    }
    try {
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
