#pragma once
// Converter of System::Windows::Forms::Padding: "Left, Top, Right, Bottom"
// ("0, 0, 0, 0"), read with any spacing; see GeometryConverters.h. It lives
// with the design layer because the component model sits below the forms
// layer; DesignerDefaults registers it.
#include "platform/componentmodel/GeometryConverters.h"

namespace System::Windows::Forms {

class PaddingConverter : public System::ComponentModel::NumberListConverter {
    ORVA_OBJECT(PaddingConverter, System::ComponentModel::TypeConverter, "System.Windows.Forms.PaddingConverter")
public:
    PaddingConverter();
};

}  // namespace System::Windows::Forms
