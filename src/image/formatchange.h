#pragma once

#include "flatimage.h"

#include <optional>

// An image to be written in another format than it was read in. The same format keeps the
// file's own layout. A HEX or S-record file takes Torvane's defaults: 16 data bytes a
// record, HEX with extended linear addresses, S-record with S3 records, no header or count
// record; the ranges that held data (and the patched ones) are written, the gaps stay out,
// and a start address goes with it. A flat binary holds the bytes from binaryBase on, so
// nothing when the image does not start there: its bytes would land at other addresses.
std::optional<ProgramImage> imageInFormat(const ProgramImage &image, ImageFormat format,
                                          quint32 binaryBase);
