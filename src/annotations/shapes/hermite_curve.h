#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace odentra {

template <class T>
struct Point2D {
    T x{};
    T y{};

    Point2D operator+(Point2D other) const { return {x + other.x, y + other.y}; }
    Point2D operator-(Point2D other) const { return {x - other.x, y - other.y}; }
    friend Point2D operator*(T factor, Point2D point) {
        return {factor * point.x, factor * point.y};
    }
};

/// Gives the tangents with which a curve leaves and reaches the point `at`.
template <class P>
class HermiteInput {
public:
    virtual ~HermiteInput() = default;
    virtual P StartTangent(P previous, P at, P next) const = 0;
    virtual P EndTangent(P previous, P at, P next) const = 0;
};

/// With all three parameters 0 both tangents are half the way from the previous point to the next.
template <class T, class P>
class KochanekBartels : public HermiteInput<P> {
public:
    KochanekBartels(T tension, T bias, T continuity)
        : tension_(tension), bias_(bias), continuity_(continuity) {}

    P StartTangent(P previous, P at, P next) const override {
        return Blend(at - previous, next - at, continuity_);
    }
    P EndTangent(P previous, P at, P next) const override {
        return Blend(at - previous, next - at, -continuity_);
    }

private:
    P Blend(P incoming, P outgoing, T continuity) const {
        return (1 - tension_) * (1 + bias_) * (1 + continuity) / 2 * incoming +
               (1 - tension_) * (1 - bias_) * (1 - continuity) / 2 * outgoing;
    }

    T tension_;
    T bias_;
    T continuity_;
};

/// A cubic curve that passes through its k-th point at the parameter k. It needs at least one
/// point, and borrows the tangents.
class HermiteCurve {
public:
    using Position = Point2D<double>;

    HermiteCurve(std::vector<Position> points, const HermiteInput<Position>& tangents, bool closed)
        : points_(std::move(points)), tangents_(tangents), closed_(closed) {}

    /// `u` is not negative.
    Position At(double u) const {
        const std::ptrdiff_t k = Index(static_cast<std::ptrdiff_t>(std::floor(u)));
        const Position p0 = points_[Index(k - 1)];
        const Position p1 = points_[k];
        const Position p2 = points_[Index(k + 1)];
        const Position p3 = points_[Index(k + 2)];
        const double s = u - static_cast<double>(k);
        const double s2 = s * s;
        const double s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * p1 + (s3 - 2 * s2 + s) * tangents_.StartTangent(p0, p1, p2) +
               (3 * s2 - 2 * s3) * p2 + (s3 - s2) * tangents_.EndTangent(p1, p2, p3);
    }

private:
    std::ptrdiff_t Index(std::ptrdiff_t i) const {
        const std::ptrdiff_t count = std::ssize(points_);
        return closed_ ? (i + count) % count : std::clamp<std::ptrdiff_t>(i, 0, count - 1);
    }

    std::vector<Position> points_;
    const HermiteInput<Position>& tangents_;
    bool closed_;
};

}  // namespace odentra
