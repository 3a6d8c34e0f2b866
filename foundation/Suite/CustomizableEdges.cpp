/*
 * Holds four independent corner flags and describes them to the property system, with a converter
 * for the text form. The setters all hand the parent, the field and the new value to one storing
 * helper, which is why a flag should not be assigned directly. The parent is a weak reference, so
 * before one is set, or once it is gone, the helper receives null.
 */
#include "foundation/Suite/CustomizableEdges.h"

#include "foundation/Suite/EdgesConverter.h"
#include "foundation/Helpers/ControlProperty.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms::Suite {

ORVA_REGISTER_TYPE(CustomizableEdges) {
    t.Converter<EdgesConverter>();
    // These defaults repeat the initial values of the fields; change both together.
    t.Property("TopLeft", &CustomizableEdges::GetTopLeft, &CustomizableEdges::SetTopLeft).DefaultValue(true);
    t.Property("TopRight", &CustomizableEdges::GetTopRight, &CustomizableEdges::SetTopRight).DefaultValue(true);
    t.Property("BottomLeft", &CustomizableEdges::GetBottomLeft, &CustomizableEdges::SetBottomLeft).DefaultValue(true);
    t.Property("BottomRight", &CustomizableEdges::GetBottomRight, &CustomizableEdges::SetBottomRight)
        .DefaultValue(true);
}

// Arguments follow the text form, bottom before top, while the fields are declared top first:
// (true, true, false, true) clears the top left corner alone.
CustomizableEdges::CustomizableEdges(bool bottomLeft, bool bottomRight, bool topLeft, bool topRight)
    : TopLeft_(topLeft), TopRight_(topRight), BottomLeft_(bottomLeft), BottomRight_(bottomRight) {}

CustomizableEdges::~CustomizableEdges() = default;

void CustomizableEdges::SetTopLeft(bool value) { Helpers::ControlProperty::Store(Parent_.Get(), TopLeft_, value); }
void CustomizableEdges::SetTopRight(bool value) { Helpers::ControlProperty::Store(Parent_.Get(), TopRight_, value); }
void CustomizableEdges::SetBottomLeft(bool value) { Helpers::ControlProperty::Store(Parent_.Get(), BottomLeft_, value); }
void CustomizableEdges::SetBottomRight(bool value) {
    Helpers::ControlProperty::Store(Parent_.Get(), BottomRight_, value);
}

std::string CustomizableEdges::ToString() const {
    auto text = [](bool v) { return v ? "True" : "False"; };
    return std::string(text(BottomLeft_)) + ", " + text(BottomRight_) + ", " + text(TopLeft_) + ", " + text(TopRight_);
}

void CustomizableEdges::SetParent(System::Windows::Forms::Control* value) { Parent_ = value; }

}  // namespace Orva::Qiv::WinForms::Suite
