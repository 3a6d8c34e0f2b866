// The first program: shows FirstForm in a window, or, with --snapshot FILE,
// runs it headless for one second of manual time and writes it to FILE.
#include <cstdio>
#include <exception>
#include <string>

#include "FirstForm.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Imaging/ImageFormat.h"
#include "platform/forms/Application.h"
#include "platform/forms/IWindowBackend.h"

using namespace System::Windows::Forms;

int main(int argc, char** argv) try {
    if (argc == 3 && std::string(argv[1]) == "--snapshot") {
        WindowBackends::SetCurrent("headless");
        Application::UseManualClock();
        FirstForm form;
        form.Show();
        Application::AdvanceTime(1000);  // ten ticks of the timer: the bar is at 50%
        auto picture = Application::RenderToBitmap(form);
        picture->Save(argv[2], System::Drawing::Imaging::ImageFormat::Png());
        return 0;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--snapshot FILE]\n", argv[0]);
        return 2;
    }
    FirstForm form;
    Application::Run(form);
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "first_program: %s\n", e.what());
    return 1;
}
