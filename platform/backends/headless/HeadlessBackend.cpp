/*
 * Records what a form presents to a window without a screen and passes simulated window events to
 * its host.
 */
#include "platform/backends/headless/HeadlessBackend.h"

namespace System::Windows::Forms {

void HeadlessWindow::Present(cairo_surface_t* backBuffer, System::Drawing::Rectangle dirty) {
    if (destroyed_ || !backBuffer) return;
    ++presentCount_;
    lastPresented_ = dirty;
}

void HeadlessWindow::Destroy() {
    destroyed_ = true;
    visible_ = false;
    // With no host, simulated events after destruction do nothing.
    host_ = nullptr;
}

void HeadlessWindow::SimulateResize(System::Drawing::Size clientSize) {
    if (host_) host_->OnNativeResize(clientSize);
}

void HeadlessWindow::SimulateCloseRequest() {
    if (host_) host_->OnNativeCloseRequest();
}

}  // namespace System::Windows::Forms
