#include "foundation/Enums/EnumNames.h"

#include <mutex>

#include "foundation/Enums/BrushMode.h"
#include "foundation/Enums/ButtonMode.h"
#include "foundation/Enums/FlipOrientation.h"
#include "foundation/Enums/MouseState.h"
#include "foundation/Enums/ProgressBarTextMode.h"
#include "foundation/Enums/ProgressIndicatorStyle.h"
#include "foundation/Enums/ShadowMode.h"
#include "foundation/Enums/ShapeType.h"
#include "foundation/Enums/TextTransform.h"
#include "foundation/Enums/ThumbStyle.h"
#include "foundation/Enums/TrackBarStyle.h"
#include "platform/componentmodel/EnumConverter.h"

namespace Orva::Qiv::WinForms::Enums {

void RegisterEnumNames() {
    static std::once_flag once;
    std::call_once(once, [] {
        using System::ComponentModel::RegisterEnum;
        RegisterEnum<MouseState>({{MouseState::HOVER, "HOVER"}, {MouseState::DOWN, "DOWN"}, {MouseState::OUT, "OUT"}});
        RegisterEnum<ButtonMode>({{ButtonMode::DefaultButton, "DefaultButton"},
                                  {ButtonMode::RadioButton, "RadioButton"},
                                  {ButtonMode::ToogleButton, "ToogleButton"}});
        RegisterEnum<BrushMode>(
            {{BrushMode::Gradient, "Gradient"}, {BrushMode::Solid, "Solid"}, {BrushMode::SolidTransition, "SolidTransition"}});
        RegisterEnum<ProgressBarTextMode>({{ProgressBarTextMode::Custom, "Custom"},
                                           {ProgressBarTextMode::Percentage, "Percentage"},
                                           {ProgressBarTextMode::Value, "Value"}});
        RegisterEnum<ProgressIndicatorStyle>(
            {{ProgressIndicatorStyle::Default, "Default"}, {ProgressIndicatorStyle::Windows, "Windows"}});
        RegisterEnum<ShadowMode>({{ShadowMode::Custom, "Custom"}, {ShadowMode::Circle, "Circle"}});
        RegisterEnum<ShapeType>({{ShapeType::Rectangle, "Rectangle"},
                                 {ShapeType::Ellipse, "Ellipse"},
                                 {ShapeType::Rounded, "Rounded"},
                                 {ShapeType::Polygon, "Polygon"},
                                 {ShapeType::Line, "Line"}});
        RegisterEnum<FlipOrientation>({{FlipOrientation::Normal, "Normal"},
                                       {FlipOrientation::Horizontal, "Horizontal"},
                                       {FlipOrientation::Vertical, "Vertical"}});
        RegisterEnum<TextTransform>(
            {{TextTransform::None, "None"}, {TextTransform::UpperCase, "UpperCase"}, {TextTransform::LowerCase, "LowerCase"}});
        RegisterEnum<ThumbStyle>({{ThumbStyle::Default, "Default"}, {ThumbStyle::Inset, "Inset"}});
        RegisterEnum<TrackBarStyle>({{TrackBarStyle::Default, "Default"}, {TrackBarStyle::Metro, "Metro"}});
    });
}

}  // namespace Orva::Qiv::WinForms::Enums
