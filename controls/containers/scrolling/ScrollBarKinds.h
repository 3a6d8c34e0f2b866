#pragma once
// The four kinds of bar a binder takes: the platform's horizontal and
// vertical scroll bars and the library's two.
namespace System::Windows::Forms {
class HScrollBar;
class VScrollBar;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms {
class Orva2HScrollBar;
class Orva2VScrollBar;
}  // namespace Orva::Qiv::WinForms
