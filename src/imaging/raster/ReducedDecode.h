// Decoding a large JPEG at a fraction of its size (libjpeg scales inside the DCT, at
// 1/2, 1/4 or 1/8) when a smaller picture is all that is needed: the box resample that
// follows then starts from a picture near the size of its result.
#pragma once

#include <optional>

#include <QRect>
#include <QSize>

class QImageReader;

namespace lumeno {

struct ReducedDecode {
    QRect Clip;  // the part of the picture decoded: all of it, or all but the last few
                 // columns and rows when its sides are no multiple of the fraction
    QSize Size;  // the decoded size: Clip's size divided by the fraction
};

// The reduced size for an exact fraction (both sides divide by it), the smallest that
// still covers `target`, or none for a full decode.
std::optional<QSize> ReducedDecodeSize(QSize full, QSize target);

// As ReducedDecodeSize, and where `crop` allows it, for sides that do not divide too:
// then fewer than 8 columns and rows at the right and bottom are left out, less than
// one pixel of the result.
std::optional<ReducedDecode> ChooseReducedDecode(QSize full, QSize target, bool crop);

// Bytes of the picture the reader would decode at full size (rows padded as Qt pads them).
qint64 DecodedBytes(QSize size, int bitsPerPixel);

// The decode SetUpReducedDecode chooses for a JPEG of `full` pixels that the toolkit
// would decode at `bitsPerPixel` (0 when unknown), or none for a full decode.
std::optional<ReducedDecode> PlanReducedDecode(QSize full, int bitsPerPixel, QSize target, bool exactFractions);

// What a reader would decode, judged from the file's header alone: the picture's full
// size (invalid when the header gives none), the bits a pixel takes once decoded (32
// when unknown), and for a JPEG with a `target` the reduced decode PlanReducedDecode
// chooses, if any.
struct DecodePlan {
    QSize Full;
    int Bits = 32;
    std::optional<ReducedDecode> Reduced;
    QSize Decoded() const { return Reduced ? Reduced->Size : Full; }
};
DecodePlan PlanDecode(QImageReader& reader, std::optional<QSize> target, bool exactFractions);

// Sets up `reader` (a JPEG; others are left alone) to decode a picture that covers
// `target`. With `exactFractions`, an exact fraction that covers `target` is taken. A
// decode of more than 128 MiB takes the smallest fraction that covers `target`, cropped
// if need be; any other picture decodes whole (or at that exact fraction).
void SetUpReducedDecode(QImageReader& reader, QSize target, bool exactFractions);

}  // namespace lumeno
