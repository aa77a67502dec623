#pragma once

#include <vector>

namespace nuklidor {

// A label's box in pixels: top-left corner and size.
struct LabelBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool Intersects(const LabelBox& other) const {
        return left < other.Right() && other.left < Right() && top < other.Bottom() &&
               other.top < Bottom();
    }
};

// Where the binding-energy curve's names go: near their point, yet clear of
// every point and of the names placed before, so each can be read. Points
// are marked on a grid of small squares; a name tries places around its
// point, nearest first, and takes the first clear one inside the area (or,
// where none is clear, the one that covers the fewest points).
class CurveLabelPlacer {
public:
    CurveLabelPlacer(double left, double top, double right, double bottom);

    void AddPoint(double x, double y, double radius);
    // Places a name of the given size near (x, y) and keeps it clear of
    // the names placed after it.
    LabelBox Place(double x, double y, double width, double height);
    // How many of the grid's squares under the box hold a point; 0 when
    // the box covers none.
    int PointsUnder(const LabelBox& box) const;

private:
    bool Inside(const LabelBox& box) const;
    int Square(double pixel, double origin) const;

    double left_;
    double top_;
    double right_;
    double bottom_;
    int columns_;
    int rows_;
    std::vector<unsigned char> occupied_; // by row * columns_ + column
    std::vector<LabelBox> placed_;
};

} // namespace nuklidor
