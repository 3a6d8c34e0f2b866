#pragma once
// The converter of CustomizableEdges: expands the object in a property grid
// (its four flags as sub-properties) and reads and writes its text form,
// four values True or False in the order bottom left, bottom right, top
// left, top right ("True, True, False, True"; any case, any spacing around
// the commas). A text that is not four such values throws ArgumentException.
#include <memory>
#include <string_view>

#include "platform/componentmodel/TypeConverter.h"

namespace Orva::Qiv::WinForms::Suite {

class CustomizableEdges;

class EdgesConverter : public System::ComponentModel::ExpandableObjectConverter {
    ORVA_OBJECT(EdgesConverter, System::ComponentModel::ExpandableObjectConverter,
                "Orva.Qiv.WinForms.Suite.EdgesConverter")

public:
    using TypeConverter::CanConvertFrom;
    using TypeConverter::ConvertFrom;

    // System.String.
    bool CanConvertFrom(System::ComponentModel::ITypeDescriptorContext* context,
                        const System::Type& sourceType) const override;
    // A text gives a new std::shared_ptr<CustomizableEdges> (no parent); an
    // empty text gives a null reference. Writing to text uses ToString.
    System::Any ConvertFrom(System::ComponentModel::ITypeDescriptorContext* context,
                            const System::Any& value) const override;

    // The edges a text describes; throws ArgumentException as above.
    static std::shared_ptr<CustomizableEdges> Parse(std::string_view text);
};

}  // namespace Orva::Qiv::WinForms::Suite
