/*
 * Reduces an image to a palette of at most 256 colours and maps its pixels onto it. makePalette
 * counts each opaque colour, splits the colour set into boxes by repeatedly cutting the box with
 * the greatest squared error, takes each box's weighted mean, refines those means with four
 * k-means rounds and moves any pure red, green or blue entry off that exact value. toIndexed8
 * builds such a palette and dithers the image onto it with serpentine error diffusion. isBarColour
 * is the test both use, and the painting tool checks its palettes against it.
 */
#include "quantize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace art {
namespace {

// One distinct colour and the number of pixels that have it; that count weights every sum below.
struct Entry {
    std::array<int, 3> c;
    double weight;
};

// A half-open range [begin, end) of entries plus its squared error; splitPoint sorts only inside
// that range, so boxes never share entries.
struct Box {
    std::size_t begin;
    std::size_t end;
    double sse;
};

// Computes the sum of w·c² minus (sum of w·c)² over the total weight, which equals the weighted
// squared distance from the mean: red values 0 and 10 with weight 1 each give 100 - 100/2 = 50,
// that is 25 + 25.
double boxError(const std::vector<Entry>& entries, std::size_t begin, std::size_t end)
{
    double w = 0;
    std::array<double, 3> sum{};
    double sq = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const Entry& e = entries[i];
        w += e.weight;
        for (int k = 0; k < 3; ++k) {
            sum[k] += e.weight * e.c[k];
            sq += e.weight * e.c[k] * e.c[k];
        }
    }
    // Only an empty range has zero weight, since each count is at least 1.
    if (w == 0) {
        return 0;
    }
    return sq - (sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]) / w;
}

// Splits a box where the two halves' summed error is least, along the axis of
// greatest spread.
std::size_t splitPoint(std::vector<Entry>& entries, const Box& box)
{
    std::array<double, 3> mean{};
    double w = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        w += entries[i].weight;
        for (int k = 0; k < 3; ++k) {
            mean[k] += entries[i].weight * entries[i].c[k];
        }
    }
    std::array<double, 3> var{};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int k = 0; k < 3; ++k) {
            // The spreads are left undivided by the weight; all three share the same total, so the
            // largest is still the widest axis.
            const double d = entries[i].c[k] - mean[k] / w;
            var[k] += entries[i].weight * d * d;
        }
    }
    const int axis = static_cast<int>(std::max_element(var.begin(), var.end()) - var.begin());
    // A stable sort keeps colours that tie on the axis in their existing order, so the same image
    // always splits the same way.
    std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(box.begin),
                     entries.begin() + static_cast<std::ptrdiff_t>(box.end),
                     [axis](const Entry& a, const Entry& b) { return a.c[axis] < b.c[axis]; });

    // Prefix sums give each candidate split's error in constant time.
    const std::size_t n = box.end - box.begin;
    std::vector<double> pw(n + 1, 0), ps(n + 1, 0), pq(n + 1, 0);
    std::vector<std::array<double, 3>> pc(n + 1, {0, 0, 0});
    for (std::size_t i = 0; i < n; ++i) {
        const Entry& e = entries[box.begin + i];
        pw[i + 1] = pw[i] + e.weight;
        pq[i + 1] = pq[i];
        for (int k = 0; k < 3; ++k) {
            pc[i + 1][k] = pc[i][k] + e.weight * e.c[k];
            pq[i + 1] += e.weight * e.c[k] * e.c[k];
        }
    }
    auto err = [&](std::size_t a, std::size_t b) {
        const double ww = pw[b] - pw[a];
        if (ww <= 0) {
            return 0.0;
        }
        double s2 = 0;
        for (int k = 0; k < 3; ++k) {
            const double s = pc[b][k] - pc[a][k];
            s2 += s * s;
        }
        return (pq[b] - pq[a]) - s2 / ww;
    };
    std::size_t best = 1;
    double bestErr = std::numeric_limits<double>::max();
    // Candidate i puts entries [0, i) in one half and [i, n) in the other; through the prefix sums
    // each half's error costs only a few subtractions.
    for (std::size_t i = 1; i < n; ++i) {
        // A cut between two equal values on the axis would put one channel value on both sides, so
        // such cuts are skipped, and 1 is kept if none remains.
        if (entries[box.begin + i].c[axis] == entries[box.begin + i - 1].c[axis]) {
            continue;
        }
        const double e = err(0, i) + err(i, n);
        if (e < bestErr) {
            bestErr = e;
            best = i;
        }
    }
    return box.begin + best;
}

int nearest(const std::vector<std::array<int, 3>>& palette, double r, double g, double b)
{
    int best = 0;
    double bestD = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const double dr = r - palette[i][0];
        const double dg = g - palette[i][1];
        const double db = b - palette[i][2];
        // Weighted towards the eye's sensitivity.
        const double d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < bestD) {
            bestD = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

QRgb avoidBarColour(QRgb c)
{
    if (!isBarColour(c)) {
        return c;
    }
    // Step one channel off full strength and lift the others slightly.
    auto lift = [](int v) { return v == 0 ? 12 : 240; };
    return qRgb(lift(qRed(c)), lift(qGreen(c)), lift(qBlue(c)));
}

}  // namespace

bool isBarColour(QRgb colour)
{
    // Alpha is masked off, so the RGB value alone decides.
    const QRgb c = colour & 0xFFFFFFu;
    return c == 0xFF0000u || c == 0x0000FFu || c == 0x00FF00u;
}

QList<QRgb> makePalette(const QImage& source, int size)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, double> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= 128) {
                // Colours are keyed without alpha, and std::map keeps them in key order, so
                // entries come out the same on every run.
                histogram[line[x] & 0xFFFFFFu] += 1;
            }
        }
    }
    std::vector<Entry> entries;
    entries.reserve(histogram.size());
    for (const auto& [colour, count] : histogram) {
        entries.push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, count});
    }

    QList<QRgb> palette;
    if (entries.empty()) {
        return palette;
    }
    // With no more distinct colours than asked for, each becomes an entry as it is, apart from the
    // bar-colour shift.
    if (entries.size() <= static_cast<std::size_t>(size)) {
        for (const Entry& e : entries) {
            palette.push_back(avoidBarColour(qRgb(e.c[0], e.c[1], e.c[2])));
        }
        return palette;
    }

    std::vector<Box> boxes{{0, entries.size(), boxError(entries, 0, entries.size())}};
    while (boxes.size() < static_cast<std::size_t>(size)) {
        // Boxes with at least two entries rank above single-entry boxes, and then by error, so
        // max_element picks the splittable box with the most error.
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            const bool aa = a.end - a.begin > 1, bb = b.end - b.begin > 1;
            return aa != bb ? bb : a.sse < b.sse;
        });
        // Stops early when even that box has one entry or no error; the palette then has fewer
        // than size entries.
        if (worst->end - worst->begin < 2 || worst->sse <= 0) {
            break;
        }
        const Box box = *worst;
        // The box is copied first because the next line overwrites its slot with the lower half,
        // and push_back may reallocate boxes, which would leave worst dangling.
        const std::size_t mid = splitPoint(entries, box);
        *worst = {box.begin, mid, boxError(entries, box.begin, mid)};
        boxes.push_back({mid, box.end, boxError(entries, mid, box.end)});
    }

    std::vector<std::array<double, 3>> centres;
    for (const Box& box : boxes) {
        std::array<double, 3> sum{};
        double w = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            w += entries[i].weight;
            for (int k = 0; k < 3; ++k) {
                sum[k] += entries[i].weight * entries[i].c[k];
            }
        }
        // Each centre is its box's mean weighted by pixel count; w is never zero, since every box
        // holds at least one entry.
        centres.push_back({sum[0] / w, sum[1] / w, sum[2] / w});
    }

    // A few k-means rounds pull each entry to the middle of the colours it serves.
    for (int round = 0; round < 4; ++round) {
        std::vector<std::array<int, 3>> current;
        for (const auto& c : centres) {
            // Each round assigns every entry to the nearest rounded centre with the same weighted
            // distance toIndexed8 uses, then moves each centre to the weighted mean of the entries
            // it gained.
            current.push_back({static_cast<int>(std::lround(c[0])), static_cast<int>(std::lround(c[1])),
                               static_cast<int>(std::lround(c[2]))});
        }
        std::vector<std::array<double, 4>> acc(centres.size(), {0, 0, 0, 0});
        for (const Entry& e : entries) {
            const int i = nearest(current, e.c[0], e.c[1], e.c[2]);
            for (int k = 0; k < 3; ++k) {
                acc[static_cast<std::size_t>(i)][k] += e.weight * e.c[k];
            }
            acc[static_cast<std::size_t>(i)][3] += e.weight;
        }
        for (std::size_t i = 0; i < centres.size(); ++i) {
            // A centre that gained no entries keeps its old value rather than dividing by zero.
            if (acc[i][3] > 0) {
                centres[i] = {acc[i][0] / acc[i][3], acc[i][1] / acc[i][3], acc[i][2] / acc[i][3]};
            }
        }
    }
    for (const auto& c : centres) {
        // The shift runs after the k-means rounds, since those could land on a bar colour again.
        palette.push_back(avoidBarColour(qRgb(static_cast<int>(std::lround(c[0])),
                                              static_cast<int>(std::lround(c[1])),
                                              static_cast<int>(std::lround(c[2])))));
    }
    return palette;
}

QImage toIndexed8(const QImage& source)
{
    // RGB32 has no transparency, so every pixel passes makePalette's alpha test and is counted.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> table = makePalette(image, 256);
    std::vector<std::array<int, 3>> palette;
    for (QRgb c : table) {
        palette.push_back({qRed(c), qGreen(c), qBlue(c)});
    }

    const int w = image.width();
    const int h = image.height();
    QImage out(w, h, QImage::Format_Indexed8);
    // Error rows: this one and the next, with one spare column on each side.
    std::vector<std::array<double, 3>> err(static_cast<std::size_t>(w + 2), {0, 0, 0});
    // Pixel x uses slot x + 1, so slots 0 and w + 1 are the spare columns: error spilling past
    // either edge lands there and is then dropped.
    std::vector<std::array<double, 3>> nextErr(static_cast<std::size_t>(w + 2), {0, 0, 0});
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* dest = out.scanLine(y);
        // Even rows run left to right and odd rows right to left; dir flips which neighbour is
        // ahead, so error does not pile up along one side.
        const bool forward = (y % 2 == 0);
        const int dir = forward ? 1 : -1;
        for (int i = 0; i < w; ++i) {
            const int x = forward ? i : w - 1 - i;
            const std::size_t ex = static_cast<std::size_t>(x + 1);
            std::array<double, 3> want{
                qRed(line[x]) + err[ex][0], qGreen(line[x]) + err[ex][1], qBlue(line[x]) + err[ex][2]};
            for (double& v : want) {
                // Accumulated error can push a channel below 0 or above 255; clamping keeps the
                // wanted colour inside the colour cube.
                v = std::clamp(v, 0.0, 255.0);
            }
            const int index = nearest(palette, want[0], want[1], want[2]);
            dest[x] = static_cast<uchar>(index);
            for (int k = 0; k < 3; ++k) {
                // Slightly damped, so flat areas stay quiet.
                const double e = (want[k] - palette[static_cast<std::size_t>(index)][k]) * 0.9;
                // Sevenths, threes, fives and ones of sixteen go to the next pixel in this row and
                // to the three pixels below; with the damping, 90 % of the error moves on: a red
                // miss of 10 gives e = 9 and passes 3.9375 ahead.
                err[static_cast<std::size_t>(static_cast<int>(ex) + dir)][k] += e * 7 / 16;
                nextErr[static_cast<std::size_t>(static_cast<int>(ex) - dir)][k] += e * 3 / 16;
                nextErr[ex][k] += e * 5 / 16;
                nextErr[static_cast<std::size_t>(static_cast<int>(ex) + dir)][k] += e * 1 / 16;
            }
        }
        // The filled next row becomes the current one, and the old row is cleared to collect error
        // for the row after.
        std::swap(err, nextErr);
        std::fill(nextErr.begin(), nextErr.end(), std::array<double, 3>{0, 0, 0});
    }

    // Qt writes 16 colours or fewer as a 4-bit file: always 256 entries.
    while (table.size() < 256) {
        table.push_back(qRgb(0, 0, 0));
    }
    out.setColorTable(table);
    return out;
}

}  // namespace art
