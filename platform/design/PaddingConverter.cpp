/*
 * Supplies the shared number-list converter with the part names of a Padding and two functions,
 * one splitting it into numbers and one rebuilding it.
 */
#include "platform/design/PaddingConverter.h"

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Padding.h"

namespace System::Windows::Forms {

ORVA_DEFINE_TYPE(PaddingConverter)

PaddingConverter::PaddingConverter()
    : NumberListConverter(System::ComponentModel::NumberListShape::Make<Padding>(
          {"Left", "Top", "Right", "Bottom"}, false,
          [](const Padding& p) {
              // The order Left, Top, Right, Bottom must match the names above and the indexes v[0]
              // to v[3] below.
              return std::vector<double>{double(p.Left), double(p.Top), double(p.Right), double(p.Bottom)};
          },
          [](const std::vector<double>& v) {
              return Padding(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                             static_cast<int>(v[3]));
          })) {}

}  // namespace System::Windows::Forms
