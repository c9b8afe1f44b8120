#pragma once

#include "params/paraminfo.h"

#include <QByteArray>

#include <optional>

// The bits a parameter's bytes hold in an image whose first byte lies at imageBase: its
// sizeof bytes read little-endian at its offset, as patchValue writes them. Nothing when a
// byte lies outside the image or the size is not 1, 2 or 4 (such a value is never patched).
std::optional<quint32> imageValue(const QByteArray &image, quint32 imageBase,
                                  const ParamInfo &param);
