#pragma once
// Gives the component model the names of the library's shared enums, so that
// property grids, converters and serialisers show "Custom" rather than "0".
// Idempotent and thread-safe; the type tables of the classes that expose one
// of these enums call it before describing their properties.
namespace Orva::Qiv::WinForms::Enums {

void RegisterEnumNames();

}  // namespace Orva::Qiv::WinForms::Enums
