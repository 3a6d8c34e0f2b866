#pragma once
// The back end for programs without a display (tests, snapshots, servers):
// a window is only a record of its title, bounds and visibility; the form's
// back buffer is the picture, and presenting counts what was presented.
#include <cstdint>
#include <string>

#include "platform/forms/IClipboard.h"
#include "platform/forms/IWindowBackend.h"

namespace System::Windows::Forms {

class HeadlessWindow : public INativeWindow {
public:
    explicit HeadlessWindow(INativeWindowHost& host) : host_(&host) {}

    void SetTitle(const std::string& title) override { title_ = title; }
    void SetBounds(System::Drawing::Rectangle bounds) override { bounds_ = bounds; }
    void Show() override { visible_ = true; }
    void Hide() override { visible_ = false; }
    void Present(cairo_surface_t* backBuffer, System::Drawing::Rectangle dirty) override;
    void Destroy() override;

    const std::string& GetTitle() const { return title_; }
    System::Drawing::Rectangle GetBounds() const { return bounds_; }
    bool IsVisible() const { return visible_; }
    bool IsDestroyed() const { return destroyed_; }
    std::uint64_t GetPresentCount() const { return presentCount_; }
    System::Drawing::Rectangle GetLastPresented() const { return lastPresented_; }

    // What a window system would do: resize the window, ask it to close.
    void SimulateResize(System::Drawing::Size clientSize);
    void SimulateCloseRequest();

private:
    INativeWindowHost* host_;
    std::string title_;
    System::Drawing::Rectangle bounds_;
    System::Drawing::Rectangle lastPresented_;
    std::uint64_t presentCount_ = 0;
    bool visible_ = false;
    bool destroyed_ = false;
};

class HeadlessBackend : public IWindowBackend {
public:
    std::string GetName() const override { return "headless"; }
    std::unique_ptr<INativeWindow> CreateNativeWindow(INativeWindowHost& host) override {
        return std::make_unique<HeadlessWindow>(host);
    }
    // Kept in the process, for as long as this back end is the current one.
    IClipboard& GetClipboard() override { return clipboard_; }

private:
    InProcessClipboard clipboard_;
};

}  // namespace System::Windows::Forms
