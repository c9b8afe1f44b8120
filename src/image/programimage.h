#pragma once

#include "params/paraminfo.h"

#include <QByteArray>
#include <QVector>

#include <climits>

// The largest image size patchValue grows an image to: half of what a QByteArray can
// index and far beyond any flash (16 MiB): a stray address is refused, not a crash.
constexpr qint64 maxPatchedImageSize = INT_MAX / 2;

// Where an address lies in an image based at baseAddr: the unsigned 32-bit difference,
// so an address below the base gives an offset near 2^32.
quint32 paramOffset(quint32 address, quint32 baseAddr);

// The first of the first count parameters whose offset lies beyond an image of
// imageSize bytes, or -1 when none does. Only the first byte counts: an offset equal to
// the size passes, since saving grows the image to take the value.
int firstParamOutsideImage(const QVector<ParamInfo> &params, int count, quint32 baseAddr,
                           qint64 imageSize);

// Writes the low size bytes of value little-endian at offset, growing the image with
// zero bytes when the value reaches past its end. A size other than 1, 2 or 4 writes
// nothing and succeeds. Refuses (false, image unchanged) a patch that would make the
// image larger than maxPatchedImageSize.
bool patchValue(QByteArray &image, quint32 offset, quint32 value, int size);
