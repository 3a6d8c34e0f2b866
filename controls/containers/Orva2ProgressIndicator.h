#pragma once
// A busy indicator without a value: a ring of small circles that turns one
// step on every tick of its timer while it runs (Start, Stop, AutoStart).
// Two looks (Style): Default, equal circles whose opacity rises along the
// ring so that a bright head leads a fading tail (all faint while stopped),
// and Windows, circles whose size grows along the ring. The drop shadow is
// its ShadowDecoration, painted on the container.
//
// The timer's interval follows AnimationSpeed (10 to 400 ms, 100 by
// default). While the control is hidden, or not on a shown form, its ticks
// still advance the step but paint nothing. Disposing or destroying the
// control stops and disposes the timer.
#include <memory>

#include "controls/containers/ProgressIndicatorLook.h"
#include "controls/containers/RoundedShape.h"
#include "foundation/Enums/ProgressIndicatorStyle.h"
#include "foundation/Interfaces/IControl.h"
#include "foundation/Suite/ShadowDecoration.h"
#include "platform/drawing/Color.h"
#include "platform/forms/Control.h"

namespace System::ComponentModel {
class Container;
}

namespace System::Windows::Forms {
class Timer;
}

namespace Orva::Qiv::WinForms {

class Orva2ProgressIndicator : public System::Windows::Forms::Control, public Interfaces::IControl {
    ORVA_OBJECT(Orva2ProgressIndicator, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2ProgressIndicator")
    friend class RoundedShape;

public:
    // 90 x 90, Default look, eight circles, stopped.
    Orva2ProgressIndicator();
    ~Orva2ProgressIndicator() override;
    using Control::Dispose;

    std::shared_ptr<Suite::ShadowDecoration> GetShadowDecoration() const { return Shape_.GetShadowDecoration(); }
    // Adopts the new shadow; the control is not repainted.
    void SetShadowDecoration(std::shared_ptr<Suite::ShadowDecoration> value) {
        Shape_.SetShadowDecoration(std::move(value));
    }
    // True while the forms designer hosts the control (the process-wide
    // usage mode, not the site).
    bool IsDesignMode() const override;

    Enums::ProgressIndicatorStyle GetStyle() const { return Style_; }
    // Does not re-check the stored CircleSize.
    void SetStyle(Enums::ProgressIndicatorStyle value);
    // Paints the siblings behind the control under its unpainted parts.
    bool GetUseTransparentBackground() const { return Shape_.GetUseTransparentBackground(); }
    void SetUseTransparentBackground(bool value) { Shape_.SetUseTransparentBackground(value); }
    System::Drawing::Color GetProgressColor() const { return ProgressColor_; }
    void SetProgressColor(System::Drawing::Color value);
    bool GetAutoStart() const { return AutoStart_; }
    // A changed value is stored; then true starts the animation at run time,
    // anything else (false, or true in the forms designer) stops it.
    void SetAutoStart(bool value);
    // The circles' scale: at most 1 in the Default look; 0 or less is 0.1.
    float GetCircleSize() const { return CircleSize_; }
    void SetCircleSize(float value);
    // (400 - interval) / 4; setting v makes the interval 400 - 4 v, kept
    // within 10 to 400 ms.
    int GetAnimationSpeed() const;
    void SetAnimationSpeed(int value);
    int GetNumberOfCircles() const { return NumberOfCircles_; }
    // 0 or less throws ArgumentOutOfRangeException and keeps the count.
    void SetNumberOfCircles(int value);

    // Starts the timer at the stored interval; the step is kept.
    void Start();
    // Stops the timer and puts the ring back at step 1.
    void Stop();

    // The animation step (1 to NumberOfCircles) and whether the indicator runs.
    int GetStep() const { return Value_; }
    bool IsRunning() const { return !Stopped_; }
    // The step timer's interval in milliseconds.
    int GetInterval() const { return Interval_; }

protected:
    // The control styles (the indicator's own Style hides them otherwise).
    using Control::GetStyle;
    using Control::SetStyle;

    // This paint's state, from the properties.
    ProgressIndicatorLook GatherLook() const;

    void OnHandleCreated(System::EventArgs& e) override;
    // The base background, then the transparent-background pass.
    void OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) override;
    // The ring, then the Paint handlers.
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    // Stops and disposes the timer, then the control's own disposal.
    void Dispose(bool disposing) override;

    RoundedShape& Shape() { return Shape_; }
    const RoundedShape& Shape() const { return Shape_; }

private:
    void OnAnimationTick();
    // The next step: 1, 2, ..., NumberOfCircles, 1, ...
    void IncreaseValue();

    RoundedShape Shape_;
    std::unique_ptr<System::ComponentModel::Container> components_;
    std::unique_ptr<System::Windows::Forms::Timer> timerAnimation_;
    int Value_ = 1;
    int Interval_ = 100;
    System::Drawing::Color ProgressColor_;
    bool AutoStart_ = false;
    bool Stopped_ = true;
    float CircleSize_ = 0.9f;
    int NumberOfCircles_ = 8;
    int NumberOfVisibleCircles_ = 8;
    Enums::ProgressIndicatorStyle Style_ = Enums::ProgressIndicatorStyle::Default;
};

}  // namespace Orva::Qiv::WinForms
