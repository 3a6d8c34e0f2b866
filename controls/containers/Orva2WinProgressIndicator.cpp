#include "controls/containers/Orva2WinProgressIndicator.h"

#include "platform/componentmodel/TypeRegistry.h"

namespace Orva::Qiv::WinForms {

using Enums::ProgressIndicatorStyle;

ORVA_REGISTER_TYPE(Orva2WinProgressIndicator) {
    t.Description("A Windows ProgressIndicator Control.").ToolboxBitmap("System.Windows.Forms.ProgressBar");
    using P = Orva2WinProgressIndicator;
    // The two presets, with their own defaults for the designer.
    t.Property("Style", [](P& c) { return c.GetStyle(); }, [](P& c, ProgressIndicatorStyle v) { c.SetStyle(v); })
        .Description("The progress style of the ProressIndicator control.")
        .Browsable(false)
        .DefaultValue(ProgressIndicatorStyle::Windows);
    t.Property("CircleSize", &P::GetCircleSize, &P::SetCircleSize)
        .Category("Appearance")
        .Description("Gets or sets the scale for the circles.")
        .DefaultValue(1.5f);
}

Orva2WinProgressIndicator::Orva2WinProgressIndicator() {
    // The style first: the Default look would cut 1.5 down to 1.
    SetStyle(ProgressIndicatorStyle::Windows);
    SetCircleSize(1.5f);
}

Orva2WinProgressIndicator::~Orva2WinProgressIndicator() = default;

}  // namespace Orva::Qiv::WinForms
