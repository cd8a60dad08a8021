#include "imaging/raster/ReducedDecode.h"

#include <QImage>
#include <QImageReader>

namespace lumeno {

namespace {
// Pictures whose full decode takes at most this many bytes decode whole, or at an exact
// fraction where one is asked for, so their results keep their bytes.
constexpr qint64 kWholeDecodeLimit = qint64(128) << 20;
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
    // A larger decode takes the smallest fraction that covers the target, cropped if need be.
    if (DecodedBytes(reduced ? reduced->Size : full, bitsPerPixel > 0 ? bitsPerPixel : 32) > kWholeDecodeLimit)
        if (const auto cropped = ChooseReducedDecode(full, target, true)) reduced = cropped;
    return reduced;
}

DecodePlan PlanDecode(QImageReader& reader, std::optional<QSize> target, bool exactFractions) {
    DecodePlan plan;
    plan.Full = reader.size();
    if (!plan.Full.isValid()) return plan;  // no header to judge by
    // The toolkit has no pixel layout for an invalid format: ask only for a real one.
    if (const QImage::Format format = reader.imageFormat(); format != QImage::Format_Invalid)
        if (const int bits = QImage::toPixelFormat(format).bitsPerPixel(); bits > 0) plan.Bits = bits;
    if (target && reader.format() == "jpeg")
        plan.Reduced = PlanReducedDecode(plan.Full, plan.Bits, *target, exactFractions);
    return plan;
}

void SetUpReducedDecode(QImageReader& reader, QSize target, bool exactFractions) {
    const DecodePlan plan = PlanDecode(reader, target, exactFractions);
    if (!plan.Reduced) return;
    // A clip of the whole picture decodes exactly as none; a smaller one keeps the
    // decoder on its exact fraction (a size it cannot reach exactly would be stretched).
    if (plan.Reduced->Clip.size() != plan.Full) reader.setClipRect(plan.Reduced->Clip);
    reader.setScaledSize(plan.Reduced->Size);
}

}  // namespace lumeno
