// The converters and enum names that the component model provides for the
// built-in types and for the drawing layer's types.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/componentmodel/ColorConverter.h"
#include "platform/componentmodel/EnumConverter.h"
#include "platform/componentmodel/FontConverter.h"
#include "platform/componentmodel/GeometryConverters.h"
#include "platform/componentmodel/ImageConverter.h"
#include "platform/componentmodel/NumberConverters.h"
#include "platform/componentmodel/TypeConverter.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/CompositingQuality.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/InterpolationMode.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/drawing/Drawing2D/PixelOffsetMode.h"
#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/FontStyle.h"
#include "platform/drawing/GraphicsUnit.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/PointF.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RotateFlipType.h"
#include "platform/drawing/Size.h"
#include "platform/drawing/SizeF.h"
#include "platform/drawing/StringAlignment.h"
#include "platform/drawing/StringTrimming.h"
#include "platform/drawing/Text/TextRenderingHint.h"
#include "platform/system/Decimal.h"

namespace System::ComponentModel {

namespace {

// Pairs each drawing enumerator with its text. C++ gives no list of an enum's members here, so the
// pairs are written by hand: an enumerator added to one of these enums needs a pair here as well,
// and one that is renamed keeps its old text until the string is edited too. Called at the end of
// RegisterStandardConverters, so it runs under the same table lock when that is reached through
// EnsureStandard.
void RegisterDrawingEnums() {
    using namespace System::Drawing;
    using namespace System::Drawing::Drawing2D;
    using System::Drawing::Text::TextRenderingHint;
    // Custom names only the kind of line. In GDI+ the dash pattern itself is a separate property
    // of the pen, so the text "Custom" does not carry the pattern.
    RegisterEnum<DashStyle>({{DashStyle::Solid, "Solid"},
                             {DashStyle::Dash, "Dash"},
                             {DashStyle::Dot, "Dot"},
                             {DashStyle::DashDot, "DashDot"},
                             {DashStyle::DashDotDot, "DashDotDot"},
                             {DashStyle::Custom, "Custom"}});
    // A plain enum, since a gradient has exactly one direction. GDI+ numbers these members 0 to 3,
    // so they must not be treated as bits: Vertical (1) combined with ForwardDiagonal (2) would be
    // 3, which is BackwardDiagonal.
    RegisterEnum<LinearGradientMode>({{LinearGradientMode::Horizontal, "Horizontal"},
                                      {LinearGradientMode::Vertical, "Vertical"},
                                      {LinearGradientMode::ForwardDiagonal, "ForwardDiagonal"},
                                      {LinearGradientMode::BackwardDiagonal, "BackwardDiagonal"}});
    // The one enum here registered as flags, because styles combine. With GDI+'s numbering Bold is
    // 1 and Italic is 2, so a bold italic font holds 3, a value that has no pair of its own in
    // this list. Regular is 0, the absence of the other styles, and adds nothing when combined
    // with them.
    RegisterFlagsEnum<FontStyle>({{FontStyle::Regular, "Regular"},
                                  {FontStyle::Bold, "Bold"},
                                  {FontStyle::Italic, "Italic"},
                                  {FontStyle::Underline, "Underline"},
                                  {FontStyle::Strikeout, "Strikeout"}});
    // Units are listed whether or not they suit a given use. In GDI+, for instance, a font cannot
    // be sized in Display units; this list does not make that distinction.
    RegisterEnum<GraphicsUnit>({{GraphicsUnit::World, "World"},
                                {GraphicsUnit::Display, "Display"},
                                {GraphicsUnit::Pixel, "Pixel"},
                                {GraphicsUnit::Point, "Point"},
                                {GraphicsUnit::Inch, "Inch"},
                                {GraphicsUnit::Document, "Document"},
                                {GraphicsUnit::Millimeter, "Millimeter"}});
    // Invalid is named like the other members, although GDI+ does not accept it as a mode to draw
    // with. A name in this list therefore says only that the enumerator exists, not that it can be
    // set on a drawing surface.
    RegisterEnum<SmoothingMode>({{SmoothingMode::Invalid, "Invalid"},
                                 {SmoothingMode::Default, "Default"},
                                 {SmoothingMode::HighSpeed, "HighSpeed"},
                                 {SmoothingMode::HighQuality, "HighQuality"},
                                 {SmoothingMode::None, "None"},
                                 {SmoothingMode::AntiAlias, "AntiAlias"}});
    // Several modes give the same result in GDI+ but remain different values: High draws as
    // HighQualityBicubic does, for example. Both keep their own name, so that text written for one
    // does not come back as the other.
    RegisterEnum<InterpolationMode>({{InterpolationMode::Invalid, "Invalid"},
                                     {InterpolationMode::Default, "Default"},
                                     {InterpolationMode::Low, "Low"},
                                     {InterpolationMode::High, "High"},
                                     {InterpolationMode::Bilinear, "Bilinear"},
                                     {InterpolationMode::Bicubic, "Bicubic"},
                                     {InterpolationMode::NearestNeighbor, "NearestNeighbor"},
                                     {InterpolationMode::HighQualityBilinear, "HighQualityBilinear"},
                                     {InterpolationMode::HighQualityBicubic, "HighQualityBicubic"}});
    // Texts such as "None" and "HighQuality" also appear for SmoothingMode. They are no
    // duplicates, as each call is bound to its own enum type by the template argument.
    RegisterEnum<PixelOffsetMode>({{PixelOffsetMode::Invalid, "Invalid"},
                                   {PixelOffsetMode::Default, "Default"},
                                   {PixelOffsetMode::HighSpeed, "HighSpeed"},
                                   {PixelOffsetMode::HighQuality, "HighQuality"},
                                   {PixelOffsetMode::None, "None"},
                                   {PixelOffsetMode::Half, "Half"}});
    RegisterEnum<CompositingQuality>({{CompositingQuality::Invalid, "Invalid"},
                                      {CompositingQuality::Default, "Default"},
                                      {CompositingQuality::HighSpeed, "HighSpeed"},
                                      {CompositingQuality::HighQuality, "HighQuality"},
                                      {CompositingQuality::GammaCorrected, "GammaCorrected"},
                                      {CompositingQuality::AssumeLinear, "AssumeLinear"}});
    // Some names are the beginning of others: "AntiAlias" of "AntiAliasGridFit", and
    // "SingleBitPerPixel" of "SingleBitPerPixelGridFit". They are different hints, so only the
    // whole text identifies a value.
    RegisterEnum<TextRenderingHint>({{TextRenderingHint::SystemDefault, "SystemDefault"},
                                     {TextRenderingHint::SingleBitPerPixelGridFit, "SingleBitPerPixelGridFit"},
                                     {TextRenderingHint::SingleBitPerPixel, "SingleBitPerPixel"},
                                     {TextRenderingHint::AntiAliasGridFit, "AntiAliasGridFit"},
                                     {TextRenderingHint::AntiAlias, "AntiAlias"},
                                     {TextRenderingHint::ClearTypeGridFit, "ClearTypeGridFit"}});
    // Near and Far follow the reading direction: Near is the left edge in left-to-right text and
    // the right edge in right-to-left text. Replacing them with Left and Right would change the
    // meaning.
    RegisterEnum<StringAlignment>(
        {{StringAlignment::Near, "Near"}, {StringAlignment::Center, "Center"}, {StringAlignment::Far, "Far"}});
    RegisterEnum<StringTrimming>({{StringTrimming::None, "None"},
                                  {StringTrimming::Character, "Character"},
                                  {StringTrimming::Word, "Word"},
                                  {StringTrimming::EllipsisCharacter, "EllipsisCharacter"},
                                  {StringTrimming::EllipsisWord, "EllipsisWord"},
                                  {StringTrimming::EllipsisPath, "EllipsisPath"}});
    // Eight names cover all sixteen pairings of a quarter turn with a flip, because each result
    // can be reached in two ways. Turning by 180 degrees and flipping both axes restores the
    // image, which is RotateNoneFlipNone; turning by 270 and flipping vertically equals
    // Rotate90FlipX.
    RegisterEnum<RotateFlipType>({{RotateFlipType::RotateNoneFlipNone, "RotateNoneFlipNone"},
                                  {RotateFlipType::Rotate90FlipNone, "Rotate90FlipNone"},
                                  {RotateFlipType::Rotate180FlipNone, "Rotate180FlipNone"},
                                  {RotateFlipType::Rotate270FlipNone, "Rotate270FlipNone"},
                                  {RotateFlipType::RotateNoneFlipX, "RotateNoneFlipX"},
                                  {RotateFlipType::Rotate90FlipX, "Rotate90FlipX"},
                                  {RotateFlipType::Rotate180FlipX, "Rotate180FlipX"},
                                  {RotateFlipType::Rotate270FlipX, "Rotate270FlipX"}});
}

}  // namespace

// Fills the table in one pass while EnsureStandardLocked's caller holds the lock, so another
// thread's lookup waits until it is complete. Each Register call locks the table again on this
// thread and finds the standard flag already set. Calling this again later would put the standard
// converters back over those the application registered for the same types.
void RegisterStandardConverters() {
    using namespace System::Drawing;
    // Entries are keyed by exact C++ type. Plain char is a type distinct from signed char and
    // unsigned char, so neither this entry nor the next one applies to it.
    TypeConverterRegistry::Register<signed char, SByteConverter>();
    TypeConverterRegistry::Register<unsigned char, ByteConverter>();
    TypeConverterRegistry::Register<short, Int16Converter>();
    TypeConverterRegistry::Register<unsigned short, UInt16Converter>();
    TypeConverterRegistry::Register<int, Int32Converter>();
    TypeConverterRegistry::Register<unsigned int, UInt32Converter>();
    // long needs its own entry even where it has the size of int or long long, since C++ keeps the
    // three types apart. Its width depends on the platform: 32 bits on 64-bit Windows, 64 bits on
    // 64-bit Linux.
    TypeConverterRegistry::Register<long, LongConverter>();
    TypeConverterRegistry::Register<unsigned long, ULongConverter>();
    TypeConverterRegistry::Register<long long, Int64Converter>();
    TypeConverterRegistry::Register<unsigned long long, UInt64Converter>();
    TypeConverterRegistry::Register<float, SingleConverter>();
    TypeConverterRegistry::Register<double, DoubleConverter>();
    TypeConverterRegistry::Register<bool, BooleanConverter>();
    TypeConverterRegistry::Register<std::string, StringConverter>();
    TypeConverterRegistry::Register<System::Decimal, DecimalConverter>();
    TypeConverterRegistry::Register<Color, ColorConverter>();
    TypeConverterRegistry::Register<Font, FontConverter>();
    // Also serves classes derived from Image: Get climbs the base classes and stops here unless a
    // nearer class has a registration or a TypeConverter attribute.
    TypeConverterRegistry::Register<Image, ImageConverter>();
    TypeConverterRegistry::Register<Size, SizeConverter>();
    TypeConverterRegistry::Register<SizeF, SizeFConverter>();
    TypeConverterRegistry::Register<Point, PointConverter>();
    TypeConverterRegistry::Register<PointF, PointFConverter>();
    TypeConverterRegistry::Register<Rectangle, RectangleConverter>();
    RegisterDrawingEnums();
}

}  // namespace System::ComponentModel
