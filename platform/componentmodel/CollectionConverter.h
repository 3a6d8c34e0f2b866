#pragma once
// Converter of collection properties (items lists): the text is
// "(Collection)"; nothing is read from text, and the collection has no
// sub-properties in a property grid.
#include "platform/componentmodel/TypeConverter.h"

namespace System::ComponentModel {

class CollectionConverter : public TypeConverter {
    ORVA_OBJECT(CollectionConverter, TypeConverter, "System.ComponentModel.CollectionConverter")
public:
    using TypeConverter::ConvertTo;
    using TypeConverter::GetPropertiesSupported;
    System::Any ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                          const System::Type& destinationType) const override;
    bool GetPropertiesSupported(ITypeDescriptorContext* context) const override;
};

}  // namespace System::ComponentModel
