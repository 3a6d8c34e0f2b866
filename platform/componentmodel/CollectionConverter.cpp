#include "platform/componentmodel/CollectionConverter.h"

namespace System::ComponentModel {

ORVA_DEFINE_TYPE(CollectionConverter)

System::Any CollectionConverter::ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                                           const System::Type& destinationType) const {
    if (destinationType == System::TypeOf<std::string>() && !value.IsEmpty() && !value.IsNullReference())
        return System::Any(std::string("(Collection)"));
    return TypeConverter::ConvertTo(context, value, destinationType);
}

bool CollectionConverter::GetPropertiesSupported(ITypeDescriptorContext*) const { return false; }

}  // namespace System::ComponentModel
