#include "render/area_average.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace brontel {
namespace {

// Along one axis, source pixel i spans [i * to, (i + 1) * to) and result pixel j spans
// [j * from, (j + 1) * from) in units of 1 / (from * to) pixel, so every overlap is a whole
// number and the weights of one result pixel add up to `from`.
struct Span {
    int first = 0;    // first source pixel
    int weights = 0;  // offset of its weights in AxisWeights::weight
    int count = 0;
};

struct AxisWeights {
    std::vector<Span> spans;  // one per result pixel in [begin, end)
    std::vector<std::uint32_t> weight;
};

AxisWeights axisWeights(int from, int to, int begin, int end) {
    AxisWeights axis;
    axis.spans.reserve(static_cast<std::size_t>(end - begin));
    for (int j = begin; j < end; ++j) {
        const std::int64_t lo = std::int64_t{j} * from;
        const std::int64_t hi = lo + from;
        Span span{static_cast<int>(lo / to), static_cast<int>(axis.weight.size()), 0};
        for (std::int64_t i = span.first; i * to < hi; ++i, ++span.count) {
            const std::int64_t start = std::max(i * to, lo);
            const std::int64_t stop = std::min((i + 1) * to, hi);
            axis.weight.push_back(static_cast<std::uint32_t>(stop - start));
        }
        axis.spans.push_back(span);
    }
    return axis;
}

struct Channels {
    std::vector<std::uint32_t> red, green, blue;

    explicit Channels(std::size_t columns) : red(columns), green(columns), blue(columns) {}

    void clear() {
        std::fill(red.begin(), red.end(), 0u);
        std::fill(green.begin(), green.end(), 0u);
        std::fill(blue.begin(), blue.end(), 0u);
    }

    void add(const QRgb* row) {
        for (std::size_t x = 0; x < red.size(); ++x) {
            red[x] += (row[x] >> 16) & 0xFFu;
            green[x] += (row[x] >> 8) & 0xFFu;
            blue[x] += row[x] & 0xFFu;
        }
    }

    void add(const QRgb* row, std::uint32_t weight) {
        for (std::size_t x = 0; x < red.size(); ++x) {
            red[x] += ((row[x] >> 16) & 0xFFu) * weight;
            green[x] += ((row[x] >> 8) & 0xFFu) * weight;
            blue[x] += (row[x] & 0xFFu) * weight;
        }
    }

    void weighAndAdd(std::uint32_t weight, Channels& to) const {
        for (std::size_t x = 0; x < red.size(); ++x) {
            to.red[x] += red[x] * weight;
            to.green[x] += green[x] * weight;
            to.blue[x] += blue[x] * weight;
        }
    }
};

// Column sums of the source rows under one result row, channel by channel. Rows wholly
// inside the result row (all but the first and last) share one weight, so they are added
// plainly and weighted once; whole rows at a time keep the loops simple enough for the
// compiler to vectorise.
class ColumnSums {
public:
    ColumnSums(std::size_t columns, std::uint32_t wholeWeight)
        : wholeWeight_(wholeWeight), weighted_(columns), whole_(columns) {}

    void clear() {
        weighted_.clear();
        whole_.clear();
    }

    void add(const QRgb* row, std::uint32_t weight) {
        if (weight == wholeWeight_)
            whole_.add(row);
        else
            weighted_.add(row, weight);
    }

    // The weighted sums of every column; valid until the next clear().
    const Channels& totals() {
        whole_.weighAndAdd(wholeWeight_, weighted_);
        return weighted_;
    }

private:
    std::uint32_t wholeWeight_;
    Channels weighted_, whole_;
};

std::uint64_t weightedSum(const std::uint32_t* sums, const std::uint32_t* weights, int count) {
    std::uint64_t total = 0;
    for (int k = 0; k < count; ++k) total += std::uint64_t{sums[k]} * weights[k];
    return total;
}

// Divides weighted sums by the source area, rounding halves up. One division per channel and
// pixel would dominate the whole resampling, so the quotient is estimated through the
// reciprocal and then corrected to the exact integer result.
class AreaDivider {
public:
    explicit AreaDivider(std::uint64_t area) : area_(area), reciprocal_(1.0 / double(area)) {}

    int meanOf(std::uint64_t sum) const {
        const std::uint64_t rounded = sum + area_ / 2;
        // Sums stay below 2^53, so the estimate is within one of the quotient.
        auto quotient = static_cast<std::uint64_t>(
            static_cast<std::int64_t>(static_cast<double>(rounded) * reciprocal_));
        if (quotient * area_ > rounded) --quotient;
        if ((quotient + 1) * area_ <= rounded) ++quotient;
        return static_cast<int>(quotient);
    }

private:
    std::uint64_t area_;
    double reciprocal_;
};

// Reduces the column sums across to the part's result pixels.
void writeRow(const Channels& sums, const AxisWeights& across, int firstColumn,
              const AreaDivider& area, QRgb* out) {
    for (std::size_t j = 0; j < across.spans.size(); ++j) {
        const Span& span = across.spans[j];
        const auto column = static_cast<std::size_t>(span.first - firstColumn);
        const std::uint32_t* w = &across.weight[static_cast<std::size_t>(span.weights)];
        out[j] = qRgb(area.meanOf(weightedSum(&sums.red[column], w, span.count)),
                      area.meanOf(weightedSum(&sums.green[column], w, span.count)),
                      area.meanOf(weightedSum(&sums.blue[column], w, span.count)));
    }
}

}  // namespace

QImage areaAverage(const QImage& source, QSize size, const QRect& part) {
    if (part.isEmpty() || source.isNull()) return {};
    QImage result(part.size(), QImage::Format_RGB32);
    if (result.isNull()) return {};
    const AxisWeights across =
        axisWeights(source.width(), size.width(), part.left(), part.right() + 1);
    const AxisWeights down =
        axisWeights(source.height(), size.height(), part.top(), part.bottom() + 1);
    const int firstColumn = across.spans.front().first;
    const Span& lastSpan = across.spans.back();
    ColumnSums sums(static_cast<std::size_t>(lastSpan.first + lastSpan.count - firstColumn),
                    static_cast<std::uint32_t>(size.height()));
    const AreaDivider area(std::uint64_t(source.width()) * std::uint64_t(source.height()));

    for (int y = 0; y < part.height(); ++y) {
        const Span& span = down.spans[static_cast<std::size_t>(y)];
        sums.clear();
        const std::uint32_t* weights = &down.weight[static_cast<std::size_t>(span.weights)];
        for (int k = 0; k < span.count; ++k) {
            const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(span.first + k));
            sums.add(row + firstColumn, weights[k]);
        }
        writeRow(sums.totals(), across, firstColumn, area,
                 reinterpret_cast<QRgb*>(result.scanLine(y)));
    }
    return result;
}

// The sums of the result rows whose source rows are still coming. When shrinking, a source
// row lies under at most two result rows; when enlarging, under a few more.
struct AreaAverager::Open {
    AxisWeights across, down;
    AreaDivider area;
    std::size_t columns;
    std::deque<ColumnSums> rows;  // result rows nextRow, nextRow + 1, ...
    std::vector<ColumnSums> spare;

    // The sums of the open result row `slot` places after the next one, opened when new.
    ColumnSums& row(std::size_t slot, std::uint32_t wholeWeight) {
        while (rows.size() <= slot) {
            if (spare.empty()) {
                rows.emplace_back(columns, wholeWeight);
            } else {
                rows.push_back(std::move(spare.back()));
                spare.pop_back();
            }
        }
        return rows[slot];
    }

    // Writes the next result row and keeps its sums for a later one.
    void finishFront(QRgb* out) {
        writeRow(rows.front().totals(), across, 0, area, out);
        rows.front().clear();
        spare.push_back(std::move(rows.front()));
        rows.pop_front();
    }
};

// The result pixels every source pixel lies under along one axis, with its weight in each:
// AxisWeights turned around, for pixels that come in no particular order.
struct SourceWeights {
    struct Share {
        int result = 0;
        std::uint32_t weight = 0;
    };
    std::vector<std::size_t> first;  // per source pixel, then one past the last share
    std::vector<Share> shares;

    SourceWeights(const AxisWeights& axis, int sourceLength)
        : first(static_cast<std::size_t>(sourceLength) + 1, 0) {
        for (const Span& span : axis.spans) {
            const auto from = static_cast<std::size_t>(span.first);
            for (std::size_t k = 0; k < static_cast<std::size_t>(span.count); ++k)
                ++first[from + k];
        }
        std::size_t total = 0;
        for (std::size_t& start : first) total += std::exchange(start, total);
        shares.resize(total);
        std::vector<std::size_t> next(first.begin(), first.end() - 1);
        for (std::size_t j = 0; j < axis.spans.size(); ++j) {
            const Span& span = axis.spans[j];
            const auto from = static_cast<std::size_t>(span.first);
            const auto weights = static_cast<std::size_t>(span.weights);
            for (std::size_t k = 0; k < static_cast<std::size_t>(span.count); ++k)
                shares[next[from + k]++] = {static_cast<int>(j), axis.weight[weights + k]};
        }
    }

    std::span<const Share> of(int i) const {
        const auto at = static_cast<std::size_t>(i);
        return std::span(shares).subspan(first[at], first[at + 1] - first[at]);
    }
};

// The weighted sums of every result pixel, for pixels in any order. Integer sums do not
// depend on the order they are added in, so the result equals that of rows in order.
struct AreaAverager::Spread {
    SourceWeights across, down;
    std::vector<std::uint64_t> sums;     // red, green, blue of each result pixel, row by row
    std::vector<std::uint64_t> rowSums;  // the same across one source row, before its weight down

    void add(int y, int firstX, int step, const QRgb* pixels, int count) {
        std::fill(rowSums.begin(), rowSums.end(), 0);
        for (int i = 0; i < count; ++i) {
            const QRgb p = pixels[i];
            for (const SourceWeights::Share& column : across.of(firstX + i * step)) {
                std::uint64_t* sum = &rowSums[static_cast<std::size_t>(column.result) * 3];
                const std::uint64_t weight = column.weight;
                sum[0] += ((p >> 16) & 0xFFu) * weight;
                sum[1] += ((p >> 8) & 0xFFu) * weight;
                sum[2] += (p & 0xFFu) * weight;
            }
        }
        for (const SourceWeights::Share& row : down.of(y)) {
            std::uint64_t* sumRow = &sums[static_cast<std::size_t>(row.result) * rowSums.size()];
            for (std::size_t k = 0; k < rowSums.size(); ++k) sumRow[k] += rowSums[k] * row.weight;
        }
    }

    void write(QImage& result, const AreaDivider& area) const {
        const std::uint64_t* sum = sums.data();
        for (int y = 0; y < result.height(); ++y) {
            auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < result.width(); ++x, sum += 3)
                out[x] = qRgb(area.meanOf(sum[0]), area.meanOf(sum[1]), area.meanOf(sum[2]));
        }
    }
};

AreaAverager::AreaAverager(QSize source, QSize size)
    : size_(size), source_(source), result_(size, QImage::Format_RGB32) {
    if (size.isEmpty()) return;
    if (result_.isNull()) throw std::bad_alloc();
    open_ = std::make_unique<Open>(
        Open{axisWeights(source.width(), size.width(), 0, size.width()),
             axisWeights(source.height(), size.height(), 0, size.height()),
             AreaDivider(std::uint64_t(source.width()) * std::uint64_t(source.height())),
             static_cast<std::size_t>(source.width()),
             {},
             {}});
}

AreaAverager::~AreaAverager() = default;
AreaAverager::AreaAverager(AreaAverager&&) noexcept = default;

void AreaAverager::addRow(int y, const QRgb* row) {
    if (!open_) return;
    addToOpenRows(y, row);
    finishRowsEndingAt(y);
}

// Adds the source row to every result row it lies under, with its weight in each.
void AreaAverager::addToOpenRows(int y, const QRgb* row) {
    const auto wholeWeight = static_cast<std::uint32_t>(size_.height());
    for (int j = nextRow_; j < size_.height(); ++j) {
        const Span& span = open_->down.spans[static_cast<std::size_t>(j)];
        if (span.first > y) break;
        if (y >= span.first + span.count) continue;
        const auto weight =
            open_->down.weight[static_cast<std::size_t>(span.weights + y - span.first)];
        open_->row(static_cast<std::size_t>(j - nextRow_), wholeWeight).add(row, weight);
    }
}

// Writes the result rows whose last source row was `y`.
void AreaAverager::finishRowsEndingAt(int y) {
    while (nextRow_ < size_.height() && !open_->rows.empty()) {
        const Span& span = open_->down.spans[static_cast<std::size_t>(nextRow_)];
        if (span.first + span.count - 1 > y) break;
        open_->finishFront(reinterpret_cast<QRgb*>(result_.scanLine(nextRow_)));
        ++nextRow_;
    }
}

void AreaAverager::addSpacedRow(int y, int firstX, int step, const QRgb* pixels, int count) {
    if (!open_) return;
    if (!spread_) {
        spread_ = std::make_unique<Spread>(
            Spread{SourceWeights(open_->across, source_.width()),
                   SourceWeights(open_->down, source_.height()),
                   std::vector<std::uint64_t>(std::size_t(size_.width()) *
                                              std::size_t(size_.height()) * 3),
                   std::vector<std::uint64_t>(std::size_t(size_.width()) * 3)});
    }
    spread_->add(y, firstX, step, pixels, count);
}

QImage AreaAverager::take() {
    if (spread_) spread_->write(result_, open_->area);
    spread_.reset();
    open_.reset();
    return std::move(result_);
}

}  // namespace brontel
