/*
 * Turns text into a new edges object for the property system. ConvertFrom handles blank text
 * itself, passes other text to Parse, and leaves values that are not strings to the base
 * converter.
 */
#include "foundation/Suite/EdgesConverter.h"

#include "foundation/Suite/CustomizableEdges.h"
#include "platform/componentmodel/ConverterText.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"

namespace Orva::Qiv::WinForms::Suite {

namespace CM = System::ComponentModel;

ORVA_DEFINE_TYPE(EdgesConverter)

std::shared_ptr<CustomizableEdges> EdgesConverter::Parse(std::string_view text) {
    std::vector<std::string> parts = CM::detail::SplitList(text);
    // Filled in text order, which is also the constructor's argument order, so the flags are
    // passed on by position: "True, True, False, True" makes flags[2], the top left corner, false.
    bool flags[4] = {};
    bool valid = parts.size() == 4;
    // The count is checked first, so parts[i] stays in range, and the first word that is neither
    // True nor False ends the loop.
    for (std::size_t i = 0; valid && i < 4; ++i) {
        if (CM::detail::IEquals(parts[i], "True"))
            flags[i] = true;
        else if (!CM::detail::IEquals(parts[i], "False"))
            valid = false;
    }
    if (!valid)
        throw System::ArgumentException("'" + std::string(text) +
                                            "' is not a valid value for CustomizableEdges: expected four values True or "
                                            "False for BottomLeft, BottomRight, TopLeft and TopRight, separated by commas.",
                                        "value");
    return std::make_shared<CustomizableEdges>(flags[0], flags[1], flags[2], flags[3]);
}

bool EdgesConverter::CanConvertFrom(CM::ITypeDescriptorContext* context, const System::Type& sourceType) const {
    return sourceType == System::TypeOf<std::string>() || TypeConverter::CanConvertFrom(context, sourceType);
}

System::Any EdgesConverter::ConvertFrom(CM::ITypeDescriptorContext* context, const System::Any& value) const {
    if (const std::string* text = System::AnyCastPtr<std::string>(value)) {
        // Blank text, spaces included, yields a null pointer of the edges type instead of reaching
        // Parse and its exception.
        if (CM::detail::Trim(*text).empty()) return System::Any(std::shared_ptr<CustomizableEdges>());
        return System::Any(Parse(*text));
    }
    return TypeConverter::ConvertFrom(context, value);
}

}  // namespace Orva::Qiv::WinForms::Suite
