#include "imaging/raster/ReducedDecode.h"

#include <QImage>
#include <QImageReader>

namespace lumeno {

namespace {
// Pictures whose full decode stays within this many bytes loaded before the limit was
// raised; they keep the decode they always had.
constexpr qint64 kFormerDecodeLimit = qint64(128) << 20;
}  // namespace

std::optional<ReducedDecode> ChooseReducedDecode(QSize full, QSize target, bool crop) {
    for (int d : {8, 4, 2}) {
        const bool exact = full.width() % d == 0 && full.height() % d == 0;
        if (!exact && !crop) continue;
        const QSize part(full.width() - full.width() % d, full.height() - full.height() % d);
        const QSize reduced(part.width() / d, part.height() / d);
        if (reduced.width() >= target.width() && reduced.height() >= target.height())
            return ReducedDecode{QRect(QPoint(0, 0), part), reduced};
    }
    return std::nullopt;
}

std::optional<QSize> ReducedDecodeSize(QSize full, QSize target) {
    if (const auto reduced = ChooseReducedDecode(full, target, false)) return reduced->Size;
    return std::nullopt;
}

qint64 DecodedBytes(QSize size, int bitsPerPixel) {
    const qint64 row = ((qint64(size.width()) * bitsPerPixel + 31) >> 5) << 2;
    return row * size.height();
}

std::optional<ReducedDecode> PlanReducedDecode(QSize full, int bitsPerPixel, QSize target, bool exactFractions) {
    std::optional<ReducedDecode> reduced;
    if (exactFractions) reduced = ChooseReducedDecode(full, target, false);
    // A decode that would not have fitted the former limit is new ground: there the
    // smallest fraction is taken, cropped if need be.
    if (DecodedBytes(reduced ? reduced->Size : full, bitsPerPixel > 0 ? bitsPerPixel : 32) > kFormerDecodeLimit)
        if (const auto cropped = ChooseReducedDecode(full, target, true)) reduced = cropped;
    return reduced;
}

void SetUpReducedDecode(QImageReader& reader, QSize target, bool exactFractions) {
    if (reader.format() != "jpeg") return;
    const QSize full = reader.size();
    if (!full.isValid()) return;
    const int bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    const std::optional<ReducedDecode> reduced = PlanReducedDecode(full, bits, target, exactFractions);
    if (!reduced) return;
    // A clip of the whole picture decodes exactly as none; a smaller one keeps the
    // decoder on its exact fraction (a size it cannot reach exactly would be stretched).
    if (reduced->Clip.size() != full) reader.setClipRect(reduced->Clip);
    reader.setScaledSize(reduced->Size);
}

}  // namespace lumeno
