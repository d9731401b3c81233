#pragma once

#include <array>
#include <cstddef>

#include "platform/device_context.h"

namespace odentra {

/// The prolongations of a shape beyond its two ends, numbered 0 and 1, in display pixels.
class CGraphicExtend {
public:
    virtual ~CGraphicExtend() = default;

    virtual void DrawExtensions(DeviceContext& dc, bool useXor) = 0;
    virtual void ChooseNearestEnd(Point point) = 0;
    /// Prolongs the end chosen last up to `point`, or not at all when that is not beyond it.
    virtual void ExtendToPoint(Point point) = 0;
    virtual void SetExtensionLength(int length, std::size_t end);

    Point GetEndPoint1() const { return endPoints_[0]; }
    Point GetEndPoint2() const { return endPoints_[1]; }
    void SetEndPoint(Point point, std::size_t end) { endPoints_.at(end) = point; }
    Point GetExtendedPoint(std::size_t end) const { return extendedPoints_.at(end); }
    void SetExtendedPoint(Point point, std::size_t end) { extendedPoints_.at(end) = point; }

protected:
    std::array<Point, 2> endPoints_{};
    std::array<Point, 2> extendedPoints_{};
    std::array<int, 2> extensionLengths_{};
};

/// Prolongations that go straight on.
class CGraphicExtendLine : public CGraphicExtend {
public:
    void ChooseNearestEnd(Point point) override;
    void ExtendToPoint(Point point) override;
    /// A negative length counts as 0.
    void SetExtensionLength(int length, std::size_t end) override;

protected:
    void RecomputeExtendedPoint(std::size_t end);

private:
    std::size_t nearestEnd_ = 0;
};

}  // namespace odentra
