#pragma once
// The drop shadow of a control. The decoration paints the shadow itself, on
// the surface of the control's container (in the container's Paint event,
// under the control), never through the control's own painting.
//
// The shadow is live when the control is not in design mode and its
// container is known. Enabling the shadow of a control that has no known
// container starts a wait: a dispatcher timer that checks every 100 ms
// whether the control has been given a container, and then hooks the
// container's ControlRemoved, Paint and Resize events and the control's
// Resize. Everything runs on the user-interface thread; the wait ends when
// the control is disposed and never keeps a loop running.
//
// The shadow's picture is cached: a layered image of the shadow rectangle
// (the control's bounds grown by Shadow on each side), rebuilt only when a
// setting, the control's size or the corners change.
#include <memory>
#include <string>

#include "foundation/Enums/ShadowMode.h"
#include "foundation/Interfaces/IControl.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Rectangle.h"
#include "platform/forms/Padding.h"
#include "platform/system/Event.h"
#include "platform/system/Object.h"
#include "platform/system/WeakRef.h"

namespace System::Drawing {
class Bitmap;
class Graphics;
}  // namespace System::Drawing

namespace System::Windows::Forms {
class Control;
class ControlEventArgs;
class PaintEventArgs;
class Timer;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms::Suite {

class CustomizableEdges;

class ShadowDecoration : public System::Object {
    ORVA_OBJECT(ShadowDecoration, System::Object, "Orva.Qiv.WinForms.Suite.ShadowDecoration")

public:
    // A disabled shadow (Black, Depth 30, Shadow 5 on every side, radius 6,
    // Custom mode, all corners rounded) whose Parent is the control.
    explicit ShadowDecoration(Interfaces::IControl* control);
    // The same disabled shadow, made by the control itself when first asked
    // for (its rounded-shape part makes none before): it takes the control's
    // present corner radius and does not repaint the control, on which a
    // disabled shadow changes nothing.
    ShadowDecoration(Interfaces::IControl* control, int controlRadius);
    ~ShadowDecoration() override;
    ShadowDecoration(const ShadowDecoration&) = delete;
    ShadowDecoration& operator=(const ShadowDecoration&) = delete;

    bool GetEnabled() const { return Enabled_; }
    void SetEnabled(bool value);
    Enums::ShadowMode GetMode() const { return Mode_; }
    void SetMode(Enums::ShadowMode value);
    System::Drawing::Color GetColor() const { return Color_; }
    void SetColor(System::Drawing::Color value);
    // The shadow's alpha, clamped to 0..255.
    int GetDepth() const { return Depth_; }
    void SetDepth(int value);
    // How far the shadow reaches beyond each side of the control.
    System::Windows::Forms::Padding GetShadow() const { return Shadow_; }
    void SetShadow(System::Windows::Forms::Padding value);
    // The corner radius of the Custom outline, clamped to 0 or more.
    int GetBorderRadius() const { return BorderRadius_; }
    void SetBorderRadius(int value);
    // The corners of the Custom outline (null rounds all four).
    std::shared_ptr<CustomizableEdges> GetCustomizableEdges() const { return CustomizableEdges_; }
    void SetCustomizableEdges(std::shared_ptr<CustomizableEdges> value);

    // The control that casts the shadow. Assigning another control lets go
    // of the old one (and of its container).
    System::Windows::Forms::Control* GetParent() const { return Parent_.Get(); }
    void SetParent(System::Windows::Forms::Control* value);

    // The owning control's new radius. With a radius above 0, an enabled
    // shadow makes the control's BackColor Transparent, so that its rounded
    // corners show what lies behind.
    void UpdateBorderRadius(int radius);

    // The container the shadow is painted on, once known.
    System::Windows::Forms::Control* GetContainer() const { return container_.Get(); }
    // Not in design mode and the container known.
    bool IsLive() const;
    // True while the container's and the control's events are hooked.
    bool IsHooked() const { return hooked_; }
    // True while the wait for a container runs.
    bool IsWaitingForContainer() const;

    // Stops the wait, unhooks everything, lets go of the control and its
    // container and releases the cached image. Idempotent; the destructor
    // and the control's Disposed event call it.
    void Dispose();

    std::string ToString() const override { return std::string(); }

private:
    // Marks the cached image stale and, while live, repaints the container.
    void InvalidateShadow();
    void StartWait();
    void StopWait();
    void OnWaitTick();
    void SetHooks(bool on);
    void ForgetContainer();
    void OnContainerPaint(System::Windows::Forms::PaintEventArgs& e);
    void OnContainerControlRemoved(System::Windows::Forms::ControlEventArgs& e);
    void OnControlVisibleChanged();
    void Draw(System::Drawing::Graphics& g, System::Drawing::Rectangle controlBounds);
    void RebuildImage(int width, int height);
    // The corners of the outline as four bits, part of the cache key.
    int CornerBits() const;

    bool Enabled_ = false;
    Enums::ShadowMode Mode_ = Enums::ShadowMode::Custom;
    System::Drawing::Color Color_;
    int Depth_ = 30;
    System::Windows::Forms::Padding Shadow_{5};
    int BorderRadius_ = 6;
    std::shared_ptr<CustomizableEdges> CustomizableEdges_;

    System::WeakRef<Interfaces::IControl> control_;
    System::WeakRef<System::Windows::Forms::Control> Parent_;
    System::WeakRef<System::Windows::Forms::Control> container_;
    int controlRadius_ = 0;
    bool hooked_ = false;
    bool disposed_ = false;
    std::unique_ptr<System::Windows::Forms::Timer> wait_;

    System::ScopedConnection parentVisibleChanged_;
    System::ScopedConnection parentDisposed_;
    System::ScopedConnection containerControlRemoved_;
    System::ScopedConnection containerPaint_;
    System::ScopedConnection containerResize_;
    System::ScopedConnection controlResize_;

    // The cached picture and what it was made for.
    std::shared_ptr<System::Drawing::Bitmap> image_;
    bool imageValid_ = false;
    System::Drawing::Size imageSize_;
    int imageCorners_ = 0;
};

}  // namespace Orva::Qiv::WinForms::Suite
