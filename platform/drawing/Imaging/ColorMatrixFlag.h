#pragma once
// Which pixels a colour matrix adjusts: all (Default), all but greys
// (SkipGrays), or greys through a separate grey matrix (AltGrays). A grey is
// a pixel whose red, green and blue are equal.

namespace System::Drawing::Imaging {

enum class ColorMatrixFlag : int {
    Default = 0,
    SkipGrays = 1,
    AltGrays = 2,
};

}  // namespace System::Drawing::Imaging
