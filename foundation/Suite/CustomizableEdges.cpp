#include "foundation/Suite/CustomizableEdges.h"

#include "foundation/Suite/EdgesConverter.h"
#include "foundation/Suite/StateStore.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms::Suite {

ORVA_REGISTER_TYPE(CustomizableEdges) {
    t.Converter<EdgesConverter>();
    t.Property("TopLeft", &CustomizableEdges::GetTopLeft, &CustomizableEdges::SetTopLeft).DefaultValue(true);
    t.Property("TopRight", &CustomizableEdges::GetTopRight, &CustomizableEdges::SetTopRight).DefaultValue(true);
    t.Property("BottomLeft", &CustomizableEdges::GetBottomLeft, &CustomizableEdges::SetBottomLeft).DefaultValue(true);
    t.Property("BottomRight", &CustomizableEdges::GetBottomRight, &CustomizableEdges::SetBottomRight)
        .DefaultValue(true);
}

CustomizableEdges::CustomizableEdges(bool bottomLeft, bool bottomRight, bool topLeft, bool topRight)
    : TopLeft_(topLeft), TopRight_(topRight), BottomLeft_(bottomLeft), BottomRight_(bottomRight) {}

CustomizableEdges::~CustomizableEdges() = default;

void CustomizableEdges::SetTopLeft(bool value) { Detail::StoreAndInvalidate(TopLeft_, value, Parent_.Get()); }
void CustomizableEdges::SetTopRight(bool value) { Detail::StoreAndInvalidate(TopRight_, value, Parent_.Get()); }
void CustomizableEdges::SetBottomLeft(bool value) { Detail::StoreAndInvalidate(BottomLeft_, value, Parent_.Get()); }
void CustomizableEdges::SetBottomRight(bool value) {
    Detail::StoreAndInvalidate(BottomRight_, value, Parent_.Get());
}

std::string CustomizableEdges::ToString() const {
    auto text = [](bool v) { return v ? "True" : "False"; };
    return std::string(text(BottomLeft_)) + ", " + text(BottomRight_) + ", " + text(TopLeft_) + ", " + text(TopRight_);
}

void CustomizableEdges::SetParent(System::Windows::Forms::Control* value) { Parent_ = value; }

}  // namespace Orva::Qiv::WinForms::Suite
