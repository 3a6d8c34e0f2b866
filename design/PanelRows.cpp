#include "design/PanelRows.h"

#include <array>

namespace Orva::Qiv::Designer::PanelRows {

EntryTexts StateMemberWords(std::string_view member) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> words = {{
        {"BorderColor", "The control's border color."},
        {"BorderRadius", "The curve angle of the control on all angles."},
        {"BorderThickness", "The border thickness. The higher the value, the thicker the border."},
        {"FillColor", "The BackColor that will fill the control."},
        {"InnerColor", "The inner BackColor of the control."},
        {"InnerOffset", "Offset values within the inner bounds of the control."},
    }};
    for (const auto& [name, description] : words)
        if (name == member) return {.description = std::string(description)};
    return {};
}

}  // namespace Orva::Qiv::Designer::PanelRows
