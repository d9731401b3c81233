/*
 * Printers for points and rectangles make failed expectations readable, and a fixture runs an
 * overlay against a fake window. Records pass through the store into the overlay, which paints on
 * the window's screen. Drags and exports then work on the overlay's objects, while tests can read
 * the painted result from that screen.
 */
#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "annotations/overlay/draw_overlay.h"
#include "support/drawing_records.h"
#include "support/fake_window.h"

namespace odentra {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(DrawingPoint point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
         << ')';
}

namespace test {

/// An overlay in a window, loaded with the records at 0.1 mm a pixel and drawn once.
struct Scene {
    explicit Scene(const SDrawingList& list, const Rect& display = {0, 0, 500, 400})
        : window(display) {
        // Prepare is given the store and the window's screen, so the store is filled first.
        store.SetDrawings(list);
        overlay.SetWindow(&window);
        overlay.Prepare(store, {.imageSize = {list.imageWidth, list.imageHeight},
                                .pixelSize = {0.1, 0.1},
                                .displayRect = display,
                                .dc = &window.screen});
        Repaint();
    }

    void Repaint() {
        window.screen.Clear();
        overlay.DrawAll({}, &window.screen);
    }

    /// Counts from the oldest object.
    template <class Shape = CGraphicObject>
    std::shared_ptr<Shape> Object(std::size_t index) const {
        // The overlay lists the newest object first, so with three objects index 0 reads position
        // 2. An index past the end wraps around and makes at() throw; an object of another type
        // gives a null pointer.
        const ObjectList& objects = overlay.GetObjects();
        return std::dynamic_pointer_cast<Shape>(objects.at(objects.size() - 1 - index));
    }

    /// Presses the button at `from`, moves in one step and lets go at `to`.
    void DragMouse(Point from, Point to) {
        overlay.SetMoveMode(true);
        overlay.SplineHandleHit(from);
        overlay.OnEndDrag({.start = from, .end = to, .buttonDown = true});
        Repaint();
        overlay.OnEndDrag({.start = from, .end = to});
        Repaint();
    }

    std::vector<SDrawingRecord> Export() const {
        std::vector<SDrawingRecord> records;
        for (std::size_t i = 0; i < overlay.GetObjects().size(); ++i) {
            records.push_back(Object(i)->ExportRecord());
        }
        return records;
    }

    // Declared before the overlay, which is handed its address, so that it is destroyed after it.
    FakeWindow window;
    CDrawingStore store;
    CDrawOverlay overlay;
};

}  // namespace test
}  // namespace odentra
