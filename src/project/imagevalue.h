#pragma once

#include "params/paraminfo.h"

#include <QByteArray>

// Reading a parameter's value from the bytes of an image instead of from the parameter file.

// Why a value cannot be read from an image.
enum class ImageValueProblem
{
    None,
    NotEditable,    // a type the editor cannot show, without options
    UnreadableSize, // "sizeof" is not 1, 2 or 4: a save writes no bytes for it either
    OutsideImage,   // a byte of the parameter lies outside the image
    WiderThanType,  // the bytes hold a number the integer type cannot (a uint8_t of size 2)
};

struct ImageValue
{
    ImageValueProblem problem = ImageValueProblem::None;
    quint32 bits = 0;

    bool ok() const { return problem == ImageValueProblem::None; }
};

// The value the image based at imageBase holds for the parameter: its sizeof bytes at its
// offset, little-endian, as a save writes them, so that taking it and saving again leaves
// those bytes as they are.
ImageValue imageValue(const ParamInfo &param, const QByteArray &image, quint32 imageBase);
