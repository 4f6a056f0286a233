// DrawMoon: the moon picture, built from regions at twice its size, reduced, and kept for
// the next paint.
#include "Moonage.h"
#include "ScaleBitmap.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

// What a picture depends on: the phase enters only through the terminator's width and which
// side is lit, so pictures of equal keys are identical.
struct MoonKey
{
    int Size;
    int TerminatorInset;
    bool WaxingSideLit;
    bool Crescent;
    QRgb Lit;
    QRgb Shadow;
    QRgb Back;

    bool operator==(const MoonKey &) const = default;
};

MoonKey KeyOf(int size, double phase, const QColor &lit, const QColor &shadow, const QColor &back)
{
    // The terminator seen edge-on: half-width (s/2)·|cos 2π·phase| in the work square of
    // side s = 2·size.
    const int inset
        = static_cast<int>(std::floor(size * (1 - std::fabs(std::cos(6.283185307179586 * phase)))));
    return { size,       inset,         phase < 0.5, phase <= 0.25 || phase >= 0.75,
             lit.rgba(), shadow.rgba(), back.rgba() };
}

// The lit part of the disc in the work square of side s.
QRegion LitPart(int s, const MoonKey &key)
{
    const QRegion disc(QRect(0, 0, s, s), QRegion::Ellipse);
    const QRect litHalf = key.WaxingSideLit ? QRect(s / 2, 0, s - s / 2, s) : QRect(0, 0, s / 2, s);
    const int l = key.TerminatorInset;
    const QRegion inner(QRect(l, 0, s - 2 * l, s), QRegion::Ellipse);
    const QRegion half = disc & QRegion(litHalf);
    return key.Crescent ? half - inner : half | inner;
}

// Built at twice the size and reduced with a cubic filter; null when that fails.
QImage BuildMoon(const MoonKey &key, const QColor &litColour, const QColor &shadowColour,
                 const QColor &backColour)
{
    const int s = 2 * key.Size;
    QImage work(s, s, QImage::Format_BGR888);
    if (work.isNull())
        return {};
    work.fill(backColour);
    {
        const QRegion disc(QRect(0, 0, s, s), QRegion::Ellipse);
        const QRegion lit = LitPart(s, key);
        QPainter canvas(&work);
        canvas.setClipRegion(lit);
        canvas.fillRect(work.rect(), litColour);
        canvas.setClipRegion(disc ^ lit);
        canvas.fillRect(work.rect(), shadowColour);
    }
    QImage result;
    if (!ScaleBitmap(work, result, 0, s / 2, s / 2, kScaleCubic))
        return {};
    return result;
}

// Every repaint of the calendars draws the same few dozen moons; building one (regions at
// twice the size, then a cubic reduction) costs far more than drawing it.
class MoonCache
{
public:
    QImage Find(const MoonKey &key)
    {
        const std::lock_guard lock(Mutex);
        const auto found = std::find_if(Entries.begin(), Entries.end(),
                                        [&key](const Entry &entry) { return entry.Key == key; });
        if (found == Entries.end())
            return {};
        // Most recently used first, so the oldest falls out when the cache is full.
        std::rotate(Entries.begin(), found, found + 1);
        return Entries.front().Picture;
    }

    void Add(const MoonKey &key, const QImage &picture)
    {
        const std::lock_guard lock(Mutex);
        if (Entries.size() == kCapacity)
            Entries.pop_back();
        Entries.insert(Entries.begin(), { key, picture });
    }

private:
    // A month of cells and a week in two sizes, with room to spare.
    static constexpr std::size_t kCapacity = 128;
    struct Entry
    {
        MoonKey Key;
        QImage Picture;
    };
    std::mutex Mutex;
    std::vector<Entry> Entries;
};

} // namespace

void DrawMoon(QPainter &painter, int x, int y, int size, double phase, const QColor &litColour,
              const QColor &shadowColour, const QColor &backColour)
{
    if (size <= 0)
        return;
    static MoonCache cache;
    const MoonKey key = KeyOf(size, phase, litColour, shadowColour, backColour);
    QImage picture = cache.Find(key);
    if (picture.isNull()) {
        picture = BuildMoon(key, litColour, shadowColour, backColour);
        if (picture.isNull())
            return;
        cache.Add(key, picture);
    }
    painter.drawImage(x, y, picture);
}
